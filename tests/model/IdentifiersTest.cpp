/*
 * Checks the arithmetic on identifier pairs (array ID and string index) and the searches that use
 * it on a whole table. NextIdentifier is pinned by fixed cases first, and the closed-form counts
 * of PairsFrom and StepsBetween are then compared with walking it step by step. The remaining
 * tests fill a document's table and look for the group run, for added strings out of sequence and
 * for pairs held twice, with results given as zero-based positions.
 */
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace kavrin {
namespace {

using test::FillTable;

struct SuccessorCase {
    // Ends up in the test's name, so it may hold only letters, digits and underscores and must
    // differ from row to row.
    const char* name;
    Identifier from;
    // Empty when the pair has no successor.
    std::optional<Identifier> next;
};

class Successor : public testing::TestWithParam<SuccessorCase> {};

// Both overloads must give the same answer.
TEST_P(Successor, FollowsTheRule)
{
    const SuccessorCase& c = GetParam();
    EXPECT_EQ(NextIdentifier(c.from), c.next);
    EXPECT_EQ(NextIdentifier(c.from.nArrayId, c.from.nStringIndex), c.next);
}

// The index grows by 32 while the result stays below 65532: 65499 gives 65531, but 65500 wraps. A
// wrap sets the index to 36 and adds 0x200 to the array ID, so 0xFDFF still reaches 0xFFFF while
// 0xFE00 would need 0x10000 and has no successor. A high array ID alone does not end the sequence,
// as 0xFFFF with index 100 shows.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, Successor,
    testing::Values(SuccessorCase{"FirstOfSequence", {0xE901, 36}, Identifier{0xE901, 68}},
                    SuccessorCase{"BeforeLastOfArrayId", {0xE901, 65476}, Identifier{0xE901, 65508}},
                    SuccessorCase{"LastOfArrayIdWraps", {0xE901, 65508}, Identifier{0xEB01, 36}},
                    SuccessorCase{"GroupPair", {0x2400, 100}, Identifier{0x2400, 132}},
                    SuccessorCase{"JustBelowWrap", {0x2400, 65499}, Identifier{0x2400, 65531}},
                    SuccessorCase{"AtWrap", {0x2400, 65500}, Identifier{0x2600, 36}},
                    SuccessorCase{"TopOfIndexWraps", {0x0000, 65535}, Identifier{0x0200, 36}},
                    SuccessorCase{"LastArrayIdThatFits", {0xFDFF, 65500}, Identifier{0xFFFF, 36}},
                    SuccessorCase{"EndOfSequence", {0xFF01, 65508}, std::nullopt},
                    SuccessorCase{"ArrayIdWouldLeave16Bits", {0xFE00, 65500}, std::nullopt},
                    SuccessorCase{"HighArrayIdStillGrowsIndex", {0xFFFF, 100}, Identifier{0xFFFF, 132}}),
    [](const testing::TestParamInfo<SuccessorCase>& row) { return row.param.name; });

// The array ID alone decides: the highest index under 0xE900 is still a game string, and index 0
// under 0xE901 is not.
TEST(Identifiers, GameStringLineIsBetween0xE900And0xE901)
{
    EXPECT_TRUE(IsGameString(MakeRecord(0xE900, 65535, "")));
    EXPECT_FALSE(IsGameString(MakeRecord(0xE901, 0, "")));
    EXPECT_TRUE(IsGameString(MakeRecord(GROUP_ARRAY_ID, 36, "")));
}

// One array ID takes the indexes 36 to 65508 in steps of 32, which is 65472 / 32 + 1 = 2047 pairs,
// and 12 * 2047 = 24564.
TEST(Identifiers, SequenceHasTwelveArrayIdsAnd24564Pairs)
{
    std::vector<std::uint16_t> arrayIds;
    std::size_t count = 0;
    Identifier last{};
    for (std::optional<Identifier> id = FIRST_ADDED_IDENTIFIER; id; id = NextIdentifier(*id)) {
        if (arrayIds.empty() || arrayIds.back() != id->nArrayId)
            arrayIds.push_back(id->nArrayId);
        last = *id;
        ++count;
    }
    EXPECT_EQ(count, 24564u);
    EXPECT_EQ(PairsFrom(FIRST_ADDED_IDENTIFIER), 24564u);
    EXPECT_EQ(last, (Identifier{0xFF01, 65508}));
    EXPECT_EQ(arrayIds, (std::vector<std::uint16_t>{0xE901, 0xEB01, 0xED01, 0xEF01, 0xF101, 0xF301, 0xF501, 0xF701,
                                                    0xF901, 0xFB01, 0xFD01, 0xFF01}));
}

// StepsBetween and PairsFrom count what walking NextIdentifier finds, from
// seeds on and off the sequence.
TEST(Identifiers, StepCountsAgreeWithWalkingTheSuccessors)
{
    // The seeds off the sequence start at an index that the steps from 36 never meet, or so high
    // that the first step wraps, and join the sequence's indexes after their first wrap.
    for (const Identifier seed : {Identifier{0xE901, 36}, Identifier{0xE901, 100}, Identifier{0xFB01, 65508},
                                  Identifier{0xFDFF, 65499}, Identifier{0xFC00, 7}, Identifier{0xF000, 65535}}) {
        std::unordered_map<std::uint32_t, std::size_t> reached;
        std::size_t steps = 0;
        // The key packs the array ID above the index, and the value is the number of steps from
        // the seed, which itself counts as 0.
        for (std::optional<Identifier> id = seed; id; id = NextIdentifier(*id))
            reached[(std::uint32_t{id->nArrayId} << 16) | id->nStringIndex] = steps++;
        EXPECT_EQ(PairsFrom(seed), steps);
        // Every pair of the walk, and its near neighbours, which the walk may or may not reach.
        for (const auto& entry : reached) {
            const int a = static_cast<int>(entry.first >> 16);
            const int s = static_cast<int>(entry.first & 0xFFFF);
            // These offsets include the pair one step back (-32), half a step on (16), half an
            // array ID step back (-256) and the same index one array ID step on (512).
            for (const auto& [da, ds] : {std::pair{0, 0}, {0, 1}, {0, -1}, {0, 16}, {0, -32}, {1, 0}, {-256, 0}, {512, 0}}) {
                // Without this check the casts to 16 bits below would wrap round to some other
                // pair.
                if (a + da < 0 || a + da > 0xFFFF || s + ds < 0 || s + ds > 0xFFFF)
                    continue;
                const auto to = static_cast<std::uint32_t>(((a + da) << 16) | (s + ds));
                const auto found = reached.find(to);
                const std::optional<std::size_t> expected =
                    found == reached.end() ? std::nullopt : std::optional<std::size_t>(found->second);
                ASSERT_EQ(StepsBetween(seed, {static_cast<std::uint16_t>(a + da), static_cast<std::uint16_t>(s + ds)}),
                          expected)
                    << a + da << ":" << s + ds << " from " << seed.nArrayId << ":" << seed.nStringIndex;
            }
        }
        // Array IDs never fall along the walk, so a pair below the seed's array ID cannot be
        // reached.
        EXPECT_EQ(StepsBetween(seed, {static_cast<std::uint16_t>(seed.nArrayId - 1), seed.nStringIndex}), std::nullopt);
    }
}

// The end is the position of the last string of the stretch, not one past it. Any position inside
// the stretch gives the same end, while a string outside a group (3) or a position past the table
// (6) gives none.
TEST(Identifiers, GroupRunIsTheFirstStretchOfGroupStrings)
{
    CKavrinStrEditDoc doc;
    FillTable(doc, {{0x0100, 36}, {0x2400, 36}, {0x2400, 68}, {0x0200, 36}, {0x2400, 1000}, {0xE901, 36}});
    EXPECT_EQ(FindGroupStart(doc.Table()), 1u);
    EXPECT_EQ(FindGroupEnd(doc.Table(), 1), 2u);
    EXPECT_EQ(FindGroupEnd(doc.Table(), 2), 2u);
    EXPECT_EQ(FindGroupEnd(doc.Table(), 4), 4u);
    EXPECT_EQ(FindGroupEnd(doc.Table(), 3), std::nullopt);
    EXPECT_EQ(FindGroupEnd(doc.Table(), 6), std::nullopt);

    FillTable(doc, {{0x0100, 36}, {0xE901, 36}});
    EXPECT_EQ(FindGroupStart(doc.Table()), std::nullopt);
    FillTable(doc, {{0x2400, 36}, {0x2400, 68}});
    EXPECT_EQ(FindGroupEnd(doc.Table(), 0), 1u);
    FillTable(doc, {});
    EXPECT_EQ(FindGroupStart(doc.Table()), std::nullopt);
}

TEST(Identifiers, ReportsAddedStringsOutOfSequence)
{
    CKavrinStrEditDoc doc;
    // 2100 added strings are more than the 2047 pairs of one array ID, so the run also crosses a
    // wrap.
    FillTable(doc, test::Joined({{{0x0100, 36}, {0xE901, 36}, {0x2400, 36}}, test::AddedStrings(2100, {0xE901, 68})}));
    EXPECT_TRUE(FindAddedOutOfSequence(doc.Table()).empty()) << "game strings between added strings do not matter";

    // Each added string is held against the added string before it, and the first against
    // 0xE901:36. Position 1 starts at 68 and position 3 falls back from 100 to 36, so both are
    // reported, while 2 and 4 follow their predecessors correctly.
    FillTable(doc, {{0x0100, 36}, {0xE901, 68}, {0xE901, 100}, {0xE901, 36}, {0xE901, 68}});
    EXPECT_EQ(FindAddedOutOfSequence(doc.Table()), (std::vector<std::size_t>{1, 3}));
}

// Pairs come in the order of their first position, each listed once with all its positions,
// however often it is held.
TEST(Identifiers, ReportsEveryPairHeldTwice)
{
    CKavrinStrEditDoc doc;
    FillTable(doc, {{0xE901, 36}, {0x0100, 36}, {0xE901, 68}, {0x0100, 36}, {0xE901, 36}, {0x0100, 36}});
    const std::vector<DuplicatePair> duplicates = FindDuplicatePairs(doc.Table());
    ASSERT_EQ(duplicates.size(), 2u);
    EXPECT_EQ(duplicates[0].id, (Identifier{0xE901, 36}));
    EXPECT_EQ(duplicates[0].positions, (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(duplicates[1].id, (Identifier{0x0100, 36}));
    EXPECT_EQ(duplicates[1].positions, (std::vector<std::size_t>{1, 3, 5}));
}

} // namespace
} // namespace kavrin
