/*
 * Checks how edits to a document's string table place records and assign their (Array ID, String
 * Index) pairs. A test fills the document with a chosen layout, runs edits through the helpers,
 * and compares the resulting pairs, texts, lengths, string count and reported position. Refusals
 * go through one parameterized test: a case joins a check, which sees just the table, with the
 * edit itself, and the document must come out as it went in. The closing test applies random edits
 * to generated tables and tests the same invariants after each step.
 */
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "TableEdits.h"
#include "SampleTable.h"
#include "Tables.h"

#include "RefusalMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace kavrin {
namespace {

using test::AddedStrings;
using test::AppendString;
using test::AppendToGroup;
using test::InsertString;
using test::RemoveString;
using test::ReplaceText;
using test::FillTable;
using test::GameStrings;
using test::Joined;
using test::PairsOf;

using test::appendLimit;
using test::grow;
using test::insertLimit;
using test::notDelete;

// The game's layout: game strings under several Array IDs, the group's run in
// the middle, a later stretch of group strings, added strings at the end.
//   0..2 game, 3..5 group run (36, 68, 100), 6 game, 7..8 later stretch
//   (1000, 1032), 9 game, 10..12 added (0xE901: 36, 68, 100).
std::vector<Identifier> GameLayout()
{
    // The order of the parts fixes the positions that the tests use as plain numbers, such as 4
    // for a string in the group's run, 8 for one in the later stretch and 11 for the second added
    // string. The total of 13 also appears in expected messages, so a record added here changes
    // both.
    return Joined({GameStrings(3), {{0x2400, 36}, {0x2400, 68}, {0x2400, 100}}, {{0x0300, 5}},
                   {{0x2400, 1000}, {0x2400, 1032}}, {{0x0400, 7}}, AddedStrings(3)});
}

// Holds the document under test. The refusal tests derive from this class, so they fill the table
// in the same way as the tests for accepted edits.
class TableEdits : public testing::Test {
protected:
    // Replaces the whole table, so a test can call it again to start over. It leaves the document
    // unmodified, which the refusal tests rely on. Each record's text spells its original pair in
    // decimal, for example "59649:100" for (0xE901, 100), so a text shows which record moved even
    // after its pair was renumbered.
    void Fill(const std::vector<Identifier>& pairs) { FillTable(doc, pairs); }
    std::string TextAt(std::size_t i) const { return std::string(TextOf(doc.m_records[i])); }
    // The string count is kept apart from the records, so an edit that changes one must change the
    // other. The stored length counts one more than the text, which makes an empty text 1 long.
    void ExpectConsistent() const
    {
        EXPECT_EQ(doc.m_nStringCount, doc.m_records.size());
        for (const StringRecord& r : doc.m_records)
            EXPECT_EQ(r.nLength, TextOf(r).size() + 1);
    }

    CKavrinStrEditDoc doc;
};

TEST_F(TableEdits, ReplaceKeepsIdentifiersOfGameAndAddedStrings)
{
    Fill(GameLayout());
    const auto before = PairsOf(doc);
    // Position 0 is a game string and 11 an added string; replacing a text is allowed for both,
    // unlike inserting or removing at a game string.
    for (const std::size_t cur : {std::size_t{0}, std::size_t{11}}) {
        const EditResult result = ReplaceText(doc, cur, "new\r\ntext");
        ASSERT_TRUE(result.ok()) << result.message();
        EXPECT_EQ(result.index(), cur);
        EXPECT_EQ(TextAt(cur), "new\r\ntext");
        // The text has 3 + 2 + 4 = 9 characters, with the line break counting as two, and the
        // stored length adds one to give 10.
        EXPECT_EQ(doc.m_records[cur].nLength, 10);
    }
    // The pairs are compared for the whole table, so a replacement that renumbered some other
    // record would fail here too.
    EXPECT_EQ(PairsOf(doc), before);
    EXPECT_TRUE(doc.IsModified());

    // Position 4 lies in the group's run. An empty text is accepted and leaves the record in place
    // with length 1; it does not remove the string.
    ASSERT_TRUE(ReplaceText(doc, 4, ""));
    EXPECT_EQ(TextAt(4), "");
    EXPECT_EQ(doc.m_records[4].nLength, 1);
    ExpectConsistent();
}

// The new record takes (0xE901, 100) from the record at position 2, and the old ones move on in
// steps of 32 to 132, 164 and 196.
TEST_F(TableEdits, InsertTakesTheCurrentPairAndRenumbersTheRest)
{
    Fill(Joined({GameStrings(2), AddedStrings(3, {0xE901, 100})}));
    const EditResult result = InsertString(doc, 2, "new");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 2u);
    EXPECT_EQ(doc.m_nStringCount, 6u);
    EXPECT_EQ(TextAt(2), "new");
    // The text still names the pair the record had before the insert, which proves that the old
    // record moved from 2 to 3. Its pair by now is (0xE901, 132).
    EXPECT_EQ(TextAt(3), "59649:100");
    EXPECT_EQ(PairsOf(doc), Joined({GameStrings(2), AddedStrings(4, {0xE901, 100})}));
    EXPECT_TRUE(doc.IsModified());
    ExpectConsistent();
}

