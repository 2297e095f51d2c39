#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kavrin::bench {

// One run of a program: seconds from spawning it to its end (negative when
// it could not be run or was killed) and the peak of its resident memory.
struct ProcessRun {
    double seconds = -1;
    std::size_t peakBytes = 0;
};

// Seconds from spawning the program to its end, its output thrown away;
// negative when it could not be run or was killed. Exit status 1 counts as a
// run: check and diff report what they find that way.
[[nodiscard]] double SecondsToRun(std::vector<std::string> args);
// The peak resident memory of a run of the program, through kavrin_peak_of
// (limit/PeakOf.cpp: the peak a parent sees also counts the process the
// program was forked from, this large one); 0 when it failed.
[[nodiscard]] std::size_t PeakBytesOf(const std::filesystem::path& peakOf, std::vector<std::string> args);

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

// A subject timed against its yardstick, the two in turn: each repetition
// runs the yardstick, then the subject, once, so that what else the machine
// is doing weighs on both alike, and keeps the subject's time over the
// yardstick's as the counter "ratio"; the figure is the median of those
// paired ratios (TimingReporter keeps medians). The counter "yardstick" is
// the yardstick's time. Each function gives seconds, negative on failure.
// With memoryBase, the subject's peak over it is the counter "rss".
void RegisterPaired(const std::string& name, std::function<ProcessRun()> subject, std::function<double()> yardstick,
                    std::size_t memoryBase = 0, int repetitions = 15);
void RegisterPaired(const std::string& name, const std::function<double()>& subject,
                    std::function<double()> yardstick, int repetitions = 15);

} // namespace kavrin::bench
