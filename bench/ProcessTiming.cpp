/*
 * Runs programs as child processes and turns their time or peak memory into benchmark figures. The
 * runners spawn a program, wait for its end and report failure as -1 seconds or 0 bytes; a
 * negative time then fails the benchmark that asked for it. Paired benchmarks take both sides as
 * callables, so either may be a process or code in this one.
 */
#include "ProcessTiming.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kavrin::bench {

// args is taken by value because argv needs pointers to writable characters; they point into args,
// which must not change before the spawn. The first element must be the program's path, since
// posix_spawn does not search PATH.
double SecondsToRun(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child killed by a signal or ending with status 2 or more gives -1.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? seconds : -1;
}

std::size_t PeakBytesOf(const std::filesystem::path& peakOf, std::vector<std::string> args)
{
    args.insert(args.begin(), peakOf.string());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int channel[2];
    // O_CLOEXEC keeps both pipe ends out of the new program, leaving it only the copy on its
    // standard output. With this process's write end closed too, read returns 0 once the last
    // writer is gone; otherwise the loop below would wait forever.
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    std::string said;
    char part[64];
    for (ssize_t n; spawned == 0 && (n = ::read(channel[0], part, sizeof part)) > 0;)
        said.append(part, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (spawned == 0)
        ::waitpid(child, &status, 0);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return 0;
    // Takes the decimal number at the start of the output; with no digits there the result is 0,
    // the same as a failure.
    return static_cast<std::size_t>(std::strtoull(said.c_str(), nullptr, 10));
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    TimeEach(state, "the program failed", [&args] { return SecondsToRun(args); });
}

void ConfigureRepeated(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);
}

void RegisterPaired(const std::string& name, std::function<ProcessRun()> subject, std::function<double()> yardstick,
                    std::size_t memoryBase, int repetitions)
{
    benchmark::RegisterBenchmark(name.c_str(), [subject, yardstick, memoryBase](benchmark::State& state) {
        for (auto _ : state) {
            const double least = yardstick();
            const ProcessRun run = subject();
            // A yardstick of 0 s is refused too, since the ratio divides by it: 0.3 s over 0.2 s
            // gives 1.5.
            if (run.seconds < 0 || least <= 0) {
                state.SkipWithError("a run failed");
                break;
            }
            state.SetIterationTime(run.seconds);
            state.counters["yardstick"] = least;
            state.counters["ratio"] = run.seconds / least;
            if (memoryBase > 0)
                state.counters["rss"] = static_cast<double>(run.peakBytes) / static_cast<double>(memoryBase);
        }
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

void RegisterPaired(const std::string& name, const std::function<double()>& subject,
                    std::function<double()> yardstick, int repetitions)
{
    // The lambda returns a ProcessRun, so this calls the overload above and not itself; memoryBase
    // 0 leaves out the "rss" counter.
    RegisterPaired(
        name, [subject] { return ProcessRun{subject(), 0}; }, std::move(yardstick), 0, repetitions);
}

} // namespace kavrin::bench
