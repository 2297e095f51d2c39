#pragma once

#include "Identifiers.h"
#include "StringRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

class CStringTable;

// A number as users type one: decimal, or hexadecimal after 0x; none when the
// text is not such a number or does not fit.
[[nodiscard]] std::optional<std::uint16_t> ParseNumber16(std::string_view text);
[[nodiscard]] std::optional<std::size_t> ParseIndex(std::string_view text);

// An identifier pair as users name one: "@59649:36" or "@0xE901:36" for the
// first string that holds the pair, "@59649:36#2" for the second, or
// "@0xE901" for every string with that Array ID.
struct PairQuery {
    std::uint16_t nArrayId = 0;
    std::optional<std::uint16_t> nStringIndex; // none: any String Index
    std::optional<std::size_t> nOccurrence;     // #N, counted from 1; none: not given

    [[nodiscard]] bool Matches(const StringRecord& record) const
    {
        return record.nArrayId == nArrayId && (!nStringIndex || record.nStringIndex == *nStringIndex);
    }
};

// True when text starts as a pair does ("@"), so that a reader can tell a
// malformed pair from a text to look for.
[[nodiscard]] inline bool LooksLikePair(std::string_view text) { return !text.empty() && text.front() == '@'; }

// The query the text names, or none when it is not one of the forms above.
[[nodiscard]] std::optional<PairQuery> ParsePairQuery(std::string_view text);

// "Array ID 59649 and String Index 36", "Array ID 59649 and String Index 36
// (#2)", "Array ID 59649": what a message says the query looked for.
[[nodiscard]] std::string DescribePairQuery(const PairQuery& query);

// How users are told what a pair looks like.
inline constexpr std::string_view PAIR_FORMS = "@ARRAYID:STRINGINDEX, for example @59649:36, @0xE901:36 or @59649:36#2";

// The position of the N-th string the query matches (N its occurrence, the
// first when none is given), or none.
[[nodiscard]] std::optional<std::size_t> FindPair(const CStringTable& table, const PairQuery& query);

} // namespace kavrin
