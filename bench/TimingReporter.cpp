/*
 * Passes each batch of runs on to the console table and keeps the median aggregates in a map,
 * which Seconds() looks up by name afterwards.
 */
#include "TimingReporter.h"

#include <iostream>

namespace kavrin::bench {

TimingReporter::TimingReporter() : benchmark::ConsoleReporter(OO_Tabular) { SetOutputStream(&std::cerr); }

void TimingReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        // function_name lacks suffixes such as "/iterations:3", so lookups use the registered
        // name; dividing by the unit's multiplier gives seconds, 250 ms / 1000 = 0.25.
        m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters)
            m_seconds[run.run_name.function_name + "/" + counter] = value;
    }
}

double TimingReporter::Seconds(const std::string& name) const
{
    const auto found = m_seconds.find(name);
    return found == m_seconds.end() ? -1.0 : found->second;
}

} // namespace kavrin::bench
