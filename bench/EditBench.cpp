#include "EditBench.h"

#include "KavrinStrEditDoc.h"
#include "SampleTable.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace kavrin::bench {

namespace {

constexpr std::uint64_t seed = 20261218;
constexpr int iterations = 40;
constexpr int repetitions = 3;
constexpr std::string_view text = "A new string\r\nwith a second line.";

// The table an edit at position 0 does the most work on: as many added
// strings as the identifier sequence leaves room for (less the one an insert
// adds), standing first, then game strings.
void FillEditTable(CKavrinStrEditDoc& doc, std::size_t strings)
{
    const std::size_t added = std::min(strings, SAMPLE_MAX_ADDED - 1);
    std::vector<StringRecord> records = MakeSampleRecords({strings, seed, added});
    std::rotate(records.begin(), records.end() - static_cast<std::ptrdiff_t>(added), records.end());
    doc.LoadTable(CStringTable(std::move(records)));
}

using Plan = std::function<PlannedEdit(const CStringTable&)>;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

// Times planning the edit and applying it; its inverse puts the table back
// (untimed) when it was accepted. A refused edit (a table at the limit of
// strings) is timed all the same: that is what the user waits for.
void RegisterEdit(const std::string& name, std::size_t strings, Plan plan)
{
    Register(name, [=](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        FillEditTable(doc, strings);
        std::string outcome;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            PlannedEdit planned = plan(doc.Table());
            TableEdit inverse;
            if (planned)
                inverse = doc.Apply(planned.TakeEdit());
            state.SetIterationTime(SecondsSince(start));
            outcome = planned ? "accepted" : "refused: " + planned.message();
            if (planned)
                doc.Apply(std::move(inverse));
        }
        state.SetLabel(outcome);
    });
}

// Times applying the inverse of an edit made untimed before it; the edit is
// made again (untimed) from what the undo gave back.
void RegisterUndo(const std::string& name, std::size_t strings, Plan plan)
{
    Register(name, [=](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        FillEditTable(doc, strings);
        PlannedEdit planned = plan(doc.Table());
        if (!planned) {
            state.SkipWithError(("the edit is refused: " + planned.message()).c_str());
            return;
        }
        TableEdit inverse = doc.Apply(planned.TakeEdit());
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            TableEdit redo = doc.Apply(std::move(inverse));
            state.SetIterationTime(SecondsSince(start));
            inverse = doc.Apply(std::move(redo));
        }
    });
}

PlannedEdit InsertAtStart(const CStringTable& table) { return PlanInsertString(table, 0, text); }
PlannedEdit Append(const CStringTable& table) { return PlanAppendString(table, 0, text); }
PlannedEdit RemoveAtStart(const CStringTable& table) { return PlanRemoveString(table, 0); }

} // namespace

void RegisterEditBenchmarks(std::size_t strings, const std::string& tag)
{
    RegisterEdit("edit_insert_" + tag, strings, InsertAtStart);
    RegisterEdit("edit_append_" + tag, strings, Append);
    RegisterEdit("edit_remove_" + tag, strings, RemoveAtStart);
}

void RegisterUndoBenchmarks(std::size_t strings, const std::string& tag, bool withInsertAndAppend)
{
    if (withInsertAndAppend) {
        RegisterUndo("undo_insert_" + tag, strings, InsertAtStart);
        RegisterUndo("undo_append_" + tag, strings, Append);
    }
    RegisterUndo("undo_remove_" + tag, strings, RemoveAtStart);
}

} // namespace kavrin::bench
