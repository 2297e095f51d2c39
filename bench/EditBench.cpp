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
    FillSampleTable(doc, {strings, seed, added});
    std::rotate(doc.m_records.begin(), doc.m_records.end() - static_cast<std::ptrdiff_t>(added), doc.m_records.end());
}

using Edit = std::function<EditResult(CKavrinStrEditDoc&)>;

// Times `edit` alone; `undo` puts the table back as it was (untimed) when the
// edit was accepted. A refused edit (a table at the limit of strings) is timed
// all the same: that is what the user waits for.
void RegisterEdit(const std::string& name, std::size_t strings, Edit edit, Edit undo)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        FillEditTable(doc, strings);
        std::string outcome;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const EditResult result = edit(doc);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            outcome = result ? "accepted" : "refused: " + result.message();
            if (result)
                static_cast<void>(undo(doc));
        }
        state.SetLabel(outcome);
    })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

} // namespace

void RegisterEditBenchmarks(std::size_t strings, const std::string& tag)
{
    RegisterEdit(
        "edit_insert_" + tag, strings, [](CKavrinStrEditDoc& doc) { return InsertString(doc, 0, text); },
        [](CKavrinStrEditDoc& doc) { return RemoveString(doc, 0); });
    RegisterEdit(
        "edit_append_" + tag, strings, [](CKavrinStrEditDoc& doc) { return AppendString(doc, 0, text); },
        [](CKavrinStrEditDoc& doc) { return RemoveString(doc, doc.m_nStringCount - std::size_t{1}); });
    // Undone by an insert at 0 where the table allows one; at the limit the
    // next removal works on a table one string smaller, which changes nothing
    // that can be measured.
    RegisterEdit(
        "edit_remove_" + tag, strings, [](CKavrinStrEditDoc& doc) { return RemoveString(doc, 0); },
        [](CKavrinStrEditDoc& doc) { return InsertString(doc, 0, text); });
}

} // namespace kavrin::bench
