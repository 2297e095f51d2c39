#include "ConsistencyCheck.h"

#include "RecordText.h"
#include "TextGroups.h"
#include "TranslationState.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace kavrin {

void CompareTranslations(const std::vector<std::size_t>& group,
                         const std::function<std::string_view(std::size_t)>& textAt,
                         const std::function<void(std::size_t at, std::size_t other)>& found)
{
    // One pass over the group, however many share a text.
    if (group.empty())
        return;
    const std::size_t first = group.front();
    const std::string_view firstText = textAt(first);
    const auto otherwise =
        std::find_if(group.begin(), group.end(), [&](std::size_t at) { return textAt(at) != firstText; });
    if (otherwise == group.end())
        return;
    for (const std::size_t at : group)
        found(at, textAt(at) == firstText ? *otherwise : first);
}

Finding InconsistencyFinding(const StringKey& other, CodePage page, std::string_view otherText)
{
    return {Check::consistency, "the same original is translated otherwise at " + FormatKey(other) + ": \""
                                    + RecordTextToUtf8(page, otherText) + "\""};
}

std::vector<StringFinding> FindInconsistencies(const CStringTable& table, CodePage page, const CStringKeys& keys,
                                               const CStringTable& original, CodePage originalPage,
                                               const std::vector<std::uint32_t>& matches)
{
    // The translated strings of each original text, in table order. The
    // original's texts are all in one code page: the same bytes are the
    // same text.
    std::vector<std::uint32_t> matchedBy(original.size(), CStringKeys::NO_MATCH);
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (matches[i] != CStringKeys::NO_MATCH)
            matchedBy[matches[i]] = static_cast<std::uint32_t>(i);
    const TextGroups groups = GroupByText(original);
    const auto translatedOf = [&](std::span<const std::uint32_t> sameText) {
        std::vector<std::size_t> positions;
        for (const std::uint32_t source : sameText) {
            const std::uint32_t at = matchedBy[source];
            if (at != CStringKeys::NO_MATCH
                && StateAgainstOriginal(TextOf(table[at]), page, TextOf(original[source]), originalPage)
                       == TranslationState::translated)
                positions.push_back(at);
        }
        std::sort(positions.begin(), positions.end());
        return positions;
    };
    std::vector<StringFinding> found;
    const auto textAt = [&](std::size_t at) { return TextOf(table[at]); };
    // A text alone in the original has nothing to be compared with.
    for (std::size_t group = 0; group < groups.Count(); ++group)
        if (groups.Members(group).size() > 1)
            CompareTranslations(translatedOf(groups.Members(group)), textAt, [&](std::size_t at, std::size_t other) {
                found.push_back({at, InconsistencyFinding(keys[other], page, TextOf(table[other]))});
            });
    std::sort(found.begin(), found.end(),
              [](const StringFinding& a, const StringFinding& b) { return a.position < b.position; });
    return found;
}

} // namespace kavrin
