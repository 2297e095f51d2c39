/*
 * Runs a program as a child process with its output discarded, gives the seconds from spawn to
 * end, and feeds such times to benchmarks.
 */
#include "ProcessTiming.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kavrin::bench {

// The arguments come by value because argv needs writable characters; its pointers lead into these
// strings, which must stay unchanged until the spawn. The first must be a path, as posix_spawn
// does not search PATH.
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
    // Exit status 0 or 1 gives the time; status 2 or death by a signal gives -1.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? seconds : -1;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    TimeEach(state, "the program failed", [&args] { return SecondsToRun(args); });
}

void ConfigureRepeated(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace kavrin::bench
