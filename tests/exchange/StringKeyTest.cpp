/*
 * Checks the key that names a string in a table: its pair of Array ID and String Index, and a
 * number that tells the holders of one pair apart. The number counts from 1 in table order, and 1
 * is left out of the written form. CStringKeys is built from a whole table, gives the key at each
 * position, and its Find leads from a key back to the position. The table-driven test works out
 * the numbering a second time with a map and compares both directions on tables in several orders.
 */
#include "StringKey.h"

#include "ExchangeText.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace kavrin {
namespace {

TEST(StringKey, WritesThePairInDecimalAndReadsItAsUsersTypeOne)
{
    EXPECT_EQ(FormatKey({{59649, 36}, 1}), "@59649:36");
    EXPECT_EQ(FormatKey({{59649, 36}, 2}), "@59649:36#2");
    EXPECT_EQ(ParseKey("@59649:36"), (StringKey{{59649, 36}, 1}));
    EXPECT_EQ(ParseKey("@0:65535#12"), (StringKey{{0, 65535}, 12}));
    EXPECT_EQ(ParseKey("@1:2#1"), (StringKey{{1, 2}, 1}));
    // Both halves of the pair may be hexadecimal: 0xE901 is 14 * 4096 + 9 * 256 + 1 = 59649.
    EXPECT_EQ(ParseKey("@0xE901:36#2"), (StringKey{{59649, 36}, 2}));
    // Leading zeros do not make a number octal, since 04294967295 has nines in it. The value is
    // also the largest a 32-bit holder number can have.
    EXPECT_EQ(ParseKey("@007:0x24#04294967295"), (StringKey{{7, 36}, 4294967295U}));
    // The limits are tried one past the end: 65536 does not fit a 16-bit half, and 4294967296
    // would wrap to 0 in 32 bits. Number 0 is refused because counting starts at 1, and spaces or
    // a sign are not skipped.
    for (const char* bad : {"", "@", "59649:36", "@59649", "@59649:", "@:36", "@65536:1", "@1:2#",
                            "@1:2#0", "@1:2#x", "@1#2:3", "@1:2 ", " @1:2", "@-1:2", "@1:2#4294967296",
                            "@1:65536#2", "@1:2#2#3", "@1:2:3"})
        EXPECT_FALSE(ParseKey(bad)) << bad;
}

// translate-toolkit writes the # of a reference or a CSV location as %23.
TEST(StringKey, IsReadFromATranslationFileWithItsPercentEscapesDecoded)
{
    // An escape takes exactly two hex digits, so %232 is # followed by 2 and not a longer number.
    EXPECT_EQ(exchange::ParseExchangeKey("@59649:37%232"), (StringKey{{59649, 37}, 2}));
    EXPECT_EQ(exchange::ParseExchangeKey("%4059649%3A37"), (StringKey{{59649, 37}, 1}));
    EXPECT_EQ(exchange::ParseExchangeKey("@59649:37#2"), (StringKey{{59649, 37}, 2}));
    for (const char* bad : {"@59649:37%23", "@59649:37%2", "@59649:37%zz2", "@1:2%20"})
        EXPECT_FALSE(exchange::ParseExchangeKey(bad)) << bad;
    // An escape that is cut short or has no hex digits stays as it stands; in a key those leftover
    // characters then make the parse fail.
    EXPECT_EQ(exchange::PercentDecoded("a%2Fb%zz%4"), "a/b%zz%4");
}

TEST(StringKey, GivesEveryStringOfATableAKeyOfItsOwn)
{
    const CStringTable table({MakeRecord(1, 2, "a"), MakeRecord(0xE901, 36, "b"), MakeRecord(1, 2, "c"),
                              MakeRecord(1, 2, "d")});
    const CStringKeys keys(table);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(FormatKey(keys[0]), "@1:2");
    EXPECT_EQ(FormatKey(keys[1]), "@59649:36");
    EXPECT_EQ(FormatKey(keys[2]), "@1:2#2");
    EXPECT_EQ(FormatKey(keys[3]), "@1:2#3");
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys.Find(keys[i]), i);
    // The pair 1:2 has three holders, so number 4 finds nothing, and neither does a pair the table
    // lacks.
    EXPECT_FALSE(keys.Find({{1, 2}, 4}));
    EXPECT_FALSE(keys.Find({{1, 3}, 1}));
}

