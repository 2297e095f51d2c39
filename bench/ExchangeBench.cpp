#include "ExchangeBench.h"

#include "Format.h"
#include "Import.h"
#include "KavrinStrEditDoc.h"
#include "SampleTable.h"
#include "TableEdits.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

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

std::string ExportPo(const Tables& tables)
{
    const exchange::CodedTable file{tables.translated, {}};
    const exchange::CodedTable original{tables.original, {}};
    const exchange::Format& po = *exchange::FormatNamed("po");
    const exchange::ExportResult result = exchange::BuildExport(file, &original, po, {"t.str"});
    exchange::WrittenFile written = po.write(result.catalogue);
    if (!written.ok())
        throw std::runtime_error(written.error);
    return std::move(written.bytes);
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

} // namespace kavrin::bench
