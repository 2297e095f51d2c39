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
        if (!text.empty() && !original.empty()
            && StateAgainstOriginal(text, files.page, original, files.originalPage) == TranslationState::translated)
            units.push_back({exchange::ExchangeTextFromRecord(files.originalPage, original),
                             exchange::ExchangeTextFromRecord(files.page, text),
                             {path, FormatKey(keys[at])}});
        return true;
    });
    return units;
}

PretranslationPlan PlanPretranslation(CTranslationMemory& memory, const TranslationPair& files,
                                      const LanguagePair& languages, int minScore, const Progress& progress)
{
    PretranslationPlan plan;
    const CStringKeys keys(files.translation);
    std::vector<MemoryMatch> matches;
    std::size_t seen = 0;
    EachMatched(files, keys, [&](std::size_t at, std::size_t originalAt) {
        if (progress && ++seen % PROGRESS_EVERY == 0
            && !progress(static_cast<double>(at) / static_cast<double>(files.translation.size()))) {
            plan.result = {MemoryResult::Kind::cancelled, {}};
            return false;
        }
        const std::string_view text = TextOf(files.translation[at]);
        const std::string_view original = TextOf(files.original[originalAt]);
        if (StateAgainstOriginal(text, files.page, original, files.originalPage) != TranslationState::untranslated)
            return true;
        matches.clear();
        plan.result = memory.Lookup(exchange::ExchangeTextFromRecord(files.originalPage, original), languages,
                                    minScore, LOOKUP_LIMIT, matches, CTranslationMemory::Origins::without);
        if (!plan.result.ok())
            return false;
        if (matches.empty())
            return true;
        const MemoryMatch& best = matches.front();
        std::set<std::string_view> targets;
        for (const MemoryMatch& match : matches)
            if (match.unit.source == best.unit.source)
                targets.insert(match.unit.target);
        EncodeResult encoded = exchange::RecordTextFromExchange(files.page, best.unit.target);
        const std::string key = FormatKey(keys[at]);
        if (!encoded.ok()) {
            plan.refused.push_back(key + ": " + encoded.error);
            return true;
        }
        const bool several = targets.size() > 1;
        plan.several += several ? 1 : 0;
        plan.edits.push_back({at, std::move(encoded.bytes)});
        plan.strings.push_back({at, key, best.score, best.unit.target, several});
        return true;
    });
    if (!plan.result.ok()) {
        plan.edits.clear();
        plan.strings.clear();
        plan.several = 0;
    }
    return plan;
}

} // namespace kavrin::memory
