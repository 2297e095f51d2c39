/*
 * Registers two kinds of benchmark: runs of the kavrinstr tool on a pair of saved tables, and a
 * direct call of the checks on one generated pair of texts. Registering only stores the lambdas;
 * tables are made and saved when the first tool benchmark runs, and the later ones reuse them. The
 * tool benchmarks report times they measure themselves, while the keystroke one leaves timing to
 * the library.
 */
#include "TranslationBench.h"

#include "ExchangeBench.h"
#include "ProcessTiming.h"
#include "TranslationStates.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::bench {

namespace {

struct Files {
    std::filesystem::path original;
    std::filesystem::path translated;
};

// A text of about length characters as a game's long strings are: words,
// placeholders, numbers, line breaks.
std::u16string LongText(std::size_t length, const char16_t* const words[], std::size_t wordCount)
{
    std::u16string text;
    for (std::size_t i = 0; text.size() < length; ++i) {
        text += words[i % wordCount];
        // The first matching test wins: i = 16 gives a line break, i = 10 a placeholder, i = 6 a
        // number, and i = 76, which fits both of the last two, a placeholder.
        text += i % 17 == 16 ? u"\n" : i % 11 == 10 ? u" %d " : i % 7 == 6 ? u" 25 " : u" ";
    }
    // The loop ends at or past length, so the cut makes room for the full stop and the result has
    // exactly length characters; length must be at least 1.
    text.resize(length - 1);
    return text + u".";
}

} // namespace

void RegisterTranslationBenchmarks(const std::filesystem::path& kavrinstr, const std::filesystem::path& workDir,
                                   std::size_t strings)
{
    // The lambdas below capture by value and outlive this call, so the shared pointer is what lets
    // both commands see the same files.
    const auto files = std::make_shared<std::optional<Files>>();
    const auto written = [=]() -> const Files& {
        if (!*files) {
            const Tables tables = MakeTables(strings);
            *files = Files{workDir / "lint-original.str", workDir / "lint-translated.str"};
            Save(tables.original, (*files)->original);
            Save(tables.translated, (*files)->translated);
        }
        return **files;
    };
    const std::string tool = kavrinstr.string();
    // Each iteration runs check on both files, then the command, so that
    // what else the machine is doing weighs on both alike; the counter
    // "ratio" is the command's time over check's.
    for (const char* command : {"lint", "stats"}) {
        const std::string name = std::string(command) + "_1m";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            // Called ahead of the loop, so that making the tables stays out of the measured times.
            const Files& inputs = written();
            double commandSeconds = 0;
            double checkSeconds = 0;
            for (auto _ : state) {
                const double translated = SecondsToRun({tool, "check", inputs.translated.string()});
                const double original = SecondsToRun({tool, "check", inputs.original.string()});
                const double seconds =
                    SecondsToRun({tool, command, inputs.translated.string(), "--source", inputs.original.string()});
                // A negative time means a failed run; leaving here keeps it out of both sums.
                if (translated < 0 || original < 0 || seconds < 0) {
                    state.SkipWithError("kavrinstr failed");
                    break;
                }
                state.SetIterationTime(seconds);
                commandSeconds += seconds;
                checkSeconds += translated + original;
            }
            // Still zero when the first iteration failed, and then no ratio is set.
            if (checkSeconds > 0)
                state.counters["ratio"] = commandSeconds / checkSeconds;
        })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
}

void RegisterKeystrokeBenchmark()
{
    benchmark::RegisterBenchmark("check_keystroke", [](benchmark::State& state) {
        static const char16_t* const english[] = {u"You", u"found", u"the", u"old", u"sword", u"of", u"Kavrin",
                                                  u"in",  u"a",     u"chest", u"(rare)", u"gold"};
        static const char16_t* const german[] = {u"Du", u"hast", u"das", u"alte", u"Schwert", u"von", u"Kavrin",
                                                 u"in", u"einer", u"Truhe", u"(selten)", u"gefunden"};
        // Separators go by word index, so both texts have them in the same order, but the longer
        // German words fill 3,000 characters with fewer of them.
        const std::u16string original = LongText(3000, english, std::size(english));
        const std::u16string text = LongText(3000, german, std::size(german));
        const CheckSettings settings;
        for (auto _ : state)
            benchmark::DoNotOptimize(FindingsOf(text, std::u16string_view(original), settings));
    })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace kavrin::bench
