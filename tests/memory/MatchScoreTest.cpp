/*
 * Checks the edit distance between two texts and the score from 0 to 100 made of it. Pairs counted
 * by hand fix the plain distance and the score; the plain distance then serves as the reference
 * for the one that stops at a limit. The last tests check which parts of a text are marked as
 * different, and the turning of a minimum score back into a largest distance.
 */
#include "MatchScore.h"

#include <gtest/gtest.h>

#include <random>

namespace kavrin::memory {
namespace {

struct ScoreCase {
    const char* name;
    std::string a;
    std::string b;
    std::size_t distance;
    int score;
};

class MatchScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// Distances counted by hand; the score is 100 × (1 − d ÷ the longer length), rounded down.
const ScoreCase SCORE_CASES[] = {
    {"same", "Press %s to continue", "Press %s to continue", 0, 100},
    {"both_empty", "", "", 0, 100},
    {"one_empty", "", "abc", 3, 0},
    {"kitten", "kitten", "sitting", 3, 57},
    {"one_more_character", "Press %s to continue", "Press %s to continue.", 1, 95},
    {"one_of_ten_changed", "abcdefghij", "abcdefghiX", 1, 90},
    {"letters_not_bytes", "Größe", "Grösse", 2, 66},
    {"one_of_two_hundred_never_exact", std::string(200, 'a'), std::string(199, 'a') + "b", 1, 99},
    {"line_breaks_count_once", "Line one\nLine two", "Line one\nLine 2", 3, 82},
};

TEST_P(MatchScoreTest, DistanceAndScore)
{
    const ScoreCase& c = GetParam();
    // Texts are compared as whole characters, not UTF-8 bytes. "Größe" has 5 and "Grösse" 6; the
    // distance is 2, and 100 × 4 ÷ 6 gives 66.
    const std::u32string a = CharactersOf(c.a);
    const std::u32string b = CharactersOf(c.b);
    EXPECT_EQ(EditDistance(a, b), c.distance);
    EXPECT_EQ(EditDistance(b, a), c.distance);
    EXPECT_EQ(MatchScore(a, b), c.score);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchScoreTest, ::testing::ValuesIn(SCORE_CASES),
                         [](const auto& row) { return std::string(row.param.name); });

// The banded distance is the full one wherever that is within the limit,
// and above the limit wherever it is not.
TEST(EditDistanceUpTo, AgreesWithTheFullTable)
{
    // A fixed seed gives the same texts on every run. Just four letters make chance matches
    // common, and lengths from 0 take in empty texts.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 30), letter('a', 'd'), limit(0, 12);
    for (int round = 0; round < 2000; ++round) {
        std::u32string a, b;
        for (int n = length(random); n > 0; --n)
            a += static_cast<char32_t>(letter(random));
        for (int n = length(random); n > 0; --n)
            b += static_cast<char32_t>(letter(random));
        const std::size_t full = EditDistance(a, b);
        const std::size_t bound = static_cast<std::size_t>(limit(random));
        const std::size_t banded = EditDistanceUpTo(a, b, bound);
        if (full <= bound) {
            ASSERT_EQ(banded, full) << round;
        } else {
            // Past the limit the exact value is left open; it just has to be larger than the
            // limit.
            ASSERT_GT(banded, bound) << round;
        }
    }
}

TEST(DifferingRuns, MarkWhatTheStoredTextHasOtherwise)
{
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    // Runs are half-open ranges of characters in the first text. Both words share "c" and "n", so
    // "a" at 13 and "cel" from 15 to 17 are marked. Characters that just the second text has give
    // no run.
    EXPECT_EQ(DifferingRuns(U"Press %s to cancel", U"Press %s to continue"), (Runs{{13, 14}, {15, 18}}));
    EXPECT_EQ(DifferingRuns(U"Press %s to continue.", U"Press %s to continue"), (Runs{{20, 21}}));
    EXPECT_EQ(DifferingRuns(U"same", U"same"), Runs{});
    EXPECT_EQ(DifferingRuns(U"abc", U""), (Runs{{0, 3}}));
    EXPECT_EQ(DifferingRuns(U"", U"abc"), Runs{});
}

TEST(MaxDistanceFor, IsTheLargestDistanceThatStillScores)
{
    for (const int minScore : {70, 85, 99, 100})
        for (std::size_t longer = 1; longer <= 300; ++longer) {
            // For example, a minimum of 70 with 20 characters allows a distance of 6, which scores
            // 70, while 7 scores 65.
            const std::size_t d = MaxDistanceFor(minScore, longer);
            ASSERT_GE(ScoreOf(d, longer, longer), minScore) << longer;
            if (d + 1 <= longer) {
                ASSERT_LT(ScoreOf(d + 1, longer, longer), minScore) << longer;
            }
        }
}

} // namespace
} // namespace kavrin::memory
