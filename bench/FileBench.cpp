#include "FileBench.h"

#include "CodePageGuess.h"
#include "File.h"
#include "KavrinStrEditDoc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace kavrin::bench {

namespace {

constexpr int repetitions = 5;
constexpr double minSeconds = 0.3;

std::vector<char> ReadWhole(const std::filesystem::path& path)
{
    std::vector<char> bytes(std::filesystem::file_size(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != bytes.size())
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::size_t CountNuls(const std::vector<char>& bytes)
{
    std::size_t nuls = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p)))) != nullptr) {
        ++nuls;
        ++p;
    }
    return nuls;
}

// Runs work in a child process, as a program that has just started would,
// and gives the seconds it took there; negative when the child failed. A fresh
// process pays for every page it touches, and finds no memory freed by an
// earlier round to reuse.
template <typename Work> double SecondsInFreshProcess(Work work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        double seconds = -1;
        try {
            const auto start = std::chrono::steady_clock::now();
            if (work())
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } catch (...) {
        }
        const ssize_t written = ::write(channel[1], &seconds, sizeof seconds);
        ::_exit(written == sizeof seconds ? 0 : 1);
    }
    ::close(channel[1]);
    double seconds = -1;
    if (child < 0 || ::read(channel[0], &seconds, sizeof seconds) != sizeof seconds)
        seconds = -1;
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return seconds;
}

void Configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->MinTime(minSeconds)->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

} // namespace

void RegisterFileBenchmarks(const std::filesystem::path& table, const std::filesystem::path& workDir)
{
    const std::filesystem::path saved = workDir / "saved.str";

    // Both sides of the load figure run in a fresh process each time.
    const auto timeFresh = [](benchmark::State& state, auto work) {
        for (auto _ : state) {
            const double seconds = SecondsInFreshProcess(work);
            if (seconds < 0) {
                state.SkipWithError("the measuring process failed");
                break;
            }
            state.SetIterationTime(seconds);
        }
    };
    Configure(benchmark::RegisterBenchmark("read_bytes", [table, timeFresh](benchmark::State& state) {
        timeFresh(state, [&table] {
            const std::vector<char> bytes = ReadWhole(table);
            benchmark::DoNotOptimize(CountNuls(bytes));
            return true;
        });
    })->UseManualTime());

    Configure(benchmark::RegisterBenchmark("load_table", [table, timeFresh](benchmark::State& state) {
        timeFresh(state, [&table] {
            // Left to the end of the process, as the editor leaves its table:
            // freeing it is no part of reading it.
            auto* doc = new CKavrinStrEditDoc;
            return doc->OnOpenDocument(table).ok();
        });
    })->UseManualTime());

    // What opening a file never opened before adds: the guess of its code page.
    Configure(benchmark::RegisterBenchmark("guess_code_page", [table](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        if (const Result read = doc.OnOpenDocument(table); !read) {
            state.SkipWithError(read.message().c_str());
            return;
        }
        for (auto _ : state)
            benchmark::DoNotOptimize(GuessCodePage(doc.Table().Records()));
    }));

    Configure(benchmark::RegisterBenchmark("write_bytes", [table, saved](benchmark::State& state) {
        const std::vector<char> bytes = ReadWhole(table);
        for (auto _ : state) {
            const std::unique_ptr<CFile> file = OpenFileForSafeWriting(saved);
            file->Write(bytes.data(), bytes.size());
            file->Commit();
        }
    }));

    Configure(benchmark::RegisterBenchmark("save_table", [table, saved](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        if (const Result read = doc.OnOpenDocument(table); !read) {
            state.SkipWithError(read.message().c_str());
            return;
        }
        for (auto _ : state) {
            const Result written = doc.OnSaveDocument(saved);
            if (!written) {
                state.SkipWithError(written.message().c_str());
                break;
            }
        }
    }));
}

MemoryUse LoadAndMeasureMemory(const std::filesystem::path& table)
{
    const auto peakNow = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    };
    MemoryUse use;
    use.before = peakNow();
    CKavrinStrEditDoc doc;
    if (const Result read = doc.OnOpenDocument(table); !read)
        throw std::runtime_error(read.message());
    use.peak = peakNow();
    return use;
}

} // namespace kavrin::bench
