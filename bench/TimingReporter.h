#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace kavrin::bench {

// Google Benchmark's console table (on stderr), and the median time of each
// benchmark kept by name for the figures.
class TimingReporter final : public benchmark::ConsoleReporter {
public:
    TimingReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Median seconds per iteration, or a negative value when the benchmark
    // did not run or failed. "NAME/COUNTER" gives the median of a counter
    // that a benchmark keeps in seconds beside its own time.
    [[nodiscard]] double Seconds(const std::string& name) const;

private:
    std::map<std::string, double> m_seconds;
};

} // namespace kavrin::bench