// Renumbering counts on from the inserted record's pair and ignores what the records behind held.
// With the new record at (0xE901, 36), the four old ones become 68, 100, 132 and 164, all under
// 0xE901, even those that had 0xF101 or 0xFF01.
TEST_F(TableEdits, InsertMakesScatteredPairsBehindItConsecutive)
{
    Fill(Joined({GameStrings(1), {{0xE901, 36}, {0xF101, 68}, {0xE901, 4000}, {0xFF01, 36}}}));
    ASSERT_TRUE(InsertString(doc, 1, "x"));
    EXPECT_EQ(PairsOf(doc), Joined({GameStrings(1), AddedStrings(5)}));
}

// The record behind the removed one inherits its pair: 132 becomes 100 and 164 becomes 132. The
// reported position stays 2, where the next string now stands.
TEST_F(TableEdits, RemoveRenumbersTheRecordsBehindFromTheRemovedPair)
{
    Fill(Joined({GameStrings(2), AddedStrings(3, {0xE901, 100})}));
    const EditResult result = RemoveString(doc, 2);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 2u);
    EXPECT_EQ(PairsOf(doc), Joined({GameStrings(2), AddedStrings(2, {0xE901, 100})}));
    // The text written for the old pair 132 has moved up to position 2, so it was the record at 2
    // that went and not one of its neighbours.
    EXPECT_EQ(TextAt(2), "59649:132");
    EXPECT_TRUE(doc.IsModified());
    ExpectConsistent();
}

// With nothing behind position 4 there is nothing to renumber, so the gap between 36 and 1000
// stays. An edit does not tidy up pairs in front of it. The reported position steps back to 3
// because 4 no longer exists.
TEST_F(TableEdits, RemovingTheLastRecordRenumbersNothingAndShowsTheNewLast)
{
    Fill(Joined({GameStrings(2), {{0xE901, 36}, {0xE901, 1000}, {0xE901, 68}}}));
    const EditResult result = RemoveString(doc, 4);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 3u);
    EXPECT_EQ(PairsOf(doc), Joined({GameStrings(2), {{0xE901, 36}, {0xE901, 1000}}}));
}

TEST_F(TableEdits, AppendAtTheEndContinuesTheSequence)
{
    Fill(GameStrings(3));
    // The current string at 1 is a game string outside the group, so the new record goes to the
    // end of the table and not behind the current one. With no added string yet, it gets the first
    // pair of the sequence.
    EditResult result = AppendString(doc, 1, "a");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 3u);
    EXPECT_EQ(IdentifierOf(doc.m_records[3]), FIRST_ADDED_IDENTIFIER);
    EXPECT_EQ(TextAt(3), "a");
    ASSERT_TRUE(AppendString(doc, 3, "b"));
    EXPECT_EQ(IdentifierOf(doc.m_records[4]), (Identifier{0xE901, 68}));
    EXPECT_TRUE(doc.IsModified());

    // Checks the step from one Array ID to the next: after (0xE901, 65508) the sequence goes on at
    // (0xEB01, 36), an Array ID 0x200 higher with the index back at its start.
    Fill(Joined({GameStrings(1), {{0xE901, 65508}}}));
    ASSERT_TRUE(AppendString(doc, 0, "c"));
    EXPECT_EQ(IdentifierOf(doc.m_records[2]), (Identifier{0xEB01, 36}));
    ExpectConsistent();
}

