/*
 * Times spell checking and glossary matching on generated input, so that runs repeat the same
 * work. Two benchmarks call the speller and the term matcher in this process on short texts; the
 * third runs the command-line tool's lint on a saved table and is registered only when a path to
 * the tool is given.
 */
#include "SpellingBench.h"

#include "ExchangeBench.h"
#include "Glossary.h"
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
        // The first match wins: after word 6 comes " 25 ", after 10 " %d ", after 16 a line break,
        // and after 76, which fits both the 11 and the 7, " %d ".
        text += i % 17 == 16 ? u"\n" : i % 11 == 10 ? u" %d " : i % 7 == 6 ? u" 25 " : u" ";
    }
    // The loop ends at 3,000 characters or more, so this only cuts, perhaps inside a word, and the
    // full stop makes it exactly 3,000.
    text.resize(2999);
    return text + u".";
}

// A glossary of count generated terms, one to three words each, and a
// 300-character text that holds some of them among other words.
std::vector<GlossaryTerm> GeneratedTerms(std::size_t count)
{
    static const char* const syllables[] = {"ka", "vor", "lin", "thu", "mer", "os", "dra", "gen", "sil", "ur"};
    std::vector<GlossaryTerm> terms;
    for (std::size_t i = 0; i < count; ++i) {
        std::string source;
        for (std::size_t n = i, words = 1 + i % 3; words > 0; --words) {
            if (!source.empty())
                source.push_back(' ');
            // Each word spells three decimal digits of n, lowest first, and the next starts from
            // what is left times 7 plus 3. So i = 1 gives two words: 1, 0, 0 is "vorkaka", then n
            // = 3 is "thukaka". One-word terms repeat after 3,000: i = 0 and i = 3000 are both
            // "kakaka".
            for (int k = 0; k < 3; ++k, n /= 10)
                source += syllables[n % 10];
            n = n * 7 + 3;
        }
        terms.push_back({source, std::to_string(i), ""});
    }
    return terms;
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
            // A new speller each round, so nothing kept from an earlier check can shorten this
            // one; opening and closing it are left out of the time.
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

    benchmark::RegisterBenchmark("terms", [](benchmark::State& state) {
        const std::vector<GlossaryTerm> terms = GeneratedTerms(10000);
        const CTermMatcher matcher(terms);
        std::u16string text;
        for (std::size_t i = 0; text.size() < 300; i += 997) {
            // The step 997 is odd, so the phrase and a term take turns, the phrase first. The
            // choice yields a temporary string, which the reference keeps alive to the end of the
            // loop body.
            const std::string& word = i % 2 ? terms[i % terms.size()].source : std::string("the old gate of");
            // Widens char by char to UTF-16, which is right only for ASCII, as these words are.
            text.append(word.begin(), word.end());
            text.append(u", ");
        }
        text.resize(300);
        for (auto _ : state)
            benchmark::DoNotOptimize(matcher.Find(text));
    })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    if (kavrinstr.empty())
        return;
    const std::string tool = kavrinstr.string();
    const std::filesystem::path table = workDir / "spelling.str";
    benchmark::RegisterBenchmark("lint_spelling_30k", [=](benchmark::State& state) {
        // An existing file is used as it stands; a missing one is made here, before SecondsToRun
        // starts its clock.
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
