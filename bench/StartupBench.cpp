#include "StartupBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kavrin::bench {

namespace {

constexpr int probeFd = 3;
constexpr int timeoutMs = 30000;

// The environment of the measured program: ours, with a headless display, a
// private home and the probe.
std::vector<std::string> Environment(const StartupPrograms& programs, const char* wait)
{
    const std::vector<std::pair<std::string, std::string>> set = {
        {"QT_QPA_PLATFORM", "offscreen"},
        {"XDG_CONFIG_HOME", (programs.home / "config").string()},
        {"XDG_DATA_HOME", (programs.home / "data").string()},
        {"XDG_RUNTIME_DIR", (programs.home / "runtime").string()},
        {"LD_PRELOAD", programs.probe.string()},
        {"KAVRIN_PROBE_FD", std::to_string(probeFd)},
        {"KAVRIN_PROBE_WAIT", wait},
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(set.begin(), set.end(), [&](const auto& kv) {
            return entry.substr(0, kv.first.size() + 1) == kv.first + "=";
        });
        if (!replaced)
            env.emplace_back(entry);
    }
    for (const auto& [name, value] : set)
        env.push_back(name + "=" + value);
    return env;
}

// Seconds from the start of the process until the probe reports, or negative
// when the program never got there.
double SecondsUntilShown(const StartupPrograms& programs, std::vector<std::string> args, const char* wait)
{
    std::vector<std::string> env = Environment(programs, wait);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channel[1], probeFd);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);

    pid_t child = -1;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    ::close(devNull);
    double seconds = -1;
    if (spawned == 0) {
        pollfd ready{channel[0], POLLIN, 0};
        char done = 0;
        if (::poll(&ready, 1, timeoutMs) == 1 && ::read(channel[0], &done, 1) == 1)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        else
            ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ::close(channel[0]);
    return seconds;
}

// One start of a program and what its probe waits for.
struct Start {
    std::vector<std::string> args;
    const char* wait;
};

// Times the first start in each iteration and the others in the same
// iteration, one after the other, as counters named by their keys: the
// programs take turns, so that what else the machine is doing at the time
// weighs on all of them alike.
void RegisterStartups(const char* name, const StartupPrograms& programs, Start timed,
                      std::vector<std::pair<std::string, Start>> beside)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        // A first start writes the desktop registration and warms the caches.
        static_cast<void>(SecondsUntilShown(programs, timed.args, timed.wait));
        for (const auto& [key, start] : beside)
            static_cast<void>(SecondsUntilShown(programs, start.args, start.wait));
        std::vector<double> besideSeconds(beside.size(), 0.0);
        for (auto _ : state) {
            const double seconds = SecondsUntilShown(programs, timed.args, timed.wait);
            bool shown = seconds >= 0;
            for (std::size_t i = 0; i < beside.size() && shown; ++i) {
                const double other = SecondsUntilShown(programs, beside[i].second.args, beside[i].second.wait);
                shown = other >= 0;
                besideSeconds[i] += other;
            }
            if (!shown) {
                state.SkipWithError("the program did not show what was waited for");
                break;
            }
            state.SetIterationTime(seconds);
        }
        for (std::size_t i = 0; i < beside.size(); ++i)
            state.counters[beside[i].first] = benchmark::Counter(besideSeconds[i], benchmark::Counter::kAvgIterations);
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        // A start takes tens of milliseconds and the machine's other work
        // weighs on single starts: the figure is the median of fifteen means.
        ->Iterations(5)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

} // namespace

void RegisterStartupBenchmarks(const StartupPrograms& programs)
{
    for (const char* folder : {"config", "data", "runtime"})
        std::filesystem::create_directories(programs.home / folder);
    std::filesystem::permissions(programs.home / "runtime", std::filesystem::perms::owner_all);
    RegisterStartups("startup_editor", programs, {{programs.editor.string(), programs.table.string()}, "string"},
                     {{"yardstick", {{programs.yardstick.string(), programs.table.string()}, "string"}}});
    // On its own: a start right after one that held the large table pays
    // for the memory that start gave back.
    if (!programs.largeTable.empty())
        RegisterStartups("startup_editor_1m", programs,
                         {{programs.editor.string(), programs.largeTable.string()}, "string"}, {});
}

} // namespace kavrin::bench
