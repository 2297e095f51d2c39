#pragma once

#include "StringRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

class CStringTable;

// Every string is keyed by its Array ID and String Index. Strings of the
// game's own file have Array IDs up to LAST_GAME_ARRAY_ID; strings the editor
// adds are numbered along one sequence that starts just above that line, at
// (FIRST_ADDED_ARRAY_ID, FIRST_STRING_INDEX), and goes on by NextIdentifier.

inline constexpr std::uint16_t LAST_GAME_ARRAY_ID = 0xE900;
inline constexpr std::uint16_t FIRST_ADDED_ARRAY_ID = 0xE901;
inline constexpr std::uint16_t FIRST_STRING_INDEX = 36;
inline constexpr std::uint16_t STRING_INDEX_STEP = 32;
inline constexpr std::uint16_t STRING_INDEX_WRAP = 65500;
inline constexpr std::uint16_t ARRAY_ID_STEP = 512;
inline constexpr std::uint16_t GROUP_ARRAY_ID = 0x2400;
// Nothing is added to a table that holds this many records or more.
inline constexpr std::size_t MAX_STRINGS = 29990;

struct Identifier {
    std::uint16_t nArrayId = 0;
    std::uint16_t nStringIndex = 0;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

inline constexpr Identifier FIRST_ADDED_IDENTIFIER{FIRST_ADDED_ARRAY_ID, FIRST_STRING_INDEX};

// "Array ID 59649, String Index 36": a pair as messages and reports name it.
[[nodiscard]] std::string DescribeIdentifier(Identifier id);

[[nodiscard]] inline Identifier IdentifierOf(const StringRecord& record)
{
    return {record.nArrayId, record.nStringIndex};
}

[[nodiscard]] inline bool IsGameArrayId(std::uint16_t arrayId) { return arrayId <= LAST_GAME_ARRAY_ID; }
// A string of the game's own file: it may be changed but never removed, and
// nothing may be inserted before it.
[[nodiscard]] inline bool IsGameString(const StringRecord& record) { return IsGameArrayId(record.nArrayId); }

// The successor of any pair: the String Index grows by 32, or, from 65500 on,
// wraps to 36 while the Array ID grows by 512. None when that Array ID would
// not fit in 16 bits (after (0xFF01, 65508) along the sequence).
// Inline: renumbering takes it once for every added string of the table.
[[nodiscard]] inline std::optional<Identifier> NextIdentifier(std::uint16_t arrayId, std::uint16_t stringIndex)
{
    if (stringIndex < STRING_INDEX_WRAP)
        return Identifier{arrayId, static_cast<std::uint16_t>(stringIndex + STRING_INDEX_STEP)};
    if (arrayId > 0xFFFF - ARRAY_ID_STEP)
        return std::nullopt;
    return Identifier{static_cast<std::uint16_t>(arrayId + ARRAY_ID_STEP), FIRST_STRING_INDEX};
}
[[nodiscard]] inline std::optional<Identifier> NextIdentifier(Identifier id)
{
    return NextIdentifier(id.nArrayId, id.nStringIndex);
}

// How many successor steps lead from `from` to `to` (0 when they are equal),
// or none when `to` is never reached. Constant time.
[[nodiscard]] std::optional<std::size_t> StepsBetween(Identifier from, Identifier to);

// How many pairs the run that starts at `from` holds, `from` included, before
// the successor would leave 16 bits.
[[nodiscard]] std::size_t PairsFrom(Identifier from);

// The index of the first record whose Array ID is GROUP_ARRAY_ID, or none.
[[nodiscard]] std::optional<std::size_t> FindGroupStart(const CStringTable& table);
// The index of the last record of the unbroken run of GROUP_ARRAY_ID records
// that begins at start; none when start is not such a record.
[[nodiscard]] std::optional<std::size_t> FindGroupEnd(const CStringTable& table, std::size_t start);

// The pair an added string at `position` carries in sequence: the successor
// of the last added string before it, or the start of the sequence when none
// stands before it; none when the sequence has ended there.
[[nodiscard]] std::optional<Identifier> ExpectedAddedIdentifier(const CStringTable& table, std::size_t position);

// The index of the first record that holds id, or none.
[[nodiscard]] std::optional<std::size_t> FindIdentifier(const CStringTable& table, Identifier id);

// The positions of the added strings whose pair is not the successor of the
// added string before them in the table (or, for the first added string, not
// the start of the sequence), in table order.
[[nodiscard]] std::vector<std::size_t> FindAddedOutOfSequence(const CStringTable& table);

// Every pair that more than one record holds, with the positions of those
// records in table order; the groups are in the order of their first record.
struct DuplicatePair {
    Identifier id;
    std::vector<std::size_t> positions;
};
[[nodiscard]] std::vector<DuplicatePair> FindDuplicatePairs(const CStringTable& table);

} // namespace kavrin