TEST_F(TableEdits, GroupAppendGoesBehindTheFirstRunFromAnyGroupString)
{
    // From the run in the middle, and from the later stretch.
    for (const std::size_t cur : {std::size_t{4}, std::size_t{8}}) {
        // Refilled for each start position, since the append of the first pass would otherwise
        // shift the layout and use up index 132.
        Fill(GameLayout());
        const EditResult result = AppendString(doc, cur, "g");
        ASSERT_TRUE(result.ok()) << result.message();
        // Both start positions lead to 6, directly behind the run at 3..5. The pair is (0x2400,
        // 132), one step of 32 after the run's last index 100, and the stretch from 1000 on plays
        // no part in it.
        EXPECT_EQ(result.index(), 6u);
        EXPECT_EQ(IdentifierOf(doc.m_records[6]), (Identifier{0x2400, 132}));
        EXPECT_EQ(TextAt(6), "g");
        auto expected = GameLayout();
        expected.insert(expected.begin() + 6, Identifier{0x2400, 132});
        EXPECT_EQ(PairsOf(doc), expected) << "the records behind keep their pairs";
        ExpectConsistent();
    }
    // The appended string is a game string.
    EXPECT_EQ(RemoveString(doc, 6).message(), notDelete);
    // The new record has the group's Array ID, so it falls under the rules for game strings: no
    // insert in front of it and no removal.
    EXPECT_EQ(InsertString(doc, 6, "x").message(), grow);
}

TEST_F(TableEdits, AppendToGroupFindsTheGroupAfresh)
{
    // An insert before the group moves it: the group append still goes
    // behind its run, wherever it now stands.
    Fill({{0xE901, 36}, {0x2400, 36}, {0x2400, 68}, {0x0100, 1}});
    // The new record takes (0xE901, 36) and the old one becomes 68, while the game strings keep
    // their pairs. The group's run shifts from 1..2 to 2..3, so the append must land at 4.
    ASSERT_TRUE(InsertString(doc, 0, "x"));
    const EditResult result = AppendToGroup(doc, "g");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 4u);
    EXPECT_EQ(PairsOf(doc), (std::vector<Identifier>{{0xE901, 36}, {0xE901, 68}, {0x2400, 36}, {0x2400, 68},
                                                     {0x2400, 100}, {0x0100, 1}}));
}

// A refusal: the same message from the check and from the edit, and the
// table exactly as it was.
struct RefusalCase {
    const char* name;
    // A function and not a finished list, so a table is built when its case runs; some of them
    // hold MAX_STRINGS strings.
    std::function<std::vector<Identifier>()> table;
    // Asks in advance whether the edit would be accepted. It must give the same answer as the edit
    // unless the refusal depends on the text.
    std::function<EditResult(CKavrinStrEditDoc&)> check;
    std::function<EditResult(CKavrinStrEditDoc&)> edit;
    // Compared in full, so a change to the wording, a position or a number in the message has to
    // be made here as well.
    std::string message;
    bool byText = false; // refused for the text alone: the check, which has no text, passes
};

class Refusals : public TableEdits, public testing::WithParamInterface<RefusalCase> {};

// Takes a copy of the table, runs check and edit on the same document, and then compares every
// record with the copy by pair, text and length. The check goes first, so a change made by either
// of them shows up.
TEST_P(Refusals, ChangeNothing)
{
    const RefusalCase& c = GetParam();
    Fill(c.table());
    const CStringTable before = doc.Table(); // a copy with texts of its own
    const EditResult checked = c.check(doc);
    const EditResult edited = c.edit(doc);
    // Asserted before the messages are compared, because an accepted edit would make the
    // comparisons below meaningless.
    ASSERT_FALSE(edited.ok());
    EXPECT_EQ(edited.message(), c.message);
    if (c.byText)
        EXPECT_TRUE(checked.ok()) << checked.message();
    else
        EXPECT_EQ(checked.message(), c.message);
    EXPECT_EQ(doc.m_nStringCount, before.size());
    // Has to stop the test on a mismatch, since the loop uses indices of the copy to reach into
    // the document's records.
    ASSERT_EQ(doc.m_records.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(IdentifierOf(doc.m_records[i]), IdentifierOf(before[i]));
        EXPECT_EQ(TextOf(doc.m_records[i]), TextOf(before[i]));
        EXPECT_EQ(doc.m_records[i].nLength, before[i].nLength);
    }
    // A refused edit must not mark the document as modified either. This holds only because
    // filling the table leaves the mark unset.
    EXPECT_FALSE(doc.IsModified());
}

