#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrin::memory {

// How far apart two texts are, in characters (code points): the fewest
// insertions, deletions and substitutions that make one the other.
[[nodiscard]] std::size_t EditDistance(std::u32string_view a, std::u32string_view b);

// The same, or more than limit (any value above it) once the distance is
// known to exceed limit: a band of 2 × limit + 1 cells a row, so that a
// candidate far from the text costs little.
[[nodiscard]] std::size_t EditDistanceUpTo(std::u32string_view a, std::u32string_view b, std::size_t limit);

// The score of a stored text for a text: 100 × (1 − distance ÷ the longer
// text's length), rounded down; 100 for the same text (two empty texts too).
[[nodiscard]] int ScoreOf(std::size_t distance, std::size_t lengthA, std::size_t lengthB);
[[nodiscard]] int MatchScore(std::u32string_view a, std::u32string_view b);

// The largest distance that still scores at least minScore against a text
// when the longer of the two has longer characters.
[[nodiscard]] std::size_t MaxDistanceFor(int minScore, std::size_t longer);

// The runs of stored's characters (first, end) that an alignment of the
// fewest edits does not match with text's: what a suggestion marks as
// differing from the text it was looked up for.
[[nodiscard]] std::vector<std::pair<std::size_t, std::size_t>> DifferingRuns(std::u32string_view stored,
                                                                             std::u32string_view text);

// UTF-8 as characters; a byte that is not UTF-8 counts as one character.
[[nodiscard]] std::u32string CharactersOf(std::string_view utf8);

} // namespace kavrin::memory
