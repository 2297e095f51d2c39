#include "StringKey.h"

#include "StringTable.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

TEST(StringKey, WritesThePairInDecimalAndReadsItAsUsersTypeOne)
{
    EXPECT_EQ(FormatKey({{59649, 36}, 1}), "@59649:36");
    EXPECT_EQ(FormatKey({{59649, 36}, 2}), "@59649:36#2");
    EXPECT_EQ(ParseKey("@59649:36"), (StringKey{{59649, 36}, 1}));
    EXPECT_EQ(ParseKey("@0:65535#12"), (StringKey{{0, 65535}, 12}));
    EXPECT_EQ(ParseKey("@1:2#1"), (StringKey{{1, 2}, 1}));
    EXPECT_EQ(ParseKey("@0xE901:36#2"), (StringKey{{59649, 36}, 2}));
    for (const char* bad : {"", "@", "59649:36", "@59649", "@59649:", "@:36", "@65536:1", "@1:2#",
                            "@1:2#0", "@1:2#x", "@1#2:3", "@1:2 ", " @1:2", "@-1:2"})
        EXPECT_FALSE(ParseKey(bad)) << bad;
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
    EXPECT_FALSE(keys.Find({{1, 2}, 4}));
    EXPECT_FALSE(keys.Find({{1, 3}, 1}));
}

} // namespace
} // namespace kavrin