// Gives the check first and the edit second, the order in which Case takes them apart. Position
// and text are captured by value, because the functions run long after this call has returned.
auto Insert(std::size_t cur, std::string text = "t")
{
    return std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return CheckInsertString(d.Table(), cur); }),
                     std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return InsertString(d, cur, text); })};
}
auto Append(std::size_t cur, std::string text = "t")
{
    return std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return CheckAppendString(d.Table(), cur); }),
                     std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return AppendString(d, cur, text); })};
}
auto Remove(std::size_t cur)
{
    return std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return CheckRemoveString(d.Table(), cur); }),
                     std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return RemoveString(d, cur); })};
}
auto Replace(std::size_t cur, std::string text = "t")
{
    return std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return CheckReplaceText(d.Table(), cur); }),
                     std::function<EditResult(CKavrinStrEditDoc&)>([=](auto& d) { return ReplaceText(d, cur, text); })};
}
// Puts a pair of check and edit into a RefusalCase. The initializer is positional, so its order
// has to follow the fields of the struct; check and edit have the same type, and swapping them
// would still compile.
RefusalCase Case(const char* name, std::function<std::vector<Identifier>()> table,
                 std::pair<std::function<EditResult(CKavrinStrEditDoc&)>, std::function<EditResult(CKavrinStrEditDoc&)>> e,
                 std::string message, bool byText = false)
{
    return {name, std::move(table), std::move(e.first), std::move(e.second), std::move(message), byText};
}

std::vector<Identifier> NoStrings() { return {}; }
constexpr const char* noStrings = "There is no string to change: the table holds no strings.";
// The Array ID rises by 0x200 at each wrap, and 0xFF01 + 0x200 = 0x10101 no longer fits into 16
// bits.
constexpr const char* sequenceEnd = "No identifiers are left for added strings: this edit would need an Array ID above 65535.";

// Holds exactly MAX_STRINGS records: the group string stands at MAX_STRINGS - 2 and the added
// string at MAX_STRINGS - 1. The cases address these two positions to reach the group append and
// the permitted insert.
std::vector<Identifier> FullTable() { return Joined({GameStrings(MAX_STRINGS - 2), {{0x2400, 36}}, AddedStrings(1)}); }
// Also exactly full, but with the group string at position 0, so an append from there is a group
// append into the middle of the table.
std::vector<Identifier> FullOfGroup() { return Joined({{{0x2400, 36}}, GameStrings(MAX_STRINGS - 1)}); }

