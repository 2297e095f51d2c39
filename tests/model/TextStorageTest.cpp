// The table keeps its texts in blocks of its own: what a save writes and what
// is read back never depends on where the texts lie, on the bytes that
// replaced texts left behind, or on the edit buffer.
#include "Archive.h"
#include "KavrinStrEditDoc.h"
#include "MemoryFile.h"
#include "RandomEdits.h"
#include "SampleTable.h"
#include "StrFile.h"
#include "TableEdits.h"

#include <gtest/gtest.h>

#include <random>

namespace kavrin {
namespace {

std::string Save(CKavrinStrEditDoc& doc)
{
    CMemoryFile out;
    CArchive ar(out, CArchive::Mode::store);
    doc.Serialize(ar);
    ar.Close();
    return out.Bytes();
}

void Load(CKavrinStrEditDoc& doc, const std::string& bytes)
{
    CMemoryFile in(bytes);
    ASSERT_TRUE(doc.ReadFrom(in).ok());
}

// Edits drawn from seed, applied to doc, with now and then the last one undone.
void ApplyRandomEdits(CKavrinStrEditDoc& doc, std::uint32_t seed, int edits)
{
    std::mt19937 random(seed);
    for (int i = 0; i < edits; ++i) {
        PlannedEdit planned = test::RandomEdit(doc.Table(), random);
        if (!planned)
            continue;
        TableEdit inverse = doc.Apply(planned.TakeEdit());
        if (random() % 5 == 0)
            doc.Apply(std::move(inverse));
    }
}

class TextStorage : public testing::TestWithParam<std::uint32_t> {};

TEST_P(TextStorage, EditsThenSaveThenLoadGiveWhatTheSameEditsGiveOnAFreshLoad)
{
    CKavrinStrEditDoc original;
    FillSampleTable(original, {.count = 400, .seed = GetParam(), .added = 60});
    const std::string file = Save(original);

    CKavrinStrEditDoc edited;
    Load(edited, file);
    ApplyRandomEdits(edited, GetParam(), 300);
    EXPECT_LE(edited.Table().DeadBytes(), edited.Table().TextBytes() / 2) << "dead bytes are given back past half";
    const std::string saved = Save(edited);
    EXPECT_EQ(edited.Table().DeadBytes(), 0u) << "a save gives the dead bytes back";
    EXPECT_EQ(Save(edited), saved) << "giving them back changes nothing a save writes";

    CKavrinStrEditDoc reread;
    Load(reread, saved);
    CKavrinStrEditDoc again;
    Load(again, file);
    ApplyRandomEdits(again, GetParam(), 300);
    EXPECT_EQ(reread.Table(), again.Table());
    EXPECT_EQ(Save(again), saved);
    EXPECT_EQ(reread.Table().TextBytes(), again.Table().TextBytes());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TextStorage, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// An undo step owns its texts: undoing long after, when the blocks the texts
// stood in have been given back, still restores them.
TEST(TextStorage, UndoStepsOutliveTheBlocksTheirTextsCameFrom)
{
    CKavrinStrEditDoc doc;
    FillSampleTable(doc, {.count = 50, .seed = 9, .added = 10});
    const CStringTable before = doc.Table();
    std::vector<TableEdit> undo;
    for (int round = 0; round < 40; ++round) {
        const std::size_t at = static_cast<std::size_t>(round) % doc.m_nStringCount;
        undo.push_back(doc.Apply(PlanReplaceText(doc.Table(), at, std::string(300, 'r')).TakeEdit()));
        if (round < 10) // the ten added strings at the end
            undo.push_back(doc.Apply(PlanRemoveString(doc.Table(), doc.m_nStringCount - 1).TakeEdit()));
    }
    Save(doc);
    while (!undo.empty()) {
        doc.Apply(std::move(undo.back()));
        undo.pop_back();
    }
    EXPECT_EQ(doc.Table(), before);
}

// A batch of texts as Replace All makes it (every other string, in table
// order) on a table read from a file, undone and redone again and again: the
// old and new texts trade places without a copy, the bytes left behind are
// given back, and every text and every save stay what they were.
TEST(TextStorage, ABatchUndoneAndRedoneKeepsEveryTextAndGivesBackWhatItLeaves)
{
    CKavrinStrEditDoc original;
    FillSampleTable(original, {.count = 600, .seed = 11, .added = 20});
    const std::string file = Save(original);
    CKavrinStrEditDoc doc;
    Load(doc, file);
    const CStringTable before = doc.Table();
    CTextBatch batch;
    for (std::size_t i = 0; i < doc.m_nStringCount; i += 2)
        batch.Add(i, "replaced " + std::to_string(i) + " " + std::string(TextOf(doc.Table()[i])));
    CStringTable after = before;
    for (const BatchText text : batch) {
        PlannedEdit one = PlanReplaceText(after, text.position, text.text);
        static_cast<void>(ApplyEdit(after, one.TakeEdit()));
    }
    PlannedEdit planned = PlanReplaceBatch(doc.Table(), std::move(batch));
    ASSERT_TRUE(planned);
    TableEdit step = doc.Apply(planned.TakeEdit());
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(doc.Table(), after) << "round " << round;
        EXPECT_LE(doc.Table().DeadBytes(), doc.Table().TextBytes() / 2);
        step = doc.Apply(std::move(step));
        EXPECT_EQ(doc.Table(), before) << "round " << round;
        step = doc.Apply(std::move(step));
    }
    const std::string saved = Save(doc);
    EXPECT_EQ(doc.Table().DeadBytes(), 0u);
    EXPECT_EQ(doc.Table(), after);
    CKavrinStrEditDoc reread;
    Load(reread, saved);
    EXPECT_EQ(reread.Table(), after);
    doc.Apply(std::move(step));
    EXPECT_EQ(doc.Table(), before) << "the undo step outlives the save";
}

// A batch that replaces most texts of a table read from a file (its old
// texts taken out of the file's buffer as it is compacted): no bytes are
// left behind, every text is the one a text at a time gives, and the undo
// step puts the old ones back.
TEST(TextStorage, ABatchOfMostTextsLeavesNoBytesBehindAndIsUndone)
{
    CKavrinStrEditDoc original;
    FillSampleTable(original, {.count = 600, .seed = 12, .added = 20});
    CKavrinStrEditDoc doc;
    Load(doc, Save(original));
    const CStringTable before = doc.Table();
    std::vector<ReplaceTextEdit> texts;
    for (std::size_t i = 0; i < doc.m_nStringCount; ++i)
        if (i % 10 != 3)
            texts.push_back({i, "new " + std::string(TextOf(doc.Table()[i]))});
    CStringTable after = before;
    for (const ReplaceTextEdit& text : texts)
        static_cast<void>(ApplyEdit(after, PlanReplaceText(after, text.position, text.text).TakeEdit()));
    PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(texts));
    ASSERT_TRUE(planned);
    TableEdit undo = doc.Apply(planned.TakeEdit());
    EXPECT_EQ(doc.Table().DeadBytes(), 0u);
    EXPECT_EQ(doc.Table().TextBytes(), after.TextBytes());
    EXPECT_EQ(doc.Table(), after);
    doc.Apply(std::move(undo));
    EXPECT_EQ(doc.Table(), before);
}

} // namespace
} // namespace kavrin