// A table's pairs in one of the orders tables come in, each pair held by
// one string or by several.
struct PairOrder {
    const char* name;
    std::size_t strings;
    std::uint16_t arrayIds;     // Array IDs drawn from 0 to this
    std::uint16_t stringIndexes; // String Indexes drawn from 0 to this
    enum class Sort { none, ascending, descending } sort;
};

class StringKeysOrder : public testing::TestWithParam<PairOrder> {};

TEST_P(StringKeysOrder, NumbersTheHoldersOfAPairInTableOrderAndFindsEachKey)
{
    const PairOrder& order = GetParam();
    // The seed is fixed so that a failure can be repeated. Distributions may still draw
    // differently between standard libraries, so the expected keys are worked out from the drawn
    // pairs and never written down.
    std::mt19937 random(20261218);
    std::vector<std::pair<std::uint16_t, std::uint16_t>> pairs;
    for (std::size_t i = 0; i < order.strings; ++i)
        pairs.emplace_back(std::uniform_int_distribution<int>(0, order.arrayIds)(random),
                           std::uniform_int_distribution<int>(0, order.stringIndexes)(random));
    if (order.sort == PairOrder::Sort::ascending)
        std::sort(pairs.begin(), pairs.end());
    // Sorting through reverse iterators puts the smallest pair last, which makes the vector
    // descending.
    if (order.sort == PairOrder::Sort::descending)
        std::sort(pairs.rbegin(), pairs.rend());
    std::vector<StringRecord> records;
    for (const auto& [arrayId, stringIndex] : pairs)
        records.push_back(MakeRecord(arrayId, stringIndex, "t"));
    const CStringTable table(std::move(records));

    const CStringKeys keys(table);
    ASSERT_EQ(keys.size(), pairs.size());
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint32_t> holders;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // A pair seen for the first time enters the map as 0 and is raised to 1 before use, the
        // next holder gets 2, and after the loop the map has each pair's number of holders.
        const StringKey expected{{pairs[i].first, pairs[i].second}, ++holders[pairs[i]]};
        ASSERT_EQ(keys[i], expected) << i;
        ASSERT_EQ(keys.Find(expected), i) << FormatKey(expected);
    }
    for (const auto& [pair, count] : holders) {
        // One past the last holder and zero are the nearest numbers that must not be found; a
        // search that only matched the pair would accept them.
        EXPECT_FALSE(keys.Find({{pair.first, pair.second}, count + 1})) << pair.first << ":" << pair.second;
        EXPECT_FALSE(keys.Find({{pair.first, pair.second}, 0}));
    }
    // Neither pair can have been drawn: for limits 40 and 100 they are 40:101 and 41:0. The limits
    // must stay below 65535, or the added 1 would wrap to 0, which can be drawn.
    for (const Identifier absent : {Identifier{order.arrayIds, static_cast<std::uint16_t>(order.stringIndexes + 1)},
                                    Identifier{static_cast<std::uint16_t>(order.arrayIds + 1), 0}})
        EXPECT_FALSE(keys.Find({absent, 1}));
}

const PairOrder kPairOrders[] = {
    {"Ascending", 2000, 40, 100, PairOrder::Sort::ascending},
    {"Descending", 2000, 40, 100, PairOrder::Sort::descending},
    {"Shuffled", 2000, 40, 100, PairOrder::Sort::none},
    {"FewPairsManyHolders", 2000, 2, 3, PairOrder::Sort::none},
    {"MostPairsOnce", 2000, 60000, 60000, PairOrder::Sort::none},
    {"OneString", 1, 0, 0, PairOrder::Sort::none},
};

INSTANTIATE_TEST_SUITE_P(, StringKeysOrder, testing::ValuesIn(kPairOrders),
                         [](const testing::TestParamInfo<PairOrder>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin
