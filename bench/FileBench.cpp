#include "FileBench.h"

#include "File.h"
#include "KavrinStrEditDoc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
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

void Configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->MinTime(minSeconds)->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

} // namespace

void RegisterFileBenchmarks(const std::filesystem::path& table, const std::filesystem::path& workDir)
{
    const std::filesystem::path saved = workDir / "saved.str";

    Configure(benchmark::RegisterBenchmark("read_bytes", [table](benchmark::State& state) {
        for (auto _ : state) {
            std::vector<char> bytes = ReadWhole(table);
            benchmark::DoNotOptimize(CountNuls(bytes));
        }
    }));

    Configure(benchmark::RegisterBenchmark("load_table", [table](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        for (auto _ : state) {
            // Emptying the previous table is no part of reading this one.
            doc.DeleteContents();
            const auto start = std::chrono::steady_clock::now();
            const Result read = doc.OnOpenDocument(table);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!read) {
                state.SkipWithError(read.message().c_str());
                break;
            }
        }
    })->UseManualTime());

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

std::size_t LoadAndMeasurePeakMemory(const std::filesystem::path& table)
{
    CKavrinStrEditDoc doc;
    if (const Result read = doc.OnOpenDocument(table); !read)
        throw std::runtime_error(read.message());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

} // namespace kavrin::bench
