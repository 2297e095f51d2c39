/*
 * Checks that comparing two tables reports differences by key, not by position alone. Each case
 * builds table A and table B, often by applying planned edits to a copy of the same base, and
 * compares the listed differences with the expected lines. A separate test looks at the texts that
 * a difference carries.
 */
#include "TableDiff.h"

#include "StringTable.h"
#include "TableEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

// Two game strings, a group string, two added strings.
CStringTable Base()
{
    return CStringTable({MakeRecord(16, 360, "one"), MakeRecord(16, 361, "two"), MakeRecord(0x2400, 36, "group"),
                         MakeRecord(0xE901, 36, "added a"), MakeRecord(0xE901, 68, "added b")});
}

// Returns nothing because ASSERT_TRUE needs a void function. A refused plan is a test failure and
// leaves the table unedited, but the assertion ends only this helper, not its caller.
void Edit(CStringTable& table, EditKind kind, std::size_t cur, const std::string& text = {})
{
    PlannedEdit planned = PlanEdit(table, kind, cur, text);
    ASSERT_TRUE(planned) << planned.message();
    (void)ApplyEdit(table, planned.TakeEdit());
}

// "kind KEY A B" for each difference, as All() lists them.
std::vector<std::string> Lines(const TableDiff& diff)
{
    // The lines keep the order of All(), and the expected lists are compared in order too. A side
    // that lacks the string shows "-" as its position.
    std::vector<std::string> lines;
    auto position = [](const std::optional<std::size_t>& p) { return p ? std::to_string(*p) : std::string("-"); };
    for (const Difference& d : diff.All())
        lines.push_back(std::string(KindName(d.kind)) + " " + FormatKey(d.key) + " " + position(d.positionA) + " "
                        + position(d.positionB));
    return lines;
}

// The tables are given as functions, so they are built when the case runs and not when the static
// array of cases is set up.
struct DiffCase {
    const char* name;
    std::function<CStringTable()> a;
    std::function<CStringTable()> b;
    std::vector<std::string> expected;
};

class DiffTables : public testing::TestWithParam<DiffCase> {};

TEST_P(DiffTables, ReportsEachDifferenceByKey)
{
    const CStringTable a = GetParam().a();
    const CStringTable b = GetParam().b();
    // The qualified name is needed: inside this test a plain DiffTables would find the fixture
    // class, not the function.
    const TableDiff diff = exchange::DiffTables(a, b);
    EXPECT_EQ(Lines(diff), GetParam().expected);
    EXPECT_EQ(diff.Same(), GetParam().expected.empty());
}

// Appended strings get the next String Index in steps of 32: 36 and 68 are taken, so the new one
// is 59649:100. After an append to the group, the strings behind go from 3 and 4 to 4 and 5
// without counting as moved, since their order among the shared keys is unchanged. Likewise in
// Moved only x is listed, though y and z change position as well. A string that has both moved and
// changed gives one "changed" line, whose two positions show the move.
const DiffCase kDiffCases[] = {
    {"Same", Base, Base, {}},
    {"BothEmpty", [] { return CStringTable(); }, [] { return CStringTable(); }, {}},
    {"TextChanged", Base, [] { auto t = Base(); Edit(t, EditKind::replaceText, 1, "zwei"); return t; },
     {"changed @16:361 1 1"}},
    {"Appended", Base, [] { auto t = Base(); Edit(t, EditKind::append, 5, "c"); return t; },
     {"added @59649:100 - 5"}},
    {"AppendedToGroupShiftsWithoutMoving", Base, [] { auto t = Base(); Edit(t, EditKind::append, 2, "g2"); return t; },
     {"added @9216:68 - 3"}},
    {"LastRemoved", Base, [] { auto t = Base(); Edit(t, EditKind::remove, 4); return t; },
     {"removed @59649:68 4 -"}},
    // Removing renumbers: the string behind takes the removed one's pair.
    {"RemovedRenumbers", Base, [] { auto t = Base(); Edit(t, EditKind::remove, 3); return t; },
     {"changed @59649:36 3 3", "removed @59649:68 4 -"}},
    {"FromEmpty", [] { return CStringTable(); }, Base,
     {"added @16:360 - 0", "added @16:361 - 1", "added @9216:36 - 2", "added @59649:36 - 3", "added @59649:68 - 4"}},
    {"ToEmpty", [] { return CStringTable({MakeRecord(16, 360, "one")}); }, [] { return CStringTable(); },
     {"removed @16:360 0 -"}},
    {"Moved",
     [] { return CStringTable({MakeRecord(1, 1, "x"), MakeRecord(1, 2, "y"), MakeRecord(1, 3, "z")}); },
     [] { return CStringTable({MakeRecord(1, 2, "y"), MakeRecord(1, 3, "z"), MakeRecord(1, 1, "x")}); },
     {"moved @1:1 0 2"}},
    {"MovedAndChanged",
     [] { return CStringTable({MakeRecord(1, 1, "x"), MakeRecord(1, 2, "y"), MakeRecord(1, 3, "z")}); },
     [] { return CStringTable({MakeRecord(1, 2, "y"), MakeRecord(1, 3, "z"), MakeRecord(1, 1, "X")}); },
     {"changed @1:1 0 2"}},
    // The N-th string of a pair is matched with the N-th of the other table.
    {"Duplicates",
     [] { return CStringTable({MakeRecord(1, 1, "x"), MakeRecord(1, 1, "x2"), MakeRecord(2, 2, "y")}); },
     [] { return CStringTable({MakeRecord(1, 1, "x"), MakeRecord(2, 2, "y"), MakeRecord(1, 1, "x2"),
                               MakeRecord(1, 1, "x3")}); },
     {"added @1:1#3 - 3", "moved @1:1#2 1 2"}},
};

INSTANTIATE_TEST_SUITE_P(, DiffTables, testing::ValuesIn(kDiffCases),
                         [](const testing::TestParamInfo<DiffCase>& row) { return std::string(row.param.name); });

TEST(DiffTablesTexts, CarriesBothTextsAndNullForTheMissingSide)
{
    CStringTable b = Base();
    Edit(b, EditKind::replaceText, 0, "eins");
    // Position 5 is one past the last string of the base, so this appends at the end of the table.
    Edit(b, EditKind::append, 5, "neu");
    const TableDiff diff = exchange::DiffTables(Base(), b);
    ASSERT_EQ(diff.changed.size(), 1u);
    EXPECT_EQ(diff.changed[0].textA, "one");
    EXPECT_EQ(diff.changed[0].textB, "eins");
    ASSERT_EQ(diff.added.size(), 1u);
    // The added string has no counterpart in A, so its text there is absent, which is different
    // from an empty text.
    EXPECT_FALSE(diff.added[0].textA);
    EXPECT_EQ(diff.added[0].textB, "neu");
}

} // namespace
} // namespace kavrin::exchange
