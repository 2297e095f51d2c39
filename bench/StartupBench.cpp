#include "StartupBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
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
std::vector<std::string> Environment(const StartupPrograms& programs, const char* wait, bool leave)
{
    const std::vector<std::pair<std::string, std::string>> set = {
        {"QT_QPA_PLATFORM", "offscreen"},
        {"XDG_CONFIG_HOME", (programs.home / "config").string()},
        {"XDG_DATA_HOME", (programs.home / "data").string()},
        {"XDG_RUNTIME_DIR", (programs.home / "runtime").string()},
        {"LD_PRELOAD", programs.probe.string()},
        {"KAVRIN_PROBE_FD", std::to_string(probeFd)},
        {"KAVRIN_PROBE_WAIT", wait},
        {"KAVRIN_PROBE_EXIT", leave ? "1" : ""},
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

// Seconds from the start of the process until the probe reports, and, when
// the probe closes the windows then (leave), from its report to the end of the
// process; negative when the program never got there.
struct StartTimes {
    double shown = -1;
    double left = -1;
};

StartTimes RunUntilShown(const StartupPrograms& programs, std::vector<std::string> args, const char* wait, bool leave)
{
    std::vector<std::string> env = Environment(programs, wait, leave);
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
        return {};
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
    StartTimes times;
    if (spawned == 0) {
        pollfd ready{channel[0], POLLIN, 0};
        char done = 0;
        if (::poll(&ready, 1, timeoutMs) == 1 && ::read(channel[0], &done, 1) == 1) {
            const auto shown = std::chrono::steady_clock::now();
            times.shown = std::chrono::duration<double>(shown - start).count();
            // Waited for in short steps: a program the desktop's tools were
            // started by may leave them holding the probe's channel.
            for (int status = 0; leave && std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(timeoutMs);) {
                const pid_t ended = ::waitpid(child, &status, WNOHANG);
                if (ended == child) {
                    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                        times.left = std::chrono::duration<double>(std::chrono::steady_clock::now() - shown).count();
                    child = -1;
                    break;
                }
                const timespec step{0, 20000};
                ::nanosleep(&step, nullptr);
            }
        }
        if (child > 0) {
            if (times.shown < 0 || leave)
                ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }
    ::close(channel[0]);
    return times;
}

// One start of a program and what its probe waits for.
struct Start {
    std::vector<std::string> args;
    const char* wait;
};

// What a figure times of a start: the first paint, or leaving right after it.
enum class Moment { shown, left };

double SecondsOf(const StartupPrograms& programs, const Start& start, Moment moment)
{
    const StartTimes times = RunUntilShown(programs, start.args, start.wait, moment == Moment::left);
    return moment == Moment::shown ? times.shown : times.left;
}

// Times the program and its yardstick in turn in each iteration, so that
// what else the machine is doing at the time weighs on both alike: the
// counter "yardstick" is the yardstick's mean, "ratio" the one's time over
// the other's in each repetition; the figure is their median.
void RegisterStartups(const char* name, const StartupPrograms& programs, Start timed, Start yardstick, Moment moment)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        // A first start writes the desktop registration and warms the caches.
        static_cast<void>(SecondsOf(programs, timed, moment));
        static_cast<void>(SecondsOf(programs, yardstick, moment));
        double timedSeconds = 0;
        double yardstickSeconds = 0;
        for (auto _ : state) {
            const double seconds = SecondsOf(programs, timed, moment);
            const double least = seconds >= 0 ? SecondsOf(programs, yardstick, moment) : -1;
            if (least < 0) {
                state.SkipWithError("the program did not show what was waited for");
                break;
            }
            state.SetIterationTime(seconds);
            timedSeconds += seconds;
            yardstickSeconds += least;
        }
        if (yardstickSeconds > 0) {
            state.counters["yardstick"] = benchmark::Counter(yardstickSeconds, benchmark::Counter::kAvgIterations);
            state.counters["ratio"] = timedSeconds / yardstickSeconds;
        }
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        // A start takes tens of milliseconds and the machine's other work
        // weighs on single starts: the figure is the median of fifteen
        // repetitions' ratios.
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
    const auto starts = [&](const std::filesystem::path& table) {
        return std::pair<Start, Start>{{{programs.editor.string(), table.string()}, "string"},
                                       {{programs.yardstick.string(), table.string()}, "string"}};
    };
    const auto [editor, yardstick] = starts(programs.table);
    RegisterStartups("startup_editor", programs, editor, yardstick, Moment::shown);
    RegisterStartups("exit_editor", programs, editor, yardstick, Moment::left);
    if (!programs.largeTable.empty()) {
        const auto [editor1m, yardstick1m] = starts(programs.largeTable);
        RegisterStartups("startup_editor_1m", programs, editor1m, yardstick1m, Moment::shown);
    }
}

} // namespace kavrin::bench
