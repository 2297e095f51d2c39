#include "ExchangeBench.h"

#include "File.h"
#include "Format.h"
#include "Import.h"
#include "KavrinStrEditDoc.h"
#include "ProcessTiming.h"
#include "SampleTable.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kavrin::bench {

namespace {

constexpr std::uint64_t seed = 20261218;

struct Tables {
    CStringTable original;
    CStringTable translated;
};

Tables MakeTables(std::size_t strings)
{
    std::vector<StringRecord> records = MakeSampleRecords({strings, seed, {}});
    Tables tables{CStringTable(records), {}};
    for (std::size_t i = 0; i < records.size(); i += 2)
        SetRecordText(records[i], "\xDC" "bersetzt: " + std::string(TextOf(records[i])));
    tables.translated = CStringTable(std::move(records));
    return tables;
}

// The translated table exported against its original.
std::string Export(const Tables& tables, const exchange::Format& format)
{
    const exchange::CodedTable file{tables.translated, {}};
    const exchange::CodedTable original{tables.original, {}};
    exchange::ExportSettings settings;
    settings.projectId = "t.str";
    const exchange::ExportResult result = exchange::BuildExport(file, &original, format, settings);
    exchange::WrittenFile written = format.write(result.catalogue);
    if (!written.ok())
        throw std::runtime_error(written.error);
    return std::move(written.bytes);
}

std::string ExportPo(const Tables& tables) { return Export(tables, *exchange::FormatNamed("po")); }

// The table as a later version of it: one text in 100 changed, one string
// in 1,000 removed and one in 1,000 moved behind the string after it.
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
    for (std::size_t i = 500; i + 1 < records.size(); i += 1000)
        std::swap(records[i], records[i + 1]);
    return CStringTable(std::move(records));
}

void Save(const CStringTable& table, const std::filesystem::path& path)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(table));
    if (const Result saved = doc.OnSaveDocument(path); !saved)
        throw std::runtime_error(saved.message());
}

struct ToolInputs {
    std::filesystem::path original;
    std::filesystem::path revised;
    std::filesystem::path translation;
    std::filesystem::path imported;
};

ToolInputs WriteToolInputs(std::size_t strings, const std::filesystem::path& workDir, const std::string& tag)
{
    const ToolInputs inputs{workDir / ("original-" + tag + ".str"), workDir / ("revised-" + tag + ".str"),
                            workDir / ("translation-" + tag + ".csv"), workDir / ("imported-" + tag + ".str")};
    const Tables tables = MakeTables(strings);
    Save(tables.original, inputs.original);
    Save(Revised(tables.original), inputs.revised);
    const std::string csv = Export(tables, *exchange::FormatNamed("csv"));
    const std::unique_ptr<CFile> file = OpenFileForSafeWriting(inputs.translation);
    file->Write(csv.data(), csv.size());
    file->Commit();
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
            smallSeconds += (before + after) / 2;
            largeSeconds += seconds;
        }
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

} // namespace

void RegisterExchangeBenchmarks(std::size_t strings, const std::string& tag)
{
    Register("export_po_" + tag, [strings](benchmark::State& state) {
        const Tables tables = MakeTables(strings);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ExportPo(tables));
            state.SetIterationTime(SecondsSince(start));
        }
    });
    Register("import_po_" + tag, [strings](benchmark::State& state) {
        const Tables tables = MakeTables(strings);
        const std::string po = ExportPo(tables);
        for (auto _ : state) {
            CKavrinStrEditDoc doc;
            doc.LoadTable(CStringTable(tables.original));
            const auto start = std::chrono::steady_clock::now();
            const exchange::TranslationRead read = exchange::FormatNamed("po")->read(po, "t.po");
            exchange::ImportPlan plan = exchange::PlanImport({doc.Table(), {}}, read.translation, nullptr, {});
            PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan.edit.replacements));
            if (!read.ok() || !plan.errors.empty() || !planned)
                state.SkipWithError("the import was refused");
            else
                doc.Apply(planned.TakeEdit());
            state.SetIterationTime(SecondsSince(start));
        }
    });
}

void RegisterGrowthBenchmarks(const GrowthSettings& settings)
{
    // Each size's files, written the first time a benchmark wants them.
    const auto inputs = std::make_shared<std::array<std::optional<ToolInputs>, 2>>();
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
    RegisterGrowth("import_csv_1m", [=](std::size_t size) {
        const ToolInputs& files = written(size);
        return std::vector<std::string>{tool,       "import", files.original.string(), files.translation.string(),
                                        "--source", files.original.string(), "-o", files.imported.string()};
    });
}

} // namespace kavrin::bench
