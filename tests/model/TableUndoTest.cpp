#include "Archive.h"
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "MemoryFile.h"
#include "SampleTable.h"
#include "StrFile.h"
#include "TableEdits.h"
#include "RandomEdits.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace kavrin {
namespace {

using test::ChangeObserver;
using test::MakeTable;
using test::PairsOf;
using test::RandomEdit;

// The file a save would write: tables compared byte for byte.
std::string FileBytes(const CStringTable& table)
{
    CMemoryFile out;
    CArchive ar(out, CArchive::Mode::store);
    WriteStringTable(ar, table);
    ar.Close();
    return out.Bytes();
}

// Where the table is not laid out as the game's file is, renumbering passes
// game strings by and meets added strings off the sequence; undo has to give
// each of them back exactly the pair it had.
//   0 game, 1..2 group run (36, 68), 3 added (0xE901, 36), 4 game, 5..6 added
//   (0xE901, 100 and 132: off the sequence after 36), 7 game, 8 added (0xF101, 68).
std::vector<Identifier> MixedLayout()
{
    return {{0x0100, 1},   {0x2400, 36}, {0x2400, 68},   {0xE901, 36}, {0x0300, 5},
            {0xE901, 100}, {0xE901, 132}, {0x0400, 7}, {0xF101, 68}};
}

struct UndoCase {
    const char* name;
    std::function<PlannedEdit(const CStringTable&)> plan;
    std::vector<TableChange> changes; // what the views are told
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

using Kind = TableChange::Kind;

class TableUndo : public testing::TestWithParam<UndoCase> {
protected:
    void SetUp() override
    {
        doc.LoadTable(MakeTable(MixedLayout()));
        doc.AddView(&sender);
        doc.AddView(&observer);
    }
    TableEdit Apply(PlannedEdit planned)
    {
        EXPECT_TRUE(planned.ok()) << planned.message();
        return doc.Apply(planned.TakeEdit(), &sender);
    }

    CKavrinStrEditDoc doc;
    ChangeObserver sender;
    ChangeObserver observer;
};

TEST_P(TableUndo, RestoresEveryPairAndTextAndRedoGivesTheEditAgain)
{
    const UndoCase& c = GetParam();
    const CStringTable before = doc.Table();
    TableEdit undo = Apply(c.plan(doc.Table()));
    const CStringTable after = doc.Table();
    ASSERT_NE(FileBytes(after), FileBytes(before));
    EXPECT_TRUE(doc.IsModified());

    TableEdit redo = doc.Apply(std::move(undo));
    EXPECT_EQ(PairsOf(doc), PairsOf(before)) << "the renumbered strings have their old pairs";
    EXPECT_EQ(FileBytes(doc.Table()), FileBytes(before));

    undo = doc.Apply(std::move(redo));
    EXPECT_EQ(FileBytes(doc.Table()), FileBytes(after));
    doc.Apply(std::move(undo));
    EXPECT_EQ(FileBytes(doc.Table()), FileBytes(before)) << "a second round trip as the first";
}

TEST_P(TableUndo, TheOtherViewsAreToldExactlyWhatChanged)
{
    const UndoCase& c = GetParam();
    TableEdit undo = Apply(c.plan(doc.Table()));
    EXPECT_EQ(observer.changes, c.changes);
    EXPECT_EQ(observer.notifications, 1) << "one notification per edit";
    EXPECT_TRUE(sender.changes.empty()) << "the view that made the edit shows it itself";
    EXPECT_EQ(observer.everything + sender.everything, 0);

    // The undo, applied without a sender, tells both views the opposite change.
    observer.changes.clear();
    doc.Apply(std::move(undo));
    EXPECT_EQ(observer.changes, sender.changes);
    ASSERT_EQ(observer.changes.size(), c.changes.size());
    const TableChange& done = c.changes.front();
    const TableChange& undone = observer.changes.back();
    EXPECT_EQ(undone.position, done.position);
    const Kind opposite = done.kind == Kind::recordInserted  ? Kind::recordRemoved
                          : done.kind == Kind::recordRemoved ? Kind::recordInserted
                                                             : Kind::textReplaced;
    EXPECT_EQ(undone.kind, opposite);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TableUndo,
    testing::Values(
        UndoCase{"ReplaceText", [](const CStringTable& table) { return PlanReplaceText(table, 5, "new\r\ntext"); },
                 {{Kind::textReplaced, 5, {}}}},
        UndoCase{"ReplaceTextsOneOfThemTwice",
                 [](const CStringTable& table) {
                     return PlanReplaceTexts(table, {{4, "first"}, {8, ""}, {4, "second"}});
                 },
                 {{Kind::textReplaced, 4, {}}, {Kind::textReplaced, 8, {}}, {Kind::textReplaced, 4, {}}}},
        // The new record takes (0xE901, 36); behind it 68, then the game
        // string, 100 and 132 (unchanged), the game string, and 164.
        UndoCase{"Insert", [](const CStringTable& table) { return PlanInsertString(table, 3, "new"); },
                 {{Kind::recordInserted, 3, {4, 10}}}},
        // The added strings behind take 36, 68, 100 across the game strings.
        UndoCase{"Remove", [](const CStringTable& table) { return PlanRemoveString(table, 3); },
                 {{Kind::recordRemoved, 3, {4, 8}}}},
        UndoCase{"RemoveInTheMiddle", [](const CStringTable& table) { return PlanRemoveString(table, 6); },
                 {{Kind::recordRemoved, 6, {7, 8}}}},
        UndoCase{"AppendAtTheEnd", [](const CStringTable& table) { return PlanAppendString(table, 0, "last"); },
                 {{Kind::recordInserted, 9, {}}}},
        UndoCase{"AppendToTheGroup", [](const CStringTable& table) { return PlanAppendString(table, 2, "g"); },
                 {{Kind::recordInserted, 3, {}}}}),
    [](const testing::TestParamInfo<UndoCase>& row) { return row.param.name; });

// A generated table with a few game strings moved in among its added strings.
CStringTable MixedSample(std::uint64_t seed, std::mt19937& random)
{
    const std::size_t added = 10 + random() % 20;
    std::vector<StringRecord> records = MakeSampleRecords({.count = 200, .seed = seed, .added = added});
    for (int moved = 0; moved < 3; ++moved) {
        // The first strings are plain game strings, before the group.
        StringRecord game = std::move(records[0]);
        records.erase(records.begin());
        const std::size_t at = records.size() - 1 - random() % added;
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), std::move(game));
    }
    return CStringTable(std::move(records));
}

