// The translation memory's figures, each a median of runs in this process:
//   memory_exact_us_1m       an exact lookup in a memory of 1,000,000 units, µs
//   memory_fuzzy_ms_1m       the 10 best units scoring 70 or more for a
//                            100-character text, in that memory, ms
//   memory_fuzzy_recall_1m   of the units an exhaustive scan puts among those
//                            10 best, the share the lookups returned
//   memory_add_ms_30k        learning a pair of 30,000-string files (the
//                            units worked out and added), into a new memory, ms
//   pretranslate_ms_30k      pre-translating a 30,000-string file from that
//                            memory, every string an exact match, the edit
//                            applied, ms
//   memory_size_ratio_1m     the 1,000,000-unit database's bytes over those
//                            of the texts it holds
#include "KavrinStrEditDoc.h"
#include "MatchScore.h"
#include "MemoryTexts.h"
#include "SampleTable.h"
#include "TableEdits.h"
#include "TranslationMemory.h"
#include "TranslationPairs.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

namespace kavrin::bench {
namespace {

using memory::CTranslationMemory;
using Clock = std::chrono::steady_clock;

// Units are stored and looked up under this one pair, so adding and searching have to keep using
// the same constant.
const memory::LanguagePair EN_DE{"en", "de"};

// Takes its values by copy, so sorting leaves the caller's order alone. For an even count it picks
// the upper of the two middle values: 1, 2, 3, 4 gives 3. No values give -1.
double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Uses a steady clock, which is not moved by changes to the system time. Anything not meant to be
// measured has to stay outside the callable.
template <typename Work> double Seconds(Work work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Returns an empty memory at the given path. The database must not be open elsewhere when this is
// called, since its file is deleted first.
std::unique_ptr<CTranslationMemory> FreshMemory(const std::filesystem::path& path)
{
    // SQLite keeps its write-ahead log and shared-memory index beside the database under these
    // suffixes. They go with it, so that no leftover log meets the new file. Removing a file that
    // does not exist is not an error.
    for (const char* side : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + side);
    auto [opened, result] = CTranslationMemory::Open(path.string());
    if (!opened)
        throw std::runtime_error(result.message);
    // A structured binding is not moved from implicitly on return, and a unique_ptr cannot be
    // copied, hence the explicit move.
    return std::move(opened);
}

std::string Translated(const std::string& source) { return "[de] " + source; }

// The sources stay in memory beside the database: queries are drawn from them, and the exhaustive
// scan reads them as the reference for recall.
struct LargeMemory {
    std::unique_ptr<CTranslationMemory> memory;
    std::vector<std::string> sources;
    double sizeRatio = -1;
};

LargeMemory MakeLargeMemory(const std::filesystem::path& path, std::size_t units, CMemoryTexts& texts)
{
    LargeMemory large{FreshMemory(path), texts.Make(units, 10), -1};
    std::size_t textBytes = 0;
    // Adding in chunks limits how many units are held as copies at once. 250,000 units go in as
    // 100,000, 100,000 and 50,000.
    constexpr std::size_t CHUNK = 100000;
    for (std::size_t first = 0; first < units; first += CHUNK) {
        std::vector<memory::UnitToAdd> chunk;
        for (std::size_t i = first; i < std::min(units, first + CHUNK); ++i) {
            // The running index goes into the place, so each unit names a different one even if
            // two texts should be equal.
            chunk.push_back({large.sources[i], Translated(large.sources[i]), {"/bench/de.str", "@1:" + std::to_string(i)}});
            textBytes += large.sources[i].size() + chunk.back().target.size();
        }
        if (const memory::MemoryResult added = large.memory->Add(EN_DE, chunk); !added.ok())
            throw std::runtime_error(added.message);
    }
    large.memory.reset(); // closed, its log checkpointed into the file
    std::error_code ignored;
    // Measured between closing and reopening, when the log's contents are in the main file; only
    // that file's size is taken. 300 bytes on disk for 200 bytes of source and target text give
    // 1.5.
    large.sizeRatio = static_cast<double>(std::filesystem::file_size(path)) / static_cast<double>(textBytes);
    large.memory = std::move(CTranslationMemory::Open(path.string()).first);
    return large;
}

// The scores of the 10 best units of 70 or more, by a scan of every source.
std::vector<int> ExhaustiveBest(const std::vector<std::string>& sources, const std::string& text)
{
    const std::u32string wanted = memory::CharactersOf(text);
    std::vector<int> scores;
    for (const std::string& source : sources) {
        const std::size_t longer = std::max(source.size(), wanted.size());
        const std::size_t allowed = memory::MaxDistanceFor(70, longer);
        const std::size_t apart = source.size() > wanted.size() ? source.size() - wanted.size() : wanted.size() - source.size();
        // Edit distance is never smaller than the difference in length, so such a source can be
        // dropped without the costly comparison.
        if (apart > allowed)
            continue;
        const std::size_t distance = memory::EditDistanceUpTo(wanted, memory::CharactersOf(source), allowed);
        if (distance <= allowed)
            scores.push_back(memory::ScoreOf(distance, source.size(), wanted.size()));
    }
    // Sorting through reverse iterators puts the highest score first. After the cut to 10, back()
    // is the lowest score that still belongs to the best, which the recall count relies on.
    std::sort(scores.rbegin(), scores.rend());
    // The minimum keeps resize from padding a shorter list with zero scores.
    scores.resize(std::min<std::size_t>(scores.size(), 10));
    return scores;
}

// Prints the value as it is, negative ones included.
void PrintFigure(const char* name, double value) { std::printf("%s %.3f\n", name, value); }

void MeasureLarge(const std::filesystem::path& work, std::size_t units, std::size_t queries)
{
    // Fixed seeds here and below make repeated runs work on the same texts and draws, so their
    // figures can be compared.
    CMemoryTexts texts(20261218);
    LargeMemory large = MakeLargeMemory(work / "memory-bench-large.sqlite", units, texts);
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::size_t> any(0, large.sources.size() - 1);

    std::vector<double> exact;
    std::vector<memory::MemoryMatch> matches;
    for (int i = 0; i < 2000; ++i) {
        const std::string& source = large.sources[any(random)];
        // Emptied outside the timed call, so that freeing the previous matches is not measured.
        matches.clear();
        exact.push_back(Seconds([&] { large.memory->Lookup(source, EN_DE, 100, 10, matches); }));
    }

    std::vector<double> fuzzy;
    std::size_t wanted = 0, found = 0;
    // q advances only once a source of suitable length is found, so rejected draws do not reduce
    // the number of lookups measured.
    for (std::size_t q = 0; q < queries;) {
        const std::string& source = large.sources[any(random)];
        if (source.size() < 95 || source.size() > 105)
            continue;
        ++q;
        const std::string text = texts.Changed(source, 0.08);
        matches.clear();
        fuzzy.push_back(Seconds([&] { large.memory->Lookup(text, EN_DE, 70, 10, matches); }));
        // The full scan runs after the timed lookup and does not count towards it.
        const std::vector<int> best = ExhaustiveBest(large.sources, text);
        wanted += best.size();
        // A unit returned counts where its score is among the 10 best (ties
        // with the tenth are as good as it).
        std::size_t hits = 0;
        // With best scores 92, 80 and 75, returned matches of 92, 75 and 74 give two hits, as 74
        // is below the last of the best.
        for (const memory::MemoryMatch& match : matches)
            hits += !best.empty() && match.score >= best.back() ? 1 : 0;
        // The cap keeps a query from adding more to found than it added to wanted, so recall
        // cannot exceed 1.
        found += std::min(hits, best.size());
    }
    PrintFigure("memory_exact_us_1m", Median(exact) * 1e6);
    PrintFigure("memory_fuzzy_ms_1m", Median(fuzzy) * 1e3);
    // Recall is pooled over the queries, not averaged per query: 190 found of 200 wanted gives
    // 0.950.
    PrintFigure("memory_fuzzy_recall_1m", wanted == 0 ? -1 : static_cast<double>(found) / static_cast<double>(wanted));
    PrintFigure("memory_size_ratio_1m", large.sizeRatio);
}

void MeasureSmall(const std::filesystem::path& work, std::size_t strings)
{
    const CStringTable original(MakeSampleRecords({strings, 20261218, std::nullopt}));
    std::vector<StringRecord> records;
    // Each translated record keeps the array id and string index of its original, so the two
    // tables line up string by string.
    for (std::size_t i = 0; i < original.size(); ++i)
        records.push_back(MakeRecord(original[i].nArrayId, original[i].nStringIndex,
                                     "[de] " + std::string(TextOf(original[i]))));
    const CStringTable translation(std::move(records));
    const CodePage page;
    std::vector<double> add, pretranslate;
    for (int run = 0; run < 5; ++run) {
        // Each run starts with an empty memory, so units are added anew and not met again. The
        // previous one was closed at the end of its iteration, before its file is deleted here.
        auto memory = FreshMemory(work / "memory-bench-small.sqlite");
        add.push_back(Seconds([&] {
            memory->Add(EN_DE, memory::UnitsOfTranslation({translation, page, original, page}, "/bench/de.str"));
        }));
        // A new document is loaded from the original for each run, outside the timing, so that
        // pre-translation starts from untranslated texts.
        CKavrinStrEditDoc doc;
        doc.LoadTable(original);
        pretranslate.push_back(Seconds([&] {
            // Planning, building the edit and applying it are timed as one. The threshold of 100
            // accepts exact matches only, which the pairs just added provide.
            memory::PretranslationPlan plan =
                memory::PlanPretranslation(*memory, {doc.Table(), page, original, page}, EN_DE, 100);
            PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan.edits));
            doc.Apply(planned.TakeEdit());
        }));
    }
    PrintFigure("memory_add_ms_30k", Median(add) * 1e3);
    PrintFigure("pretranslate_ms_30k", Median(pretranslate) * 1e3);
}

} // namespace
} // namespace kavrin::bench

int main(int argc, char** argv)
{
    CLI::App app("Measures the translation memory.", "kavrin_memory_bench");
    std::filesystem::path work = std::filesystem::temp_directory_path();
    // The figure names keep their 1m and 30k endings even when these sizes are changed by options.
    std::size_t units = 1000000, strings = 30000, queries = 20;
    app.add_option("--work", work, "folder for the memories")->check(CLI::ExistingDirectory);
    app.add_option("--units", units, "units in the large memory")->capture_default_str();
    app.add_option("--strings", strings, "strings in the pair of files learnt and pre-translated")->capture_default_str();
    app.add_option("--queries", queries, "fuzzy lookups")->capture_default_str();
    // The macro returns from main itself on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        kavrin::bench::MeasureSmall(work, strings);
        kavrin::bench::MeasureLarge(work, units, queries);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavrin_memory_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
