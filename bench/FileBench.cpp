#include "FileBench.h"

#include "Archive.h"
#include "CodePageGuess.h"
#include "File.h"
#include "KavrinStrEditDoc.h"
#include "ProcessTiming.h"
#include "ReadLimit.h"
#include "StrFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace kavrin::bench {

namespace {

std::vector<char> ReadWhole(const std::filesystem::path& path)
{
    // The size is taken once, so bytes added to the file later are not read.
    std::vector<char> bytes(std::filesystem::file_size(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path.string());
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may give fewer bytes than asked, so the loop goes on from where it stopped. An
        // end of file before the expected size leaves done short, which throws below, after the
        // descriptor is closed.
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

// A file written with plain write calls and never flushed to disk: what is
// left of a save once its fsync is taken away.
class PlainWriteFile final : public CFile {
public:
    explicit PlainWriteFile(std::filesystem::path path) : m_path(std::move(path))
    {
        // If the open fails, the constructor throws and the destructor does not run, so no invalid
        // descriptor is closed.
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_fd < 0)
            throw std::runtime_error("cannot write " + m_path.string());
    }
    ~PlainWriteFile() override { ::close(m_fd); }
    // The object owns its descriptor; a copy would close the same one a second time.
    PlainWriteFile(const PlainWriteFile&) = delete;
    PlainWriteFile& operator=(const PlainWriteFile&) = delete;
    // The descriptor is open for writing alone, so a read reports no bytes.
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* data, std::size_t size) override
    {
        const auto* p = static_cast<const char*>(data);
        while (size > 0) {
            // The kernel may take part of the data: after 4,096 of 10,000 bytes, the next round
            // offers the remaining 5,904.
            const ssize_t n = ::write(m_fd, p, size);
            if (n <= 0)
                throw std::runtime_error("cannot write " + m_path.string());
            p += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
};

double CpuSeconds()
{
    // This clock counts the processor time of the whole process and not the time spent waiting for
    // the disk. Its start is of no use by itself; callers subtract two readings.
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs work in a child process, as a program that has just started would,
// and gives the seconds it took there; negative when the child failed. A fresh
// process pays for every page it touches, and finds no memory freed by an
// earlier round to reuse.
template <typename Work> double SecondsInFreshProcess(Work work)
{
    // The child writes to channel[1] and the parent reads from channel[0]; each closes the end it
    // does not use.
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Stays negative when work returns false or throws, so the parent sees a failure in both
        // cases.
        double seconds = -1;
        try {
            const auto start = std::chrono::steady_clock::now();
            if (work())
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } catch (...) {
        }
        // The child leaves through _exit, which skips the exit handlers and stream buffers
        // inherited from the parent; a normal exit could print the parent's pending output twice.
        const ssize_t written = ::write(channel[1], &seconds, sizeof seconds);
        ::_exit(written == sizeof seconds ? 0 : 1);
    }
    ::close(channel[1]);
    double seconds = -1;
    // This waits for the child's result. As the parent has closed its own writing end, a child
    // that dies without writing ends the read with 0 bytes instead of blocking it for good.
    if (child < 0 || ::read(channel[0], &seconds, sizeof seconds) != sizeof seconds)
        seconds = -1;
    ::close(channel[0]);
    // The child is collected after the read, so that repeated rounds leave no zombie processes.
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return seconds;
}

} // namespace

void RegisterFileBenchmarks(const std::filesystem::path& table, const std::filesystem::path& workDir,
                            const FilePrograms& programs)
{
    const std::filesystem::path saved = workDir / "saved.str";

    // Both sides of the load figure run in a fresh process each time, in turn.
    RegisterPaired(
        "load_table",
        [table] {
            return SecondsInFreshProcess([&table] {
                // Left to the end of the process, as the editor leaves its
                // table: freeing it is no part of reading it.
                auto* doc = new CKavrinStrEditDoc;
                return doc->OnOpenDocument(table).ok();
            });
        },
        [table] { return SecondsInFreshProcess([&table] { return WalkRecordsAtTheLimit(table.c_str()) >= 0; }); });

    // What opening a file never opened before adds: the guess of its code page.
    ConfigureRepeated(benchmark::RegisterBenchmark("guess_code_page", [table](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        if (const Result read = doc.OnOpenDocument(table); !read) {
            state.SkipWithError(read.message().c_str());
            return;
        }
        for (auto _ : state)
            benchmark::DoNotOptimize(SuggestCodePage(doc.Table().Records(), CodePage::Windows1252()));
    }));

    benchmark::RegisterBenchmark("close_table", [table](benchmark::State& state) {
        CKavrinStrEditDoc doc;
        for (auto _ : state) {
            if (const Result read = doc.OnOpenDocument(table); !read) {
                state.SkipWithError(read.message().c_str());
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            doc.OnNewDocument();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

    // Whole processes, as a script runs them, in turn.
    if (!programs.readLimit.empty() && !programs.kavrinstr.empty())
        RegisterPaired(
            "check_process", [=] { return SecondsToRun({programs.kavrinstr.string(), "check", table.string()}); },
            [=] { return SecondsToRun({programs.readLimit.string(), table.string()}); });

    // Without the fsync that ends a safe save, what is left is the work of
    // the writer: the CPU time of both sides, into the same plain file, in
    // turn.
    const auto plainBytes = std::make_shared<std::vector<char>>();
    const auto savedDoc = std::make_shared<CKavrinStrEditDoc>();
    RegisterPaired(
        "save_table_cpu",
        [savedDoc, table, saved] {
            if (savedDoc->m_nStringCount == 0 && !savedDoc->OnOpenDocument(table))
                return -1.0;
            const double start = CpuSeconds();
            PlainWriteFile file(saved);
            CArchive ar(file, CArchive::Mode::store);
            WriteStringTable(ar, savedDoc->Table());
            ar.Close();
            return CpuSeconds() - start;
        },
        [plainBytes, table, saved] {
            if (plainBytes->empty())
                *plainBytes = ReadWhole(table);
            const double start = CpuSeconds();
            PlainWriteFile file(saved);
            file.Write(plainBytes->data(), plainBytes->size());
            return CpuSeconds() - start;
        });

    ConfigureRepeated(benchmark::RegisterBenchmark("write_bytes", [table, saved](benchmark::State& state) {
        const std::vector<char> bytes = ReadWhole(table);
        for (auto _ : state) {
            const std::unique_ptr<CFile> file = OpenFileForSafeWriting(saved);
            file->Write(bytes.data(), bytes.size());
            file->Commit();
        }
    }));

    ConfigureRepeated(benchmark::RegisterBenchmark("save_table", [table, saved](benchmark::State& state) {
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
        // Linux reports this value in kilobytes: 3,000 becomes 3,072,000 bytes. It is a high-water
        // mark that does not fall, so the first reading is the peak so far, and a process that
        // used much memory earlier would hide the load's share.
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
