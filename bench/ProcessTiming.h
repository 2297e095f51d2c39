#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kavrin::bench {

// Seconds from spawning the program to its end, its output thrown away;
// negative when it could not be run or was killed. Exit status 1 counts as a
// run: check and diff report what they find that way.
[[nodiscard]] double SecondsToRun(std::vector<std::string> args);

// Gives each iteration the seconds measure() returns; the benchmark fails
// with the message the first time that is negative.
template <typename Measure> void TimeEach(benchmark::State& state, const char* failure, Measure measure)
{
    for (auto _ : state) {
        const double seconds = measure();
        if (seconds < 0) {
            state.SkipWithError(failure);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// Times one run of the program per iteration, as a script runs it.
void TimeRuns(benchmark::State& state, const std::vector<std::string>& args);

// Five repetitions of at least 0.3 s each, in milliseconds, reported as
// their median: enough runs of a whole process for a steady figure.
void ConfigureRepeated(benchmark::internal::Benchmark* b);

} // namespace kavrin::bench