// Where two reasons apply, the case fixes which one is reported: an insert at a game string of a
// full table names the game string, not the limit. The collision cases follow from renumbering:
// with pairs 68, 36, 500, 600 under 0xE901, removing position 1 turns 500 into 36 and 600 into 68,
// which position 0 holds. An insert at 65476 with 65508 behind it under 0xFF01 fails because the
// last record would need a pair past the end of the sequence.
INSTANTIATE_TEST_SUITE_P(
    TableEdits, Refusals,
    testing::Values(
        Case("InsertAtGameString", GameLayout, Insert(2), grow),
        Case("InsertAtGroupString", GameLayout, Insert(4), grow),
        Case("InsertAtGameStringOfFullTableSaysGrowFirst", FullTable, Insert(0), grow),
        Case("InsertIntoFullTable", FullTable, Insert(MAX_STRINGS - 1), insertLimit),
        Case("AppendToFullTable", FullTable, Append(0), appendLimit),
        Case("GroupAppendToFullTable", FullTable, Append(MAX_STRINGS - 2), appendLimit),
        Case("GroupAppendToFullTableOfGroup", FullOfGroup, Append(0), appendLimit),
        Case("RemoveGameString", GameLayout, Remove(0), notDelete),
        Case("RemoveGroupString", GameLayout, Remove(8), notDelete),
        Case("InsertWithNul", GameLayout, Insert(11, std::string("a\0b", 3)),
             "The text cannot be stored: it holds a NUL character (U+0000) at character 2.", true),
        Case("AppendTooLong", GameLayout, Append(0, std::string(MAX_RECORD_TEXT + 1, 'a')),
             "The text is too long: it takes 65535 characters (a line break takes two), and a string holds at most "
             "65534.",
             true),
        Case("ReplaceWithNul", GameLayout, Replace(0, std::string(1, '\0')),
             "The text cannot be stored: it holds a NUL character (U+0000) at character 1.", true),
        Case("ReplaceBeyondTheEnd", GameLayout, Replace(13), "There is no string at position 13: the table holds 13 strings."),
        Case("AppendPastTheEnd", GameLayout, Append(14), "There is no string at position 14: the table holds 13 strings."),
        Case("RemoveInEmptyTable", NoStrings, Remove(0), noStrings),
        Case("InsertInEmptyTable", NoStrings, Insert(0), noStrings),
        Case("ReplaceInEmptyTable", NoStrings, Replace(0), noStrings),
        // The sequence ends at (0xFF01, 65508).
        Case("AppendAfterEndOfSequence", [] { return Joined({GameStrings(1), {{0xFF01, 65508}}}); }, Append(0), sequenceEnd),
        Case("InsertPastEndOfSequence", [] { return Joined({GameStrings(1), {{0xFF01, 65476}, {0xFF01, 65508}}}); },
             Insert(1), sequenceEnd),
        // A pair another record holds.
        Case("InsertOntoAnEarlierPair", [] { return std::vector<Identifier>{{0xE901, 68}, {0xE901, 36}}; }, Insert(1),
             "This edit would give a string the identifiers Array ID 59649, String Index 68, which the string at "
             "position 0 already holds."),
        Case("RemoveOntoAnEarlierPair",
             [] { return std::vector<Identifier>{{0xE901, 68}, {0xE901, 36}, {0xE901, 500}, {0xE901, 600}}; }, Remove(1),
             "This edit would give a string the identifiers Array ID 59649, String Index 68, which the string at "
             "position 0 already holds."),
        // The run wraps into the next Array ID, where an earlier string holds a pair.
        Case("InsertOntoAnEarlierPairPastAWrap",
             [] { return std::vector<Identifier>{{0xEB01, 36}, {0xE901, 65500}, {0xE901, 100}}; }, Insert(1),
             "This edit would give a string the identifiers Array ID 60161, String Index 36, which the string at "
             "position 0 already holds."),
        Case("AppendOntoAnEarlierPair", [] { return std::vector<Identifier>{{0xE901, 68}, {0xE901, 36}}; }, Append(1),
             "This edit would give a string the identifiers Array ID 59649, String Index 68, which the string at "
             "position 0 already holds."),
        Case("GroupAppendOntoLaterStretch", [] { return std::vector<Identifier>{{0x2400, 36}, {0x0100, 1}, {0x2400, 68}}; },
             Append(2),
             "This edit would give a string the identifiers Array ID 9216, String Index 68, which the string at "
             "position 2 already holds."),
        // A group append that would leave Array ID 0x2400.
        Case("GroupAppendPastIndex65500", [] { return std::vector<Identifier>{{0x2400, 65468}, {0x2400, 65500}}; },
             Append(0),
             "The group is full: its first run ends at String Index 65500, so a string appended to it would no longer "
             "have the Array ID 9216."),
        Case("BatchOfNoTexts", GameLayout,
             std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([](auto& d) { return PlanReplaceTexts(d.Table(), {}); }),
                       std::function<EditResult(CKavrinStrEditDoc&)>(
                           [](auto& d) { return test::Apply(d, PlanReplaceTexts(d.Table(), {})); })},
             "There is no text to replace."),
        Case("BatchWithOnePositionBeyondTheEnd", GameLayout,
             std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([](auto& d) { return CheckReplaceText(d.Table(), 0); }),
                       std::function<EditResult(CKavrinStrEditDoc&)>([](auto& d) {
                           // One bad position refuses the whole batch: the valid replacement at 0
                           // must not be carried out either. The check asks about position 0 alone
                           // and passes, which is why this case is marked as byText.
                           return test::Apply(d, PlanReplaceTexts(d.Table(), {{0, "fine"}, {13, "beyond"}}));
                       })},
             "There is no string at position 13: the table holds 13 strings.", true),
        Case("GroupAppendWithoutGroup", [] { return GameStrings(3); },
             std::pair{std::function<EditResult(CKavrinStrEditDoc&)>([](auto& d) { return CheckAppendToGroup(d.Table()); }),
                       std::function<EditResult(CKavrinStrEditDoc&)>([](auto& d) { return AppendToGroup(d, "g"); })},
             "There is no group to append to: no string has the Array ID 9216.")),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST_F(TableEdits, BelowTheLimitOneMoreStringIsAccepted)
{
    // Adds up to MAX_STRINGS - 1 records, with the group string at MAX_STRINGS - 3 and the added
    // string at MAX_STRINGS - 2. There is room for exactly one more.
    Fill(Joined({GameStrings(MAX_STRINGS - 3), {{0x2400, 36}}, AddedStrings(1)}));
    ASSERT_EQ(doc.m_nStringCount, MAX_STRINGS - 1);
    EXPECT_TRUE(CheckInsertString(doc.Table(), MAX_STRINGS - 2));
    EXPECT_TRUE(CheckAppendString(doc.Table(), MAX_STRINGS - 3)) << "group append";
    // Uses up the last free place, so the same call made again right after it must be refused.
    const EditResult result = AppendString(doc, 0, "last");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(doc.m_nStringCount, MAX_STRINGS);
    EXPECT_EQ(AppendString(doc, 0, "more").message(), appendLimit);
    EXPECT_TRUE(ReplaceText(doc, 0, "still")) << "a full table can still be edited";
    // The last position holds the string appended above, an added string, which may be removed.
    EXPECT_TRUE(RemoveString(doc, MAX_STRINGS - 1)) << "and added strings removed";
}