// The table before and after one change: every record outside what the
// change names is as it was (behind an inserted or removed record, one place
// further on), and the renumbered range ends at records whose pair changed.
void ExpectOnlyTheNamedRecordsChanged(const CStringTable& before, const CStringTable& after, const TableChange& change)
{
    const std::size_t p = change.position;
    const std::ptrdiff_t shift = change.kind == Kind::recordInserted ? 1 : change.kind == Kind::recordRemoved ? -1 : 0;
    ASSERT_EQ(static_cast<std::ptrdiff_t>(after.Count()), static_cast<std::ptrdiff_t>(before.Count()) + shift);
    for (std::size_t i = 0; i < after.Count(); ++i) {
        if (change.kind == Kind::recordInserted && i == p)
            continue;
        const std::size_t j = i < p ? i : static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) - shift);
        if (change.kind == Kind::textReplaced && i == p) {
            EXPECT_EQ(IdentifierOf(after[i]), IdentifierOf(before[j])) << "a new text keeps its pair";
            continue;
        }
        EXPECT_EQ(TextOf(after[i]), TextOf(before[j])) << "record " << i;
        const bool renumbered = i >= change.renumbered.first && i < change.renumbered.end;
        const bool pairChanged = IdentifierOf(after[i]) != IdentifierOf(before[j]);
        if (!renumbered) {
            EXPECT_FALSE(pairChanged) << "record " << i << " has a new pair outside the renumbered range";
        } else if (i == change.renumbered.first || i + 1 == change.renumbered.end) {
            EXPECT_TRUE(pairChanged) << "the renumbered range is wider than the change at record " << i;
        }
    }
}

// Any sequence of accepted edits on a generated table, undone to the start,
// gives the first table byte for byte; redone, the last; and at every step the
// views learn exactly which records changed.
TEST(TableUndoAll, GivesTheFirstTableAndRedoAllGivesTheLast)
{
    std::mt19937 random(20261218);
    for (std::uint64_t round = 0; round < 12; ++round) {
        CKavrinStrEditDoc doc;
        doc.LoadTable(MixedSample(round, random));
        ChangeObserver observer;
        doc.AddView(&observer);
        const std::string first = FileBytes(doc.Table());

        std::vector<TableEdit> undo;
        for (int step = 0; step < 80; ++step) {
            PlannedEdit planned = RandomEdit(doc.Table(), random);
            if (!planned)
                continue;
            const CStringTable before = doc.Table();
            observer.changes.clear();
            undo.push_back(doc.Apply(planned.TakeEdit()));
            ASSERT_FALSE(observer.changes.empty());
            if (observer.changes.size() == 1)
                ExpectOnlyTheNamedRecordsChanged(before, doc.Table(), observer.changes.front());
            ASSERT_FALSE(HasFailure()) << "round " << round << " step " << step;
        }
        ASSERT_GT(undo.size(), 30u) << "most random edits are accepted";
        const std::string last = FileBytes(doc.Table());

        std::vector<TableEdit> redo;
        for (; !undo.empty(); undo.pop_back())
            redo.push_back(doc.Apply(std::move(undo.back())));
        ASSERT_EQ(FileBytes(doc.Table()), first) << "round " << round;
        for (; !redo.empty(); redo.pop_back())
            doc.Apply(std::move(redo.back()));
        ASSERT_EQ(FileBytes(doc.Table()), last) << "round " << round;
    }
}

} // namespace
} // namespace kavrin
