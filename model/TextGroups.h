#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kavrin {

class CStringTable;

// The strings of a table grouped by their text (the same bytes, the same
// text): each group's members ascending, one group after another; a string
// with an empty text is in none. What the consistency check compares the
// translations of.
struct TextGroups {
    static constexpr std::uint32_t NO_GROUP = UINT32_MAX;
    std::vector<std::uint32_t> groupOf; // each string's group, or NO_GROUP
    std::vector<std::uint32_t> start;   // group g's members are start[g] .. start[g + 1]
    std::vector<std::uint32_t> members;

    [[nodiscard]] std::size_t Count() const { return start.empty() ? 0 : start.size() - 1; }
    [[nodiscard]] std::span<const std::uint32_t> Members(std::size_t group) const
    {
        return std::span<const std::uint32_t>(members).subspan(start[group], start[group + 1] - start[group]);
    }
    // The strings with the text of the one at (itself among them); none for
    // an empty text.
    [[nodiscard]] std::span<const std::uint32_t> SameText(std::size_t at) const
    {
        return groupOf[at] == NO_GROUP ? std::span<const std::uint32_t>() : Members(groupOf[at]);
    }
};

// The strings sorted by a hash of their text, in table order within a hash,
// and each run of one hash split by text: a few passes over a million
// strings, hashing and comparing shared out among threads, where a hash
// map's node for each text took several times as long.
[[nodiscard]] TextGroups GroupByText(const CStringTable& table);

} // namespace kavrin
