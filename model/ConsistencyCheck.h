#pragma once

#include "CodePage.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TranslationChecks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kavrin {

// A finding of a check that looks at the whole file, at the string it flags.
struct StringFinding {
    std::size_t position = 0;
    Finding finding;
};

// The heart of the consistency check, for one group of translated strings
// with one original text (their positions, ascending; textAt their texts):
// when they are not all translated alike, found(at, other) for each of them,
// other the first string translated otherwise: the group's first string, or
// for the strings translated as that one, the first that is not.
void CompareTranslations(const std::vector<std::size_t>& group,
                         const std::function<std::string_view(std::size_t)>& textAt,
                         const std::function<void(std::size_t at, std::size_t other)>& found);
// The strings, ascending, matched to the original's strings of one text
// (sameText; matchedBy[i] is the string matched to the original's string i,
// or NO_MATCH) that are translated: translated(string, original) tells. The
// group CompareTranslations is given.
[[nodiscard]] std::vector<std::size_t>
TranslatedWithText(std::span<const std::uint32_t> sameText, const std::vector<std::uint32_t>& matchedBy,
                   const std::function<bool(std::uint32_t string, std::uint32_t original)>& translated);
// What the check says of a string translated otherwise than other (its key
// and its text, in page).
[[nodiscard]] Finding InconsistencyFinding(const StringKey& other, CodePage page, std::string_view otherText);

// The consistency check: each translated string (its text differs from its
// original's) whose original text another translated string shares, with
// another translation. matches[i] is the original's string with the key of
// string i (CStringKeys::MatchIn), or NO_MATCH. The message names the first
// string translated otherwise: `the same original is translated otherwise at
// @16:362: "Aufmachen"`. By position, ascending.
[[nodiscard]] std::vector<StringFinding> FindInconsistencies(const CStringTable& table, CodePage page,
                                                             const CStringKeys& keys, const CStringTable& original,
                                                             CodePage originalPage,
                                                             const std::vector<std::uint32_t>& matches);

} // namespace kavrin
