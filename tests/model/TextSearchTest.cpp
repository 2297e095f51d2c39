// Looking for texts and pairs in the table: the byte search, the pair
// queries and Replace All's plan.
#include "PairQuery.h"
#include "StringTable.h"
#include "TableEdit.h"
#include "TextSearch.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

// The fields after valid are compared only for rows that parse; the others fill them with zero and
// nullopt.
struct PairCase {
    const char* name;
    const char* text;
    bool valid;
    std::uint16_t arrayId;
    // Without a value the query names an Array ID alone, which differs from asking for String
    // Index 0.
    std::optional<std::uint16_t> stringIndex;
    std::optional<std::size_t> occurrence;
};

class PairQueryForms : public testing::TestWithParam<PairCase> {};

TEST_P(PairQueryForms, ParseAsTheyRead)
{
    const PairCase& c = GetParam();
    const std::optional<PairQuery> query = ParsePairQuery(c.text);
    // Both outcomes must agree before the early return, so a row meant to fail cannot pass by
    // parsing to something.
    ASSERT_EQ(query.has_value(), c.valid);
    if (!query)
        return;
    EXPECT_EQ(query->nArrayId, c.arrayId);
    EXPECT_EQ(query->nStringIndex, c.stringIndex);
    EXPECT_EQ(query->nOccurrence, c.occurrence);
}

// Decimal and hex forms give the same numbers: 0xE901 is 59649 and 0x24 is 36. Occurrences count
// from 1 and are decimal only, so "#0" and "#0x2" are refused. A number over 65535 is refused and
// not cut to 16 bits, and anything left after the query makes the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Forms, PairQueryForms,
    testing::Values(PairCase{"Decimal", "@59649:36", true, 59649, 36, std::nullopt},
                    PairCase{"Hex", "@0xE901:0x24", true, 0xE901, 36, std::nullopt},
                    PairCase{"Occurrence", "@59649:36#2", true, 59649, 36, 2},
                    PairCase{"ArrayIdAlone", "@0x2400", true, 0x2400, std::nullopt, std::nullopt},
                    PairCase{"NoAt", "59649:36", false, 0, std::nullopt, std::nullopt},
                    PairCase{"EmptyIndex", "@59649:", false, 0, std::nullopt, std::nullopt},
                    PairCase{"ZerothOccurrence", "@1:2#0", false, 0, std::nullopt, std::nullopt},
                    PairCase{"HexOccurrence", "@1:2#0x2", false, 0, std::nullopt, std::nullopt},
                    PairCase{"Beyond16Bits", "@65536:0", false, 0, std::nullopt, std::nullopt},
                    PairCase{"TrailingText", "@1:2x", false, 0, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<PairCase>& row) { return row.param.name; });

// Numbers the records from 0 under Array ID 1, so a record's String Index equals its position in
// the table.
CStringTable Table(std::initializer_list<const char*> texts)
{
    std::vector<StringRecord> records;
    std::uint16_t index = 0;
    for (const char* text : texts)
        records.push_back(MakeRecord(1, index++, text));
    return CStringTable(std::move(records));
}

TEST(ByteSearch, CaseWholeWordsAndBothDirections)
{
    ByteClasses classes = ByteClasses::Plain();
    // Gives each capital the class of its small letter; matching in any case compares these
    // classes, not the bytes.
    for (unsigned ch = 'A'; ch <= 'Z'; ++ch)
        classes.fold[ch] = static_cast<unsigned char>(ch - 'A' + 'a');
    const CByteMatcher anyCase("sword", classes, false, false);
    const CByteMatcher exact("sword", classes, true, false);
    const CByteMatcher word("sword", classes, false, true);
    const std::string_view text = "Swordsman, a SWORD; sword";
    EXPECT_EQ(anyCase.Find(text)->offset, 0u);
    EXPECT_EQ(exact.Find(text)->offset, 20u);
    EXPECT_EQ(word.Find(text)->offset, 13u);
    EXPECT_EQ(word.Find(text, 14)->offset, 20u);
    // The place given to FindLast limits where a match may end. The last "sword" covers 20 to 25
    // and is out of reach from 19, which leaves "SWORD" at 13 in any case and nothing when case
    // counts.
    EXPECT_EQ(anyCase.FindLast(text, 19)->offset, 13u);
    EXPECT_FALSE(exact.FindLast(text, 19));
    std::string out;
    EXPECT_EQ(word.ReplaceAll(text, "axe", out), 2u);
    EXPECT_EQ(out, "Swordsman, a axe; axe");
    EXPECT_TRUE(CByteMatcher("swords", classes, false, false).Narrows(anyCase));
    // Whole words do not narrow: a text with the word "swords" need not contain the word "sword",
    // so the earlier hits could lack it.
    EXPECT_FALSE(CByteMatcher("swords", classes, false, true).Narrows(word));
}

