/*
 * Times single and bulk text edits on a table saved and read back, with the recovery journal and
 * against a side without it. Each round plans an edit from the table as it stands, hands it to the
 * journal or a plain file where the benchmark has one, then applies it to the document; journaled
 * rounds end by settling the journal. Recording has to come before the apply, because the apply
 * takes the edit out of its plan. Making tables and starting journals stays outside the clock.
 */
#include "JournalBench.h"

#include "DocumentJournal.h"
#include "KavrinStrEditDoc.h"
#include "SampleTable.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace kavrin::bench {

namespace {

constexpr std::uint64_t seed = 20270104;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reports the time that run sets itself, so work in the loop before its clock starts is not
// counted. Each of the three repetitions calls run afresh, with a new table and its edit numbers
// back at the start.
void Register(const char* name, int iterations, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(name, std::move(run))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

// A table of `strings` saved in folder and read back, as the editor has a
// file open: its journal starts from a copy of the file.
struct OpenTable {
    OpenTable(const std::filesystem::path& folder, std::size_t strings) : file(folder / "journal-bench.str")
    {
        CKavrinStrEditDoc made;
        FillSampleTable(made, {strings, seed, {}});
        static_cast<void>(made.OnSaveDocument(file));
        static_cast<void>(doc.OnOpenDocument(file));
        journal.SetFolder(folder);
    }
    // The journal begun (its header and copy of the file), untimed.
    void StartJournal()
    {
        journal.Forget();
        // Replaces the first text with itself and is recorded but not applied, so a journal begins
        // while the document stays as it is. Needs at least one record.
        const TableEdit same = ReplaceTextEdit{0, std::string(TextOf(doc.m_records[0]))};
        journal.Record(JournalEntry::Kind::edit, "Apply Changes", same);
        journal.WaitForBaseCopy();
    }

    std::filesystem::path file;
    CKavrinStrEditDoc doc;
    // Declared after file and doc, so it is destroyed before both. The callback holds this
    // object's address, so an OpenTable must stay where it was built.
    CDocumentJournal journal{doc, [this] { return StampOf(file); }};
};

// Spreads the edits over the table: with 30,000 strings, i = 1, 2, 3, 4 gives 7919, 15838, 23757
// and 1676. 7919 shares no factor with 30,000, so 200 rounds change 200 different strings. The
// table must not be empty, as its count is the divisor.
PlannedEdit PlanApply(const CStringTable& table, std::size_t i)
{
    return PlanReplaceText(table, (i * 7919) % table.Count(), "A new text\r\nof the string " + std::to_string(i));
}

// Every fifth string a new text: 200,000 of 1,000,000.
PlannedEdit PlanReplaceAll(const CStringTable& table, int round)
{
    std::vector<ReplaceTextEdit> replacements;
    replacements.reserve(table.Count() / 5);
    // Round 1 takes strings 1, 6, 11 and so on, round 5 takes 0, 5, 10, so five rounds in a row
    // change each string once instead of the same fifth again.
    for (std::size_t i = static_cast<std::size_t>(round) % 5; i < table.Count(); i += 5)
        replacements.push_back({i, std::string(TextOf(table[i])) + " (" + std::to_string(round) + ")"});
    return PlanReplaceTexts(table, std::move(replacements));
}

} // namespace

void RegisterJournalBenchmarks(const std::filesystem::path& workDir)
{
    const std::filesystem::path folder = workDir / "journal-bench";
    Register("journal_apply_30k", 200, [folder](benchmark::State& state) {
        std::filesystem::create_directories(folder);
        OpenTable open(folder, 30000);
        open.StartJournal();
        std::size_t i = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            PlannedEdit planned = PlanApply(open.doc.Table(), ++i);
            open.journal.Record(JournalEntry::Kind::edit, "Apply Changes", planned.edit());
            open.doc.Apply(planned.TakeEdit());
            open.journal.Settle();
            state.SetIterationTime(SecondsSince(start));
        }
    });
    Register("journal_bare_30k", 200, [folder](benchmark::State& state) {
        std::filesystem::create_directories(folder);
        OpenTable open(folder, 30000);
        const std::filesystem::path bare = folder / "bare.journal";
        // O_TRUNC gives each repetition an empty file and O_APPEND puts each record after the
        // last, so the file grows through the rounds.
        const int fd = ::open(bare.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
        std::size_t i = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            PlannedEdit planned = PlanApply(open.doc.Table(), ++i);
            const std::string record = EncodeStep(JournalEntry::Kind::edit, 0, "Apply Changes", planned.edit());
            open.doc.Apply(planned.TakeEdit());
            if (::write(fd, record.data(), record.size()) < 0 || ::fdatasync(fd) != 0)
                state.SkipWithError("cannot write the bare record");
            state.SetIterationTime(SecondsSince(start));
        }
        ::close(fd);
        std::filesystem::remove(bare);
    });
    const auto replaceAll = [folder](benchmark::State& state, bool journaled) {
        std::filesystem::create_directories(folder);
        OpenTable open(folder, 1000000);
        int round = 0;
        for (auto _ : state) {
            if (journaled)
                open.StartJournal(); // a journal as large as one Replace All makes it
            const auto start = std::chrono::steady_clock::now();
            PlannedEdit planned = PlanReplaceAll(open.doc.Table(), ++round);
            if (journaled)
                open.journal.Record(JournalEntry::Kind::edit, "Replace All", planned.edit());
            open.doc.Apply(planned.TakeEdit());
            if (journaled)
                open.journal.Settle();
            state.SetIterationTime(SecondsSince(start));
        }
        open.journal.Forget();
    };
    Register("journal_replace_all_1m", 5, [replaceAll](benchmark::State& state) { replaceAll(state, true); });
    Register("replace_all_unjournaled_1m", 5, [replaceAll](benchmark::State& state) { replaceAll(state, false); });
}

} // namespace kavrin::bench
