// kavrin_bench: measures the string table's speed and memory against plain
// yardsticks taken in the same run, and prints one "NAME VALUE" line per figure.
// bench/run builds it, makes its input with kavrin-make-sample and adds the
// figures that need a process of their own.
#include "EditBench.h"
#include "ExchangeBench.h"
#include "FileBench.h"
#include "JournalBench.h"
#include "SpellingBench.h"
#include "StartupBench.h"
#include "TimingReporter.h"
#include "ToolBench.h"
#include "TranslationBench.h"

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <string>

namespace {

// Negative values stand for a measurement that is not there, so they print as "NAME failed"
// instead of a number. Zero is a valid figure, and three decimals are kept: 0.0004 prints as
// 0.000.
void PrintFigure(const char* name, double value)
{
    if (value < 0)
        std::printf("%s failed\n", name);
    else
        std::printf("%s %.3f\n", name, value);
}

double Ratio(double numerator, double denominator)
{
    return numerator < 0 || denominator <= 0 ? -1.0 : numerator / denominator;
}

// The slowest of the named benchmarks, in microseconds; -1 when one of them
// did not run.
double SlowestMicroseconds(const kavrin::bench::TimingReporter& times, std::initializer_list<std::string> names)
{
    // Durations are not below zero, so 0 is a neutral start for the maximum. An empty list of
    // names would return it.
    double slowest = 0;
    for (const std::string& name : names) {
        const double seconds = times.Seconds(name);
        // One missing benchmark spoils the whole figure. Taking the maximum of the rest would make
        // the figure look better just because its slowest part did not run.
        if (seconds < 0)
            return -1.0;
        // Seconds become microseconds here: timings of 0.000004 and 0.000012 give 12.
        slowest = std::max(slowest, seconds * 1e6);
    }
    return slowest;
}

// The sign is tested before scaling, so a missing timing stays exactly -1 and still prints as
// failed.
double Milliseconds(double seconds) { return seconds < 0 ? -1.0 : seconds * 1e3; }

// The tag must be the one given to RegisterEditBenchmarks, as the benchmark names are put together
// from it: "30k" asks for edit_insert_30k, edit_append_30k and edit_remove_30k.
double SlowestEditMicroseconds(const kavrin::bench::TimingReporter& times, const std::string& tag)
{
    return SlowestMicroseconds(times, {"edit_insert_" + tag, "edit_append_" + tag, "edit_remove_" + tag});
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kavrin::bench;
    CLI::App app("Measures loading, saving and editing string tables.", "kavrin_bench");
    std::filesystem::path table;
    std::filesystem::path workDir = std::filesystem::temp_directory_path();
    // The sizes can be changed by options, but the benchmark tags and figure names stay "30k" and
    // "1m". Results made with other sizes therefore appear under the same names.
    std::size_t editSmall = 29989;
    std::size_t editLarge = 1000000;
    std::size_t exchangeStrings = 30000;
    std::size_t growthLarge = 1000000;
    std::filesystem::path peakRssOf;
    std::filesystem::path importRssOf;
    std::filesystem::path fullTranslationOf;
    std::filesystem::path translation;
    std::string format = "po";
    std::string filter;
    // Paths left empty in these two structs switch things off: they decide which benchmarks are
    // registered below and which figures are printed at the end.
    StartupPrograms startup;
    FilePrograms programs;
    // The option is not marked as required, because the modes that do a single job run without it;
    // its absence is caught after them. ExistingFile rejects a wrong path while parsing, before
    // anything is measured.
    app.add_option("--table", table, "the string file to load and save")->check(CLI::ExistingFile);
    app.add_option("--work", workDir, "folder for the saved copies")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--edit-small", editSmall, "strings in the smaller edit table (edit_us_30k)")->capture_default_str();
    app.add_option("--edit-large", editLarge, "strings in the larger edit table (edit_us_1m)")->capture_default_str();
    app.add_option("--exchange", exchangeStrings, "strings in the table exported and imported (po_export_ratio ...)")
        ->capture_default_str();
    app.add_option("--growth-large", growthLarge,
                   "strings in the larger table of diff_growth and import_csv_growth (the smaller has --exchange)")
        ->capture_default_str();
    app.add_option("--peak-rss", peakRssOf, "only load this file and print the resident memory before and at the peak, in bytes")
        ->check(CLI::ExistingFile);
    app.add_option("--write-full-translation", fullTranslationOf,
                   "only write this string file's full translation to --translation in --format");
    app.add_option("--import-rss", importRssOf,
                   "only load this file, import --translation in --format into it and print the memory the table "
                   "takes and the import's peak growth, in bytes")
        ->check(CLI::ExistingFile);
    app.add_option("--translation", translation, "the translation file of --write-full-translation and --import-rss");
    app.add_option("--format", format, "po, xliff or csv, for --write-full-translation and --import-rss");
    app.add_option("--kavrinstr", programs.kavrinstr, "the command-line tool, for check_ratio, diff_growth and import_csv_growth")->check(CLI::ExistingFile);
    app.add_option("--read-limit", programs.readLimit, "kavrin_read_limit, for check_ratio")->check(CLI::ExistingFile);
    app.add_option("--peak-of", programs.peakOf, "kavrin_peak_of, for diff_rss_ratio_1m and merge_rss_ratio_1m")
        ->check(CLI::ExistingFile);
    app.add_option("--startup-editor", startup.editor, "the editor, for startup_ratio")->check(CLI::ExistingFile);
    app.add_option("--startup-yardstick", startup.yardstick, "the minimal Qt program")->check(CLI::ExistingFile);
    app.add_option("--startup-probe", startup.probe, "the preloaded paint watcher")->check(CLI::ExistingFile);
    app.add_option("--startup-table", startup.table, "the file the editor opens")->check(CLI::ExistingFile);
    app.add_option("--startup-table-large", startup.largeTable, "the larger file, for startup_1m_ratio")
        ->check(CLI::ExistingFile);
    app.add_option("--filter", filter, "run only the benchmarks whose name matches this regular expression");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit code 0, and keeps it. Every
        // other parse error is turned into 2, the status for wrong usage.
        return app.exit(e) == 0 ? 0 : 2;
    }

