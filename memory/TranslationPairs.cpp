/*
 * Turns a string file and its original into units for a translation memory, and plans from such a
 * memory the edits that fill strings still untranslated. Both directions pair strings by key and
 * let StateAgainstOriginal decide which pairs count. Planning runs in a fixed order:
 * UntranslatedStrings reads the tables, LookUpTranslations asks the memory without touching them,
 * and MakeEdits encodes the answers. Positions taken in the first step end up in the edits, so
 * they fit only a table whose strings have not moved since.
 */
#include "TranslationPairs.h"

#include "ExchangeText.h"
#include "TranslationState.h"

#include <set>

namespace kavrin::memory {

namespace {

// Calls each(position, its original's position) for every string of the
// translation that the original holds.
template <typename Each> void EachMatched(const TranslationPair& files, const CStringKeys& keys, Each each)
{
    const CStringKeys originalKeys(files.original, CStringKeys::Answers::stringOfKey);
    const std::vector<std::uint32_t> matches = keys.MatchIn(originalKeys);
    // Goes in the translation's order, so whatever a caller collects is ascending by position. A
    // callback that returns false ends the walk.
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (matches[i] != CStringKeys::NO_MATCH && !each(i, matches[i]))
            return;
}

constexpr std::size_t PROGRESS_EVERY = 256;
// Enough of a source's translations to tell whether it has several.
constexpr std::size_t LOOKUP_LIMIT = 16;

} // namespace

std::vector<UnitToAdd> UnitsOfTranslation(const TranslationPair& files, const std::string& path)
{
    std::vector<UnitToAdd> units;
    const CStringKeys keys(files.translation);
    EachMatched(files, keys, [&](std::size_t at, std::size_t originalAt) {
        const std::string_view text = TextOf(files.translation[at]);
        const std::string_view original = TextOf(files.original[originalAt]);
        // The two files may be in different code pages, so each text is converted with its own
        // page, and the state check takes both.
        if (!text.empty() && !original.empty()
            && StateAgainstOriginal(text, files.page, original, files.originalPage) == TranslationState::translated)
            units.push_back({exchange::ExchangeTextFromRecord(files.originalPage, original),
                             exchange::ExchangeTextFromRecord(files.page, text),
                             {path, FormatKey(keys[at])}});
        return true;
    });
    return units;
}

std::vector<UntranslatedString> UntranslatedStrings(const TranslationPair& files)
{
    std::vector<UntranslatedString> strings;
    const CStringKeys keys(files.translation);
    EachMatched(files, keys, [&](std::size_t at, std::size_t originalAt) {
        const std::string_view text = TextOf(files.translation[at]);
        const std::string_view original = TextOf(files.original[originalAt]);
        if (StateAgainstOriginal(text, files.page, original, files.originalPage) == TranslationState::untranslated)
            strings.push_back({at, FormatKey(keys[at]), exchange::ExchangeTextFromRecord(files.originalPage, original)});
        return true;
    });
    return strings;
}

PretranslationPlan LookUpTranslations(CTranslationMemory& memory, const std::vector<UntranslatedString>& strings,
                                      const LanguagePair& languages, int minScore, const Progress& progress)
{
    PretranslationPlan plan;
    std::vector<MemoryMatch> matches;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Asked at strings 0, 256, 512 and so on: of 1000 strings it hears 0, 0.256, 0.512 and
        // 0.768, never 1. The first call comes before any lookup.
        if (progress && i % PROGRESS_EVERY == 0
            && !progress(static_cast<double>(i) / static_cast<double>(strings.size()))) {
            plan.result = {MemoryResult::Kind::cancelled, {}};
            break;
        }
        // The vector is reused from string to string; an earlier string's matches must not pass
        // for this one's.
        matches.clear();
        plan.result = memory.Lookup(strings[i].source, languages, minScore, LOOKUP_LIMIT, matches,
                                    CTranslationMemory::Origins::without);
        if (!plan.result.ok())
            break;
        if (matches.empty())
            continue;
        const MemoryMatch& best = matches.front();
        // Counts different translations of the best match's source only: A to x, A to y and B to z
        // give two, A to x and B to z give one. The views point into matches, which must not
        // change while the set is in use.
        std::set<std::string_view> targets;
        for (const MemoryMatch& match : matches)
            if (match.unit.source == best.unit.source)
                targets.insert(match.unit.target);
        plan.strings.push_back({strings[i].position, strings[i].key, best.score, best.unit.target, targets.size() > 1});
    }
    // A failure or a cancel halfway drops what was found so far, so a plan is never partly filled.
    if (!plan.result.ok())
        plan.strings.clear();
    return plan;
}

// Adds to edits, refused and several without clearing them, so it is meant to run once on a plan.
void MakeEdits(PretranslationPlan& plan, CodePage page)
{
    std::vector<Pretranslated> kept;
    for (Pretranslated& string : plan.strings) {
        EncodeResult encoded = exchange::RecordTextFromExchange(page, string.target);
        if (!encoded.ok()) {
            plan.refused.push_back(string.key + ": " + encoded.error);
            continue;
        }
        plan.several += string.several ? 1 : 0;
        plan.edits.push_back({string.position, std::move(encoded.bytes)});
        // Moved last, since the lines above still read the string. Edits and kept grow together:
        // edits[i] belongs to strings[i].
        kept.push_back(std::move(string));
    }
    plan.strings = std::move(kept);
}

PretranslationPlan PlanPretranslation(CTranslationMemory& memory, const TranslationPair& files,
                                      const LanguagePair& languages, int minScore, const Progress& progress)
{
    PretranslationPlan plan = LookUpTranslations(memory, UntranslatedStrings(files), languages, minScore, progress);
    // After a failed lookup there are no strings, so this adds nothing and the result reaches the
    // caller as it is.
    MakeEdits(plan, files.page);
    return plan;
}

} // namespace kavrin::memory
