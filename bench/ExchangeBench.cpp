/*
 * Measures how long exporting, importing and diffing string tables takes, and how much memory an
 * import needs. Sample tables are built and written to a work directory; the export and import
 * benchmarks run in this process, in turn with a limit to compare them with, while the growth
 * benchmarks run the command-line tool on two sizes of input. The registered benchmarks make their
 * inputs on first use and keep them in shared state that their closures hold. A timed step gives
 * back seconds, and a negative value means that it failed and ends the benchmark.
 */
#include "ExchangeBench.h"

#include "ExchangeFiles.h"
#include "ExchangeLimit.h"
#include "File.h"
#include "Format.h"
#include "Import.h"
#include "KavrinStrEditDoc.h"
#include "ProcessMemory.h"
#include "ProcessTiming.h"
#include "SampleTable.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kavrin::bench {

namespace {

constexpr std::uint64_t seed = 20261218;


// A plain file written as the limit writes its own, with no temporary file
// and no fsync.
class CPlainOutput : public CFile {
public:
    // The path is moved into m_path first and then opened from there, which relies on m_path being
    // declared before m_fd.
    explicit CPlainOutput(std::filesystem::path path)
        : m_path(std::move(path)), m_fd(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
    {
        // A throw here means the destructor does not run, so there is no close of an invalid
        // descriptor.
        if (m_fd < 0)
            throw CFileException("cannot open " + m_path.string());
    }
    ~CPlainOutput() override { ::close(m_fd); }
    // The object owns its descriptor; a copy would close the same one a second time.
    CPlainOutput(const CPlainOutput&) = delete;
    CPlainOutput& operator=(const CPlainOutput&) = delete;

    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* data, std::size_t size) override
    {
        // One call has to take the whole block: a short count is treated as a failure just like
        // -1, and nothing is retried.
        if (::write(m_fd, data, size) != static_cast<ssize_t>(size))
            throw CFileException("cannot write " + m_path.string());
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

private:
    std::filesystem::path m_path;
    int m_fd;
};

// The translated table exported against its original to path, written as
// it is made; the seconds it took.
double ExportTo(const CStringTable& translated, const CStringTable& original, const exchange::Format& format,
                const std::filesystem::path& path, const std::string& projectId = "t.str")
{
    // The clock covers setting up the export, opening the file and writing it. It is read for the
    // return value before output is destroyed, so closing the file is not counted.
    const auto start = std::chrono::steady_clock::now();
    const exchange::CodedTable file{translated, {}};
    const exchange::CodedTable source{original, {}};
    exchange::ExportSettings settings;
    settings.projectId = projectId;
    CPlainOutput output(path);
    (void)exchange::ExportInto(file, &source, format, settings, output);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ExportTo(const Tables& tables, const exchange::Format& format, const std::filesystem::path& path)
{
    return ExportTo(tables.translated, tables.original, format, path);
}

// The files one size of the growth benchmarks works on.
struct ToolInputs {
    std::filesystem::path original;
    std::filesystem::path revised;
    std::filesystem::path translation;
    // Only a path: WriteToolInputs does not create this file, it is where the tool's import is
    // told to put its result.
    std::filesystem::path imported;
};

// Writes the three input files for one size and returns their paths; the tag keeps the sizes
// apart, as in original-30k.str and original-1m.str. Save throws when a table cannot be saved.
ToolInputs WriteToolInputs(std::size_t strings, const std::filesystem::path& workDir, const std::string& tag)
{
    const ToolInputs inputs{workDir / ("original-" + tag + ".str"), workDir / ("revised-" + tag + ".str"),
                            workDir / ("translation-" + tag + ".csv"), workDir / ("imported-" + tag + ".str")};
    const Tables tables = MakeTables(strings);
    Save(tables.original, inputs.original);
    Save(Revised(tables.original), inputs.revised);
    ExportTo(tables, *exchange::FormatNamed("csv"), inputs.translation);
    return inputs;
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A command line for the smaller inputs (0) or the larger (1).
using Command = std::function<std::vector<std::string>(std::size_t size)>;

// Times the command on the larger inputs, each run between two on the
// smaller ones, so that what else the machine is doing weighs on both sizes
// alike. Counters beside the larger run's time: "30k", the smaller run's
// mean, and "growth", the one over the other in each repetition.
void RegisterGrowth(const char* name, Command command)
{
    benchmark::RegisterBenchmark(name, [command](benchmark::State& state) {
        // Building the command lines may also write the input files, so both are built before the
        // loop, where nothing is timed.
        const std::vector<std::string> small = command(0);
        const std::vector<std::string> large = command(1);
        double smallSeconds = 0;
        double largeSeconds = 0;
        for (auto _ : state) {
            const double before = SecondsToRun(small);
            const double seconds = SecondsToRun(large);
            const double after = SecondsToRun(small);
            if (before < 0 || seconds < 0 || after < 0) {
                state.SkipWithError("the program failed");
                break;
            }
            state.SetIterationTime(seconds);
            // The two small runs around the large one are averaged, so a load that rises steadily
            // falls on both sizes: 0.1 s before and 0.3 s after count as 0.2 s.
            smallSeconds += (before + after) / 2;
            largeSeconds += seconds;
        }
        // Still zero when the first iteration failed, and then there is nothing to divide by.
        // kAvgIterations turns the sum into a mean, while growth needs no such step, since both
        // sums cover the same iterations: 18 s over 0.6 s gives 30.
        if (smallSeconds > 0) {
            state.counters["30k"] = benchmark::Counter(smallSeconds, benchmark::Counter::kAvgIterations);
            state.counters["growth"] = largeSeconds / smallSeconds;
        }
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}


// Times ours and the limit in turn, each iteration one of each, so that
// what else the machine does weighs on both alike; the counter "ratio" is
// ours over the limit, "limit" the limit's time.
void RegisterAlternated(const std::string& name, std::function<double()> ours, std::function<double()> limit)
{
    benchmark::RegisterBenchmark(name.c_str(), [ours, limit](benchmark::State& state) {
        double oursSeconds = 0;
        double limitSeconds = 0;
        for (auto _ : state) {
            // ours runs before limit in each iteration, and the import benchmark depends on that:
            // its first step makes the file that its limit reads.
            const double mine = ours();
            const double least = limit();
            if (mine < 0 || least < 0) {
                state.SkipWithError("it failed");
                break;
            }
            // Only our own time becomes the benchmark's time; the limit shows up in the counters
            // alone. With 12 ms against 8 ms the ratio is 1.5.
            state.SetIterationTime(mine);
            oursSeconds += mine;
            limitSeconds += least;
        }
        if (limitSeconds > 0) {
            state.counters["limit"] = benchmark::Counter(limitSeconds, benchmark::Counter::kAvgIterations);
            state.counters["ratio"] = oursSeconds / limitSeconds;
        }
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Each byte of the code page as the formats carry it, for the limit.
std::array<std::string, 256> Utf8OfEachByte(CodePage page)
{
    std::array<std::string, 256> utf8;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte)
        utf8[static_cast<std::size_t>(byte)] = page.DecodeToUtf8(std::string(1, static_cast<char>(byte)));
    return utf8;
}

// A name other than po and xliff falls through to csv, so a new format needs its own case here.
LimitFormat LimitOf(const std::string& format)
{
    return format == "po" ? LimitFormat::po : format == "xliff" ? LimitFormat::xliff : LimitFormat::csv;
}

} // namespace

// Gives an original and a translation of equal length in which index i is the same string in both;
// the export limit pairs the texts by that index. Only even positions are changed: of three
// strings, 0 and 2 are translated and 1 stays as it was.
Tables MakeTables(std::size_t strings)
{
    std::vector<StringRecord> records = MakeSampleRecords({strings, seed, {}});
    // The original gets its copy of the records before the loop below changes them.
    Tables tables{CStringTable(records), {}};
    for (std::size_t i = 0; i < records.size(); i += 2)
        SetRecordText(records[i], "\xDC" "bersetzt: " + std::string(TextOf(records[i])));
    tables.translated = CStringTable(std::move(records));
    return tables;
}

// Saves through a document, as the program does, and turns a refused save into an exception so
// that no benchmark goes on without its input.
void Save(const CStringTable& table, const std::filesystem::path& path)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(table));
    if (const Result saved = doc.OnSaveDocument(path); !saved)
        throw std::runtime_error(saved.message());
}

// Makes a later version of the table for the diff, with removed, changed and swapped strings at
// fixed distances. From 3000 strings it drops 999, 1999 and 2999, which leaves 2997, and marks 50,
// 150, 250 and so on as revised.
CStringTable Revised(const CStringTable& table)
{
    std::vector<StringRecord> records;
    records.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i % 1000 == 999)
            continue;
        records.push_back(table[i]);
        if (i % 100 == 50)
            SetRecordText(records.back(), std::string(TextOf(table[i])) + " (revised)");
    }
    // These positions count in the shortened list: 1500 there is string 1501 of the table, as one
    // string before it was dropped. The condition i + 1 keeps the swap inside the list, and a list
    // of 501 records or fewer gets none.
    for (std::size_t i = 500; i + 1 < records.size(); i += 1000)
        std::swap(records[i], records[i + 1]);
    return CStringTable(std::move(records));
}


void RegisterExchangeBenchmarks(std::size_t strings, const std::string& tag, const std::filesystem::path& workDir)
{
    // The closures run after this function has returned, so they share ownership of the tables.
    // The optional is empty until the first of them calls made, and the three formats then use the
    // same pair.
    const auto tables = std::make_shared<std::optional<Tables>>();
    const auto made = [=]() -> const Tables& {
        if (!*tables)
            *tables = MakeTables(strings);
        return **tables;
    };
    for (const std::string format : {"po", "xliff", "csv"}) {
        const std::filesystem::path ours = workDir / ("export-" + tag + "." + format);
        const std::filesystem::path least = workDir / ("limit-" + tag + "." + format);
        RegisterAlternated(
            "export_" + format + "_" + tag,
            [=] { return ExportTo(made(), *exchange::FormatNamed(format), ours); },
            [=] {
                // The texts of both tables, as the export writes them.
                std::vector<std::string_view> texts;
                texts.reserve(2 * made().original.size());
                for (std::size_t i = 0; i < made().original.size(); ++i) {
                    texts.push_back(TextOf(made().original[i]));
                    texts.push_back(TextOf(made().translated[i]));
                }
                // Built once, for the default code page, and before the clock starts.
                static const std::array<std::string, 256> utf8 = Utf8OfEachByte({});
                const auto start = std::chrono::steady_clock::now();
                if (!WriteAtTheLimit(texts, utf8, LimitOf(format), least.c_str()))
                    return -1.0;
                return SecondsSince(start);
            });
        // The import: the file read, every entry read and checked, the
        // changed texts applied through the document, as kavrinstr does.
        RegisterAlternated(
            "import_" + format + "_" + tag,
            [=] {
                // The import can be run without the export benchmark before it, so the file is
                // made here if it is absent; one that exists is used as it is.
                if (!std::filesystem::exists(ours))
                    ExportTo(made(), *exchange::FormatNamed(format), ours);
                // Applying the import changes the table, so each iteration starts from a new
                // document, loaded before the clock starts.
                CKavrinStrEditDoc doc;
                doc.LoadTable(CStringTable(made().original));
                const exchange::ImportRequest request{ours, std::nullopt, {}};
                const auto start = std::chrono::steady_clock::now();
                exchange::FileImportPlan planned =
                    exchange::PlanImportFromFile({doc.Table(), {}}, *exchange::FormatNamed(format), request);
                PlannedEdit edit = PlanReplaceBatch(doc.Table(), std::move(planned.plan.edit.replacements));
                // Both the file and the planned edit have to be accepted, since TakeEdit below
                // needs a valid edit.
                if (!planned.result || !planned.plan.errors.empty() || !edit)
                    return -1.0;
                doc.Apply(edit.TakeEdit());
                return SecondsSince(start);
            },
            [=] {
                const auto start = std::chrono::steady_clock::now();
                // Without DoNotOptimize the compiler could drop a read whose result is not used.
                benchmark::DoNotOptimize(ReadAtTheLimit(ours.c_str(), LimitOf(format)));
                return SecondsSince(start);
            });
    }
}

// Unlike MakeTables, this changes every string. The table is read from disk, its records are
// copied and altered, and the document's own table stays untouched as the source of the export.
// The table's file name serves as project id, so dir/game.str gives game.str.
void WriteFullTranslation(const std::filesystem::path& table, const std::string& format,
                          const std::filesystem::path& translation)
{
    CKavrinStrEditDoc doc;
    if (const Result read = doc.OnOpenDocument(table); !read)
        throw std::runtime_error(read.message());
    std::vector<StringRecord> records(doc.Table().Records().begin(), doc.Table().Records().end());
    for (StringRecord& record : records)
        SetRecordText(record, "\xDC" "bersetzt: " + std::string(TextOf(record)));
    const CStringTable translated(std::move(records));
    ExportTo(translated, doc.Table(), *exchange::FormatNamed(format), translation, table.filename().string());
}

namespace {

// Starts the peak anew from the memory now (Linux: 5 to clear_refs).
void ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The stream buffers the digit, so only the flush sends it to the kernel and shows whether it
    // was accepted, or whether the file could be opened at all.
    if (!clear.flush())
        throw std::runtime_error("cannot reset the peak resident memory");
}

} // namespace

// Measures in two steps: the growth in resident memory from loading the table, then how far the
// import's peak rises above that. With 20 MB at the start, 60 MB once loaded and a peak of 110 MB,
// table is 40 MB and growth 50 MB.
ImportMemory ImportAndMeasureMemory(const std::filesystem::path& table, const std::string& format,
                                    const std::filesystem::path& translation)
{
    ImportMemory use;
    const std::size_t start = StatusBytes("VmRSS:");
    CKavrinStrEditDoc doc;
    if (const Result read = doc.OnOpenDocument(table); !read)
        throw std::runtime_error(read.message());
    const std::size_t loaded = StatusBytes("VmRSS:");
    use.table = loaded - start;
    // Has to come after the load and before the import, or a peak reached while loading would be
    // counted as the import's.
    ResetPeak();
    {
        exchange::FileImportPlan planned = exchange::PlanImportFromFile(
            {doc.Table(), {}}, *exchange::FormatNamed(format), exchange::ImportRequest{translation, std::nullopt, {}});
        if (!planned.result || !planned.plan.errors.empty())
            throw std::runtime_error("the import was refused: " + planned.result.message());
        PlannedEdit edit = PlanReplaceBatch(doc.Table(), std::move(planned.plan.edit.replacements));
        if (!edit)
            throw std::runtime_error(edit.message());
        doc.Apply(edit.TakeEdit());
    }
    use.growth = StatusBytes("VmHWM:") - loaded;
    return use;
}

void RegisterGrowthBenchmarks(const GrowthSettings& settings)
{
    // Each size's files, written the first time a benchmark wants them.
    const auto inputs = std::make_shared<std::array<std::optional<ToolInputs>, 2>>();
    // The capture by value copies the settings, although the parameter is a reference, because the
    // benchmarks run after this function returns. The returned reference stays valid as long as a
    // closure holds the shared array.
    const auto written = [=](std::size_t size) -> const ToolInputs& {
        std::optional<ToolInputs>& files = (*inputs)[size];
        if (!files)
            files = WriteToolInputs(size == 0 ? settings.smallStrings : settings.largeStrings, settings.workDir,
                                    size == 0 ? "30k" : "1m");
        return *files;
    };
    const std::string tool = settings.kavrinstr.string();
    RegisterGrowth("diff_1m", [=](std::size_t size) {
        const ToolInputs& files = written(size);
        return std::vector<std::string>{tool, "diff", files.original.string(), files.revised.string()};
    });
    // The translation was exported from the same original, which is therefore passed both as the
    // table to change and as the source. The result goes to a separate file, so each run starts
    // from the same inputs.
    RegisterGrowth("import_csv_1m", [=](std::size_t size) {
        const ToolInputs& files = written(size);
        return std::vector<std::string>{tool,       "import", files.original.string(), files.translation.string(),
                                        "--source", files.original.string(), "-o", files.imported.string()};
    });
}

} // namespace kavrin::bench