// The search begins beside the starting position, not on it: from 0 forward the "a" at 0 is passed
// over for the one at 2. From 2 it runs past "c" and round the end to 0, and from 0 backward it
// enters at the end and meets 2 first. A table without records ends the search at once.
TEST(FindRecord, GoesRoundTheEndAndComesBackLast)
{
    const CStringTable table = Table({"a", "b", "a", "c"});
    const RecordTest isA = [](const StringRecord& r) { return TextOf(r) == "a"; };
    EXPECT_EQ(FindRecord(table, 0, false, isA), 2u);
    EXPECT_EQ(FindRecord(table, 2, false, isA), 0u);
    EXPECT_EQ(FindRecord(table, 0, true, isA), 2u);
    EXPECT_EQ(FindRecord(table, 3, true, isA), 2u);
    EXPECT_FALSE(FindRecord(table, 1, false, [](const StringRecord&) { return false; }));
    EXPECT_FALSE(FindRecord(CStringTable(), 0, false, isA));
}

TEST(ScanRecords, SharedOutGivesTheSameHitsInOrder)
{
    std::vector<StringRecord> records;
    for (std::size_t i = 0; i < 200000; ++i)
        records.push_back(MakeRecord(1, 0, i % 7 == 0 ? "hit" : "miss"));
    const CStringTable table(std::move(records));
    const RecordTest test = [](const StringRecord& r) { return TextOf(r) == "hit"; };
    const auto alone = ScanRecords(table, test);
    const auto shared = ScanRecords(table, test, nullptr, {}, 4);
    ASSERT_TRUE(alone && shared);
    EXPECT_EQ(*alone, *shared);
    // Multiples of 7 from 0 to 199999: 28571 after the zero, plus the zero itself, so 28572.
    EXPECT_EQ(alone->size(), 200000u / 7 + 1);
    std::stop_source stopped;
    stopped.request_stop();
    // A stopped scan returns no list at all, which a caller can tell from a finished scan without
    // hits.
    EXPECT_FALSE(ScanRecords(table, test, nullptr, stopped.get_token(), 4));
}

TEST(PlanReplaceAll, OneBatchOrARefusalOfTheWhole)
{
    const CStringTable table = Table({"xn a x", "b", "xn"});
    const auto replaceX = [](std::string with) {
        // The text is captured by value because the returned function outlives the parameter.
        return [with](const StringRecord& r) {
            TextReplacement out;
            for (char ch : TextOf(r)) {
                if (ch == 'x') {
                    out.bytes += with;
                    ++out.count;
                } else {
                    out.bytes += ch;
                }
            }
            return out;
        };
    };
    // "xn a x" holds two matches and "xn" one, so three occurrences fall in two strings. The
    // record "b" counts none and gets no replacement in the edit.
    const ReplaceAllPlan plan = PlanReplaceAll(table, replaceX("y"));
    ASSERT_TRUE(plan.edit);
    EXPECT_EQ(plan.strings, 2u);
    EXPECT_EQ(plan.occurrences, 3u);
    EXPECT_EQ(std::get<ReplaceTextsEdit>(*plan.edit).replacements.size(), 2u);

    // A backslash before "n" would read back as a line break.
    const ReplaceAllPlan refused = PlanReplaceAll(table, replaceX("\\"));
    // One text that cannot be stored refuses the whole batch, so no edit exists that would replace
    // only some. The message names the first such string and counts them all.
    EXPECT_FALSE(refused.edit);
    EXPECT_EQ(refused.refusal.find("Nothing was replaced. The string at position 0 (Array ID 1, String Index 0)"), 0u)
        << refused.refusal;
    EXPECT_NE(refused.refusal.find("2 strings could not hold theirs."), std::string::npos) << refused.refusal;
    // Finding nothing is not a refusal: there is no edit, but the message is empty as well.
    const ReplaceAllPlan nothing = PlanReplaceAll(table, [](const StringRecord&) { return TextReplacement{}; });
    EXPECT_FALSE(nothing.edit);
    EXPECT_TRUE(nothing.refusal.empty());
}

} // namespace
} // namespace kavrin

namespace kavrin {

// Arguments are the number of positions, the start, whether to go backward, and the test. From 4
// forward over 6 positions the search tries 5, then 0, and reports the wrap; from 0 backward it
// tries 5, then 4. When no position passes, it ends after one round instead of going on.
TEST(FindPosition, SaysWhenItWentRoundTheEnd)
{
    const auto even = [](std::size_t at) { return at % 2 == 0; };
    EXPECT_EQ(FindPosition(6, 1, false, even)->position, 2u);
    EXPECT_FALSE(FindPosition(6, 1, false, even)->wrapped);
    EXPECT_EQ(FindPosition(6, 4, false, even)->position, 0u);
    EXPECT_TRUE(FindPosition(6, 4, false, even)->wrapped);
    EXPECT_EQ(FindPosition(6, 4, true, even)->position, 2u);
    EXPECT_EQ(FindPosition(6, 0, true, even)->position, 4u);
    EXPECT_TRUE(FindPosition(6, 0, true, even)->wrapped);
    // The only one is the position itself: found last, all the way round.
    EXPECT_TRUE(FindPosition(6, 3, false, [](std::size_t at) { return at == 3; })->wrapped);
    EXPECT_FALSE(FindPosition(6, 3, false, [](std::size_t) { return false; }));
    EXPECT_FALSE(FindPosition(0, 0, false, even));
}

} // namespace kavrin
