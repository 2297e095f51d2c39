/*
 * Checks the three-way merge of a base table, an update of it and the user's own version. Each
 * test compares the merged table as a listing of pairs and texts, so both the content and the
 * order of the strings count. Conflicts are checked by key, and the first test also checks the
 * counters.
 */
#include "TableMerge.h"

#include "StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

// "ARRAYID:STRINGINDEX=text" for each record, in table order.
std::vector<std::string> Listing(const CStringTable& table)
{
    std::vector<std::string> lines;
    for (const StringRecord& record : table)
        lines.push_back(std::to_string(record.nArrayId) + ":" + std::to_string(record.nStringIndex) + "="
                        + std::string(TextOf(record)));
    return lines;
}

std::vector<std::string> ConflictKeys(const MergeResult& result)
{
    std::vector<std::string> keys;
    for (const MergeConflict& conflict : result.conflicts)
        keys.push_back(FormatKey(conflict.key));
    return keys;
}

TEST(MergeTables, TakesTheUpdateWhereOnlyItChanged)
{
    const CStringTable base({MakeRecord(1, 1, "a"), MakeRecord(1, 2, "b"), MakeRecord(1, 3, "c")});
    // The update changes a and c, removes b, adds a game string behind a and an
    // added string of its own.
    const CStringTable update({MakeRecord(1, 1, "A"), MakeRecord(1, 9, "new game"), MakeRecord(1, 3, "C"),
                               MakeRecord(0xE901, 36, "patch")});
    // The user made the same change to c, and added two strings.
    const CStringTable mine({MakeRecord(1, 1, "a"), MakeRecord(1, 2, "b"), MakeRecord(1, 3, "C"),
                             MakeRecord(0xE901, 36, "mod"), MakeRecord(0xE901, 68, "mine")});
    // Both sides use 59649:36 for different added strings. This is no conflict: the user's "mod"
    // keeps the pair, and "patch" goes behind the user's strings with the next free index, 68 + 32
    // = 100.
    const MergeResult result = MergeTables(base, update, mine);
    EXPECT_EQ(Listing(result.table), (std::vector<std::string>{"1:1=A", "1:9=new game", "1:3=C", "59649:36=mod",
                                                               "59649:68=mine", "59649:100=patch"}));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(result.conflicts.empty()) << ConflictKeys(result).front();
    // Only a counts as taken, because the user already had the same new text for c. The two added
    // strings are "new game" and "patch".
    EXPECT_EQ(result.taken, 1u);
    EXPECT_EQ(result.removed, 1u);
    EXPECT_EQ(result.added, 2u);
}

TEST(MergeTables, KeepsMineAndListsTheConflicts)
{
    const CStringTable base({MakeRecord(1, 1, "a"), MakeRecord(1, 2, "b"), MakeRecord(0xE901, 36, "x")});
    const CStringTable update({MakeRecord(1, 1, "game a"), MakeRecord(0xE901, 36, "x")});
    const CStringTable mine({MakeRecord(1, 1, "my a"), MakeRecord(1, 2, "my b"), MakeRecord(0xE901, 36, "x")});
    // 1:1 was changed differently on both sides, and 1:2 was removed by the update but edited by
    // the user. In both cases the user's string stays in the table and its key is listed.
    const MergeResult result = MergeTables(base, update, mine);
    EXPECT_EQ(Listing(result.table), (std::vector<std::string>{"1:1=my a", "1:2=my b", "59649:36=x"}));
    EXPECT_EQ(ConflictKeys(result), (std::vector<std::string>{"@1:1", "@1:2"}));
}

TEST(MergeTables, PutsAnAddedGameStringAtTheStartWhenNoGameStringPrecedesIt)
{
    const CStringTable base({MakeRecord(1, 1, "a")});
    const CStringTable update({MakeRecord(0, 5, "first"), MakeRecord(0, 6, "second"), MakeRecord(1, 1, "a")});
    // The base also serves as the user's table, so there are no edits to keep. The two new strings
    // must keep the order they have in the update.
    const MergeResult result = MergeTables(base, update, base);
    EXPECT_EQ(Listing(result.table), (std::vector<std::string>{"0:5=first", "0:6=second", "1:1=a"}));
}

} // namespace
} // namespace kavrin::exchange
