/*
 * Finds strings whose originals have the same text but whose translations differ.
 * FindInconsistencies groups the original's strings by text, TranslatedWithText carries each group
 * over to the translated strings matched to it, and CompareTranslations names for each of these a
 * string that is translated otherwise. Translations are compared byte for byte, which works
 * because one table's texts share a code page.
 */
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
    // Everything is measured against the first text. With texts x, y, x, z at 3, 5, 8 and 9,
    // strings 3 and 8 are reported against 5, and strings 5 and 9 against 3.
    const std::size_t first = group.front();
    const std::string_view firstText = textAt(first);
    const auto otherwise =
        std::find_if(group.begin(), group.end(), [&](std::size_t at) { return textAt(at) != firstText; });
    if (otherwise == group.end())
        return;
    for (const std::size_t at : group)
        found(at, textAt(at) == firstText ? *otherwise : first);
}

std::vector<std::size_t>
TranslatedWithText(std::span<const std::uint32_t> sameText, const std::vector<std::uint32_t>& matchedBy,
                   const std::function<bool(std::uint32_t string, std::uint32_t original)>& translated)
{
    std::vector<std::size_t> group;
    for (const std::uint32_t original : sameText) {
        // sameText holds positions in the original, and matchedBy must have an entry for each of
        // them. The group gets positions in the translation.
        const std::uint32_t string = matchedBy[original];
        if (string != CStringKeys::NO_MATCH && translated(string, original))
            group.push_back(string);
    }
    // The translation may order its strings differently: originals 0 and 1 matched by 7 and 2 give
    // 2, 7. Sorted, the first string of the group is the earliest in the table.
    std::sort(group.begin(), group.end());
    return group;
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
    const std::vector<std::uint32_t> matchedBy = CStringKeys::Invert(matches, original.size());
    const TextGroups groups = GroupByText(original);
    const auto translated = [&](std::uint32_t at, std::uint32_t source) {
        return StateAgainstOriginal(TextOf(table[at]), page, TextOf(original[source]), originalPage)
               == TranslationState::translated;
    };
    std::vector<StringFinding> found;
    const auto textAt = [&](std::size_t at) { return TextOf(table[at]); };
    // A text alone in the original has nothing to be compared with.
    for (std::size_t group = 0; group < groups.Count(); ++group)
        if (groups.Members(group).size() > 1)
            CompareTranslations(TranslatedWithText(groups.Members(group), matchedBy, translated), textAt,
                                [&](std::size_t at, std::size_t other) {
                // The finding is placed at one string but quotes the key and text of the other.
                found.push_back({at, InconsistencyFinding(keys[other], page, TextOf(table[other]))});
            });
    // Findings arrive group by group; the caller gets them in table order.
    std::sort(found.begin(), found.end(),
              [](const StringFinding& a, const StringFinding& b) { return a.position < b.position; });
    return found;
}

} // namespace kavrin
