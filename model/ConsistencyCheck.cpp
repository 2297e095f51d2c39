#include "ConsistencyCheck.h"

#include "RecordText.h"
#include "TranslationState.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace kavrin {

std::vector<StringFinding> FindInconsistencies(const CStringTable& table, CodePage page, const CStringKeys& keys,
                                               const CStringTable& original, CodePage originalPage,
                                               const std::vector<std::uint32_t>& matches)
{
    // The translated strings of each original text, in table order. The
    // original's texts are all in one code page: the same bytes are the
    // same text.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byOriginal;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] == CStringKeys::NO_MATCH)
            continue;
        const std::string_view source = TextOf(original[matches[i]]);
        if (!source.empty() && StateAgainstOriginal(TextOf(table[i]), page, source, originalPage)
                                   == TranslationState::translated)
            byOriginal[source].push_back(i);
    }
    // Each string names the first of its group translated otherwise: the
    // group's first string, or for the strings translated as that one, the
    // first that is not. One pass over each group, however many share a text.
    std::vector<StringFinding> found;
    const auto add = [&](std::size_t at, std::size_t other) {
        found.push_back({at, {Check::consistency, "the same original is translated otherwise at " + FormatKey(keys[other])
                                                      + ": \"" + RecordTextToUtf8(page, TextOf(table[other])) + "\""}});
    };
    for (const auto& [source, positions] : byOriginal) {
        const std::size_t first = positions.front();
        const std::string_view firstText = TextOf(table[first]);
        const auto otherwise = std::find_if(positions.begin(), positions.end(),
                                            [&](std::size_t at) { return TextOf(table[at]) != firstText; });
        if (otherwise == positions.end())
            continue;
        for (const std::size_t at : positions)
            add(at, TextOf(table[at]) == firstText ? *otherwise : first);
    }
    std::sort(found.begin(), found.end(),
              [](const StringFinding& a, const StringFinding& b) { return a.position < b.position; });
    return found;
}

} // namespace kavrin
