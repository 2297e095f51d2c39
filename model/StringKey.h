#pragma once

#include "Identifiers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

class CStringTable;

// The key of a string outside the editor (a translation file, a filter): its
// pair as the command-line tool writes a position, "@59649:36", in decimal.
// A loaded file can hold a pair more than once; its N-th string with that
// pair (counted from 1 in table order) is "@59649:36#N" for N of 2 or more,
// so that every string of a table has a key of its own.
struct StringKey {
    Identifier pair;
    std::uint32_t occurrence = 1;
    friend bool operator==(const StringKey&, const StringKey&) = default;
};

[[nodiscard]] std::string FormatKey(const StringKey& key);
// The same appended to out.
void AppendKey(std::string& out, const StringKey& key);
// "@A:S" or "@A:S#N", read as every pair a user types is (ParsePairQuery:
// decimal, or hexadecimal after 0x); none for anything else ("#1" is the
// same as no number).
[[nodiscard]] std::optional<StringKey> ParseKey(std::string_view text);

// The key of every string of a table, and the string of each key: the one
// index every path that matches strings by key goes through. Flat: the
// strings' pairs sorted, each with its position, so that the holders of a
// pair stand side by side in table order and the N-th of them is the N-th
// string with that pair. Two arrays of the table's length, no node per
// string; built in one pass when the table's pairs ascend, as a game file's
// mostly do.
class CStringKeys {
public:
    // What the index answers: the string of a key (Find, MatchIn) and also
    // the key of each string (operator[]), or the string of a key only,
    // which needs half the memory (an original matched against).
    enum class Answers { both, stringOfKey };
    explicit CStringKeys(const CStringTable& table, Answers answers = Answers::both);

    [[nodiscard]] std::size_t size() const { return m_byPair.size(); }
    // Only where the index answers both.
    [[nodiscard]] const StringKey& operator[](std::size_t index) const { return m_keys[index]; }
    // The index of the string with this key, or none.
    [[nodiscard]] std::optional<std::size_t> Find(const StringKey& key) const;
    // For each string of this index, in table order, the index of the
    // string with the same key in other, or NO_MATCH: both indexes walked
    // side by side once, so that two tables of a million strings are matched
    // in a few milliseconds.
    static constexpr std::uint32_t NO_MATCH = UINT32_MAX;
    [[nodiscard]] std::vector<std::uint32_t> MatchIn(const CStringKeys& other) const;
    // MatchIn's answer the other way round: for each of the other index's
    // otherSize strings, the string here with its key, or NO_MATCH.
    [[nodiscard]] static std::vector<std::uint32_t> Invert(const std::vector<std::uint32_t>& matches,
                                                           std::size_t otherSize);

private:
    std::vector<StringKey> m_keys;      // by position
    std::vector<std::uint64_t> m_byPair; // the pair in the high 32 bits, the position in the low, ascending
};

} // namespace kavrin
