#include "SpellingBench.h"

#include "ExchangeBench.h"
#include "ProcessTiming.h"
#include "Spelling.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace kavrin::bench {

namespace {

// About 3,000 characters of a game's long text, a few words misspelt, with
// placeholders, numbers and line breaks between them.
std::u16string SpellingText()
{
    static const char16_t* const words[] = {u"You",   u"found", u"the", u"old",   u"swrod", u"of",     u"Kavrin",
                                            u"in",    u"a",     u"chest", u"near", u"the",  u"northern", u"gate",
                                            u"where", u"the",   u"captian", u"waits", u"for", u"brave",  u"heroes"};
    std::u16string text;
    for (std::size_t i = 0; text.size() < 3000; ++i) {
        text += words[i % std::size(words)];
        text += i % 17 == 16 ? u"\n" : i % 11 == 10 ? u" %d " : i % 7 == 6 ? u" 25 " : u" ";
    }
    text.resize(2999);
    return text + u".";
}

} // namespace

void RegisterSpellingBenchmarks(const std::filesystem::path& kavrinstr, const std::filesystem::path& workDir,
                                std::size_t strings)
{
    benchmark::RegisterBenchmark("spell_text", [](benchmark::State& state) {
        const std::u16string text = SpellingText();
        if (!CSpeller::Open("en_US")) {
            state.SkipWithError("no en_US dictionary");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            std::unique_ptr<CSpeller> speller = CSpeller::Open("en_US");
            state.ResumeTiming();
            benchmark::DoNotOptimize(speller->Misspelled(text));
            state.PauseTiming();
            speller.reset();
            state.ResumeTiming();
        }
    })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    if (kavrinstr.empty())
        return;
    const std::string tool = kavrinstr.string();
    const std::filesystem::path table = workDir / "spelling.str";
    benchmark::RegisterBenchmark("lint_spelling_30k", [=](benchmark::State& state) {
        if (!std::filesystem::exists(table))
            Save(MakeTables(strings).translated, table);
        for (auto _ : state) {
            const double seconds =
                SecondsToRun({tool, "lint", table.string(), "--check", "spelling", "--target-language", "en"});
            if (seconds < 0) {
                state.SkipWithError("kavrinstr failed");
                break;
            }
            state.SetIterationTime(seconds);
        }
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace kavrin::bench
