/*
 * Works with the sequence of identifier pairs and looks pairs up in a table. In the sequence the
 * String Index grows by a fixed step until it reaches the wrap limit; then the Array ID grows and
 * the index starts again. StepsBetween and PairsFrom count along it by arithmetic, without walking
 * it. The other functions scan the table, and the search for duplicates sorts its pairs first.
 */
#include "Identifiers.h"

#include "RadixSort.h"
#include "StringTable.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kavrin {

namespace {

// String Indexes 36, 68, ... 65508 after a wrap: 2047 of them per Array ID.
constexpr std::size_t pairsPerWrappedArrayId = (STRING_INDEX_WRAP - 1 - FIRST_STRING_INDEX) / STRING_INDEX_STEP + 2;

// How many pairs the run from `from` holds before its Array ID grows.
std::size_t PairsBeforeWrap(std::uint16_t stringIndex)
{
    // An index at or past the limit is the last one of its Array ID.
    if (stringIndex >= STRING_INDEX_WRAP)
        return 1;
    // The 2 adds the starting pair and the one that first reaches the limit: 36 gives 2047 pairs,
    // 68 gives 2046.
    return (STRING_INDEX_WRAP - 1 - stringIndex) / STRING_INDEX_STEP + 2;
}

// With the Array ID in the high half, numeric order is the order of Array ID, then String Index: 2
// and 36 give 0x20024.
std::uint32_t Key(Identifier id) { return (std::uint32_t{id.nArrayId} << 16) | id.nStringIndex; }

} // namespace

std::string DescribeIdentifier(Identifier id)
{
    return "Array ID " + std::to_string(id.nArrayId) + ", String Index " + std::to_string(id.nStringIndex);
}

// Counts forward only: equal pairs are 0 steps apart, and a pair the sequence from the first does
// not reach gives nullopt.
std::optional<std::size_t> StepsBetween(Identifier from, Identifier to)
{
    if (to.nArrayId == from.nArrayId) {
        if (to.nStringIndex < from.nStringIndex || (to.nStringIndex - from.nStringIndex) % STRING_INDEX_STEP != 0)
            return std::nullopt;
        const std::size_t steps = (to.nStringIndex - from.nStringIndex) / STRING_INDEX_STEP;
        if (steps >= PairsBeforeWrap(from.nStringIndex))
            return std::nullopt;
        return steps;
    }
    if (to.nArrayId < from.nArrayId || (to.nArrayId - from.nArrayId) % ARRAY_ID_STEP != 0)
        return std::nullopt;
    // After a wrap the index starts afresh, so the target must lie on the grid of the first index,
    // whatever index the run began with.
    if (to.nStringIndex < FIRST_STRING_INDEX || (to.nStringIndex - FIRST_STRING_INDEX) % STRING_INDEX_STEP != 0)
        return std::nullopt;
    const std::size_t within = (to.nStringIndex - FIRST_STRING_INDEX) / STRING_INDEX_STEP;
    if (within >= pairsPerWrappedArrayId)
        return std::nullopt;
    const std::size_t wraps = (to.nArrayId - from.nArrayId) / ARRAY_ID_STEP;
    // The rest of the first Array ID, the full ones between, and the place in the last. From index
    // 36 to 68 in the next Array ID that is 2047 + 0 + 1 = 2048.
    return PairsBeforeWrap(from.nStringIndex) + (wraps - 1) * pairsPerWrappedArrayId + within;
}

std::size_t PairsFrom(Identifier from)
{
    // The Array ID has 16 bits, so the sequence ends at 0xFFFF; the count includes the starting
    // pair.
    const std::size_t wraps = (0xFFFF - from.nArrayId) / ARRAY_ID_STEP;
    return PairsBeforeWrap(from.nStringIndex) + wraps * pairsPerWrappedArrayId;
}

std::optional<std::size_t> FindGroupStart(const CStringTable& table)
{
    for (std::size_t i = 0; i < table.Count(); ++i)
        if (table[i].nArrayId == GROUP_ARRAY_ID)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> FindGroupEnd(const CStringTable& table, std::size_t start)
{
    if (start >= table.Count() || table[start].nArrayId != GROUP_ARRAY_ID)
        return std::nullopt;
    std::size_t end = start;
    // Only the unbroken run counts: a group string further on, behind another string, is not part
    // of it.
    while (end + 1 < table.Count() && table[end + 1].nArrayId == GROUP_ARRAY_ID)
        ++end;
    return end;
}

std::optional<Identifier> ExpectedAddedIdentifier(const CStringTable& table, std::size_t position)
{
    // Looks back from the string before position, so the one at position has no say, and position
    // 0 skips the loop. Position may be at most the table's count.
    for (std::size_t i = position; i-- > 0;)
        if (!IsGameString(table[i]))
            return NextIdentifier(IdentifierOf(table[i]));
    return FIRST_ADDED_IDENTIFIER;
}

std::optional<std::size_t> FindIdentifier(const CStringTable& table, Identifier id)
{
    for (std::size_t i = 0; i < table.Count(); ++i)
        if (IdentifierOf(table[i]) == id)
            return i;
    return std::nullopt;
}

std::vector<std::size_t> FindAddedOutOfSequence(const CStringTable& table)
{
    std::vector<std::size_t> positions;
    std::optional<Identifier> expected = FIRST_ADDED_IDENTIFIER;
    for (std::size_t i = 0; i < table.Count(); ++i) {
        const StringRecord& record = table[i];
        if (IsGameString(record))
            continue;
        if (IdentifierOf(record) != expected)
            positions.push_back(i);
        // Goes on from the pair found, not the one expected, so a gap flags one string. After 68
        // come 132 and 164: 132 is flagged, as 100 was expected, and 164 follows it.
        expected = NextIdentifier(IdentifierOf(record));
    }
    return positions;
}

namespace {

// The positions of the table with their pairs, sorted by pair, positions in
// table order within a pair.
std::vector<std::uint64_t> PositionsByPair(const CStringTable& table)
{
    const std::vector<StringRecord>& records = table.Records();
    std::vector<std::uint64_t> keyed(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        keyed[i] = std::uint64_t{Key(IdentifierOf(records[i]))} << 32 | i;
    SortByHighHalf(keyed);
    return keyed;
}

} // namespace

std::vector<DuplicatePair> FindDuplicatePairs(const CStringTable& table)
{
    const std::vector<std::uint64_t> order = PositionsByPair(table);
    const auto pairOf = [&](std::size_t i) { return static_cast<std::uint32_t>(order[i] >> 32); };
    const auto positionOf = [&](std::size_t i) { return static_cast<std::size_t>(order[i] & 0xFFFFFFFF); };
    std::vector<DuplicatePair> duplicates;
    // Equal pairs now stand side by side, so each run from i up to j is one pair, and a run longer
    // than one is a duplicate.
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i + 1;
        while (j < order.size() && pairOf(j) == pairOf(i))
            ++j;
        if (j - i > 1) {
            DuplicatePair& d = duplicates.emplace_back();
            d.id = IdentifierOf(table[positionOf(i)]);
            for (std::size_t k = i; k < j; ++k)
                d.positions.push_back(positionOf(k));
        }
        i = j;
    }
    // The runs came in order of their pairs; the result is ordered by where each first stands in
    // the table. No two share a position, so there are no ties.
    std::sort(duplicates.begin(), duplicates.end(),
              [](const DuplicatePair& a, const DuplicatePair& b) { return a.positions.front() < b.positions.front(); });
    return duplicates;
}

} // namespace kavrin
