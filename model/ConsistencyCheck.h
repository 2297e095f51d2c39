#pragma once

#include "CodePage.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TranslationChecks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrin {

// A finding of a check that looks at the whole file, at the string it flags.
struct StringFinding {
    std::size_t position = 0;
    Finding finding;
};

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