    try {
        // The three single-job modes return before any benchmark is registered, so the process
        // does nothing but that job and its memory readings are not mixed with benchmark work. If
        // several are given, the first in this order wins.
        if (!fullTranslationOf.empty()) {
            WriteFullTranslation(fullTranslationOf, format, translation);
            return 0;
        }
        if (!importRssOf.empty()) {
            const ImportMemory use = ImportAndMeasureMemory(importRssOf, format, translation);
            std::printf("table_bytes %zu\ngrowth_bytes %zu\n", use.table, use.growth);
            return 0;
        }
        if (!peakRssOf.empty()) {
            const MemoryUse use = LoadAndMeasureMemory(peakRssOf);
            std::printf("rss_before_bytes %zu\npeak_rss_bytes %zu\n", use.before, use.peak);
            return 0;
        }
        // The same status as a parse error: 2 tells a caller that the command line was wrong, 1
        // that the work itself failed.
        if (table.empty()) {
            std::cerr << "kavrin_bench: give --table FILE or --peak-rss FILE.\n";
            return 2;
        }
        RegisterFileBenchmarks(table, workDir, programs);
        RegisterEditBenchmarks(editSmall, "30k");
        RegisterEditBenchmarks(editLarge, "1m");
        // The figure undo_us_1m reads insert, append and remove timings for the 30k table but only
        // remove for the 1m table. A name listed there without a benchmark behind it would turn
        // the figure into failed.
        RegisterUndoBenchmarks(editSmall, "30k", true);
        RegisterUndoBenchmarks(editLarge, "1m", false);
        RegisterExchangeBenchmarks(exchangeStrings, "30k", workDir);
        RegisterJournalBenchmarks(workDir);
        // The same test guards the printing of these figures further down. Change both together,
        // or figures will be printed for benchmarks that were not registered.
        if (!programs.kavrinstr.empty()) {
            RegisterGrowthBenchmarks({programs.kavrinstr, workDir, exchangeStrings, growthLarge});
            RegisterTranslationBenchmarks(programs.kavrinstr, workDir, growthLarge);
            if (!programs.readLimit.empty() && !programs.peakOf.empty())
                RegisterToolBenchmarks({programs.kavrinstr, programs.readLimit, programs.peakOf, workDir, growthLarge});
        }
        RegisterKeystrokeBenchmark();
        RegisterSpellingBenchmarks(programs.kavrinstr, workDir, exchangeStrings);
        // Startup needs the editor, the yardstick, the probe and a table together. The larger
        // table is optional and only adds startup_1m_ratio. The result is kept because printing
        // depends on it too.
        const bool measureStartup = !startup.editor.empty() && !startup.yardstick.empty() && !startup.probe.empty()
                                    && !startup.table.empty();
        if (measureStartup) {
            // An absolute path no longer depends on the working directory of whoever resolves it
            // later.
            startup.probe = std::filesystem::absolute(startup.probe);
            startup.home = workDir / "startup-home";
            RegisterStartupBenchmarks(startup);
        }
        // Google Benchmark gets an argument list of its own, as the options of this program were
        // already consumed by CLI11. The string is a named variable because benchArgs stores a
        // pointer into it, which must stay valid through Initialize.
        std::string filterFlag = "--benchmark_filter=" + filter;
        std::vector<char*> benchArgs = {argv[0]};
        // Without a filter the flag is left out and all registered benchmarks run. With one,
        // figures whose benchmarks were skipped print as failed.
        if (!filter.empty())
            benchArgs.push_back(filterFlag.data());
        int benchArgc = static_cast<int>(benchArgs.size());
        benchmark::Initialize(&benchArgc, benchArgs.data());
        // The reporter receives the results during the run and is queried by name afterwards, so
        // it has to outlive RunSpecifiedBenchmarks.
        TimingReporter times;
        benchmark::RunSpecifiedBenchmarks(&times);
        benchmark::Shutdown();

        // Names ending in "/ratio", "/growth" or "/rss" are read through Seconds as well, but hold
        // finished figures, not times. They are printed without scaling.
        PrintFigure("load_ratio", times.Seconds("load_table/ratio"));
        const double close = times.Seconds("close_table");
        PrintFigure("close_ms_1m", close < 0 ? -1.0 : close * 1e3);
        if (!programs.kavrinstr.empty() && !programs.readLimit.empty())
            PrintFigure("check_ratio", times.Seconds("check_process/ratio"));
        // Two separate timings are divided here: a save of 0.3 s against 0.1 s for writing bytes
        // gives 3.000.
        PrintFigure("save_ratio", Ratio(times.Seconds("save_table"), times.Seconds("write_bytes")));
        PrintFigure("save_cpu_ratio", times.Seconds("save_table_cpu/ratio"));
        // A missing timing becomes -0.001 after the division, which is still negative and so still
        // prints as failed.
        PrintFigure("guess_ms", SlowestMicroseconds(times, {"guess_code_page"}) / 1000);
        PrintFigure("edit_us_30k", SlowestEditMicroseconds(times, "30k"));
        PrintFigure("edit_us_1m", SlowestEditMicroseconds(times, "1m"));
        PrintFigure("undo_us_1m", SlowestMicroseconds(times, {"undo_insert_30k", "undo_append_30k", "undo_remove_30k",
                                                              "undo_remove_1m"}));
        // Each literal is turned into a std::string so that + can build both names: "po" prints
        // po_export_ratio from export_po_30k/ratio.
        for (const std::string format : {"po", "xliff", "csv"}) {
            PrintFigure((format + "_export_ratio").c_str(), times.Seconds("export_" + format + "_30k/ratio"));
            PrintFigure((format + "_import_ratio").c_str(), times.Seconds("import_" + format + "_30k/ratio"));
        }
        if (!programs.kavrinstr.empty()) {
            PrintFigure("diff_growth", times.Seconds("diff_1m/growth"));
            PrintFigure("import_csv_growth", times.Seconds("import_csv_1m/growth"));
            PrintFigure("lint_ratio_1m", times.Seconds("lint_1m/ratio"));
            PrintFigure("stats_ratio_1m", times.Seconds("stats_1m/ratio"));
            PrintFigure("diff_ratio_1m", times.Seconds("diff_tool_1m/ratio"));
            PrintFigure("diff_rss_ratio_1m", times.Seconds("diff_tool_1m/rss"));
            PrintFigure("merge_ratio_1m", times.Seconds("merge_tool_1m/ratio"));
            PrintFigure("merge_rss_ratio_1m", times.Seconds("merge_tool_1m/rss"));
            PrintFigure("list_ratio_1m", times.Seconds("list_tool_1m/ratio"));
        }
        PrintFigure("check_keystroke_us", SlowestMicroseconds(times, {"check_keystroke"}));
        PrintFigure("journal_edit_ratio_30k", Ratio(times.Seconds("journal_apply_30k"), times.Seconds("journal_bare_30k")));
        PrintFigure("journal_replace_all_ratio_1m",
                    Ratio(times.Seconds("journal_replace_all_1m"), times.Seconds("replace_all_unjournaled_1m")));
        PrintFigure("spell_text_ms", Milliseconds(times.Seconds("spell_text")));
        PrintFigure("terms_us", SlowestMicroseconds(times, {"terms"}));
        // RegisterSpellingBenchmarks is called even without the tool, but this figure is printed
        // only when the tool was given.
        if (!programs.kavrinstr.empty())
            PrintFigure("lint_spelling_ms_30k", Milliseconds(times.Seconds("lint_spelling_30k")));
        if (measureStartup) {
            PrintFigure("startup_ratio", times.Seconds("startup_editor/ratio"));
            PrintFigure("exit_ratio", times.Seconds("exit_editor/ratio"));
            if (!startup.largeTable.empty())
                PrintFigure("startup_1m_ratio", times.Seconds("startup_editor_1m/ratio"));
        }
    } catch (const std::exception& e) {
        std::cerr << "kavrin_bench: " << e.what() << "\n";
        return 1;
    }
    // Figures printed as failed do not change the status; a caller has to look for them in the
    // output.
    return 0;
}