TEST_F(TableEdits, EmptyTableTakesAnAppendOnly)
{
    Fill({});
    // Position 0 names no string here, yet the append is accepted, while insert, replace and
    // remove at 0 are refused for an empty table.
    ASSERT_TRUE(CheckAppendString(doc.Table(), 0));
    const EditResult result = AppendString(doc, 0, "first");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.index(), 0u);
    EXPECT_EQ(PairsOf(doc), (std::vector<Identifier>{FIRST_ADDED_IDENTIFIER}));

    // Removing the last string leaves an empty table, then the sequence starts again.
    const EditResult removed = RemoveString(doc, 0);
    ASSERT_TRUE(removed.ok()) << removed.message();
    // With no string left the reported position is 0, which in this one situation is not a valid
    // index.
    EXPECT_EQ(removed.index(), 0u);
    EXPECT_EQ(doc.m_nStringCount, 0u);
    ASSERT_TRUE(AppendString(doc, 0, "again"));
    EXPECT_EQ(PairsOf(doc), (std::vector<Identifier>{FIRST_ADDED_IDENTIFIER}));
}

// Where the table is not laid out as the game's file is, the plain rules
// would damage identifiers; the edits keep them sound instead.
TEST_F(TableEdits, RenumberingLeavesGameStringsAlone)
{
    // A game string between added strings keeps its pair (the game finds it
    // by that pair); only the added strings are renumbered.
    Fill({{0x0100, 1}, {0xE901, 36}, {0x2400, 100}, {0xE901, 68}});
    // The new record takes (0xE901, 36), the old ones become 68 and 100, and the count passes over
    // the game string between them. (0x2400, 100) and (0xE901, 100) may stand side by side,
    // because a pair is a duplicate only if both numbers agree.
    ASSERT_TRUE(InsertString(doc, 1, "x"));
    EXPECT_EQ(PairsOf(doc), (std::vector<Identifier>{{0x0100, 1}, {0xE901, 36}, {0xE901, 68}, {0x2400, 100}, {0xE901, 100}}));
    // Removing the inserted record again gives back the original pairs, so the two renumberings
    // cancel each other out.
    ASSERT_TRUE(RemoveString(doc, 1));
    EXPECT_EQ(PairsOf(doc), (std::vector<Identifier>{{0x0100, 1}, {0xE901, 36}, {0x2400, 100}, {0xE901, 68}}));
}

// The record goes to the end at position 4, but its pair follows the last added string at 2, from
// 68 to 100. The game string in between neither supplies the number nor stops the search.
TEST_F(TableEdits, AppendContinuesFromTheLastAddedStringEvenBehindGameStrings)
{
    Fill({{0x0100, 1}, {0xE901, 36}, {0xE901, 68}, {0x0200, 1}});
    const EditResult result = AppendString(doc, 0, "x");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(IdentifierOf(doc.m_records[4]), (Identifier{0xE901, 100}));
    EXPECT_TRUE(FindDuplicatePairs(doc.Table()).empty());
}

TEST_F(TableEdits, AcceptedChangeDescribesTheRenumberedRange)
{
    test::ChangeObserver observer;
    doc.AddView(&observer);
    Fill(GameLayout());
    // The renumbered range is half-open: {12, 14} stands for the records at 12 and 13, the last
    // two of now 14. The inserted record itself is not part of it.
    ASSERT_TRUE(InsertString(doc, 11, "x"));
    // The new record at 11 took (0xE901, 68); the two behind it moved on.
    EXPECT_EQ(observer.changes, (std::vector<TableChange>{{TableChange::Kind::recordInserted, 11, {12, 14}}}));

    Fill(GameLayout());
    // Drops the change reported for the insert, so that the comparison below sees the removal
    // alone.
    observer.changes.clear();
    const EditResult result = RemoveString(doc, 12);
    ASSERT_TRUE(result.ok());
    // Position 12 was the last record, so the renumbered range is empty and the reported position
    // falls back to 11.
    EXPECT_EQ(observer.changes, (std::vector<TableChange>{{TableChange::Kind::recordRemoved, 12, {}}}));
    EXPECT_EQ(result.index(), 11u);
}

// Whatever accepted edits are made on a generated table laid out as the
// game's file is, the added strings keep consecutive pairs of the sequence and
// no pair is held twice.
TEST_F(TableEdits, AcceptedEditsKeepTheSequenceSound)
{
    // A fixed seed makes every run produce the same edits, so the round and step printed by a
    // failure are enough to find it again.
    std::mt19937 random(20261218);
    for (std::uint64_t round = 0; round < 20; ++round) {
        FillSampleTable(doc, {.count = 200, .seed = round, .added = random() % 8});
        // Tests the generated table before any edit, so that a fault in the starting layout is not
        // blamed on the first step.
        ASSERT_TRUE(FindAddedOutOfSequence(doc.Table()).empty());
        ASSERT_TRUE(FindDuplicatePairs(doc.Table()).empty());
        for (int step = 0; step < 60; ++step) {
            const std::size_t count = doc.m_nStringCount;
            // Half the time among the last strings, where the added strings stand.
            const std::size_t span = random() % 2 ? count : std::min<std::size_t>(count, 12);
            // Counts back from the last record: with 200 strings and a span of 12, the position
            // lies in 188..199. The test for zero comes first because an empty table would
            // otherwise divide by a span of 0 and wrap count - 1 around.
            const std::size_t cur = count == 0 ? 0 : count - 1 - random() % span;
            const std::string text = "edit " + std::to_string(step);
            // A starting value that every branch of the switch overwrites.
            EditResult result = EditResult::Refused("none");
            switch (random() % 5) {
            case 0: result = ReplaceText(doc, cur, text); break;
            case 1: result = InsertString(doc, cur, text); break;
            case 2: result = AppendString(doc, cur, text); break;
            case 3: result = AppendToGroup(doc, text); break;
            default: result = RemoveString(doc, cur); break;
            }
            // Refused edits are left out, and so is a removal that empties the table, since its
            // position 0 is not below a count of 0.
            if (result.ok() && doc.m_nStringCount > 0) {
                ASSERT_LT(result.index(), doc.m_nStringCount);
            }
            // The invariants are tested after refused edits too, because a refusal must leave the
            // table just as sound as an accepted edit.
            ASSERT_EQ(doc.m_nStringCount, doc.m_records.size());
            ASSERT_TRUE(FindAddedOutOfSequence(doc.Table()).empty()) << "round " << round << " step " << step;
            ASSERT_TRUE(FindDuplicatePairs(doc.Table()).empty()) << "round " << round << " step " << step;
        }
    }
}

} // namespace
} // namespace kavrin
