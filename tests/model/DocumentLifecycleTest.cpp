/*
 * Takes a document through new, open, edit, save and failed open, and checks after each step that
 * the loaded flag, the string count and the records agree. Files go into a temporary folder, so
 * the path-based open and save calls are what is tested. The loaded flag is what tells an empty
 * string file from a document that has no file yet, since both hold zero strings.
 */
#include "KavrinStrEditDoc.h"
#include "TableEdits.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kavrin;
using namespace kavrin::test;

namespace {
// Count 2, then index 1, array ID 2, text "a", then index 36 (0x24), array ID 0xE901 and an empty
// text. The length is passed because the bytes hold NULs, and the literal is split before "a"
// because that letter would be read as another hex digit.
const std::string twoStrings = Bytes("\x02\x00\x00\x00" "\x01\x00\x02\x00" "a\x00" "\x24\x00\x01\xE9" "\x00", 15);
}

TEST(DocumentLifecycle, ANewDocumentIsEmptyAndNotLoaded)
{
    CKavrinStrEditDoc doc;
    EXPECT_FALSE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 0u);
    EXPECT_TRUE(doc.m_records.empty());
    doc.DeleteContents();
    EXPECT_FALSE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 0u);
}

TEST(DocumentLifecycle, FileNewAfterALoadEmptiesTheTable)
{
    TempDir dir;
    WriteBytes(dir / "two.str", twoStrings);
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir / "two.str").ok());
    EXPECT_TRUE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 2u);
    EXPECT_EQ(doc.m_records[1].nLength, 1) << "an empty text is its NUL alone";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 0u);
    EXPECT_TRUE(doc.m_records.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());
}

TEST(DocumentLifecycle, ANewDocumentSavedIsALoadedEmptyTable)
{
    TempDir dir;
    CKavrinStrEditDoc doc;
    doc.OnNewDocument();
    EXPECT_FALSE(doc.OnSaveDocument(dir / "no such folder" / "new.str").ok());
    EXPECT_FALSE(doc.m_bLoaded) << "a save that failed makes no string file";
    ASSERT_TRUE(doc.OnSaveDocument(dir / "new.str").ok());
    EXPECT_EQ(ReadBytes(dir / "new.str"), Bytes("\0\0\0\0", 4));
    EXPECT_TRUE(doc.m_bLoaded) << "the saved file is a string file with no strings";
    EXPECT_EQ(doc.m_nStringCount, 0u);
}

TEST(DocumentLifecycle, OpeningAnotherFileReplacesTheTableAndAFailedOpenLeavesItAsItWas)
{
    TempDir dir;
    WriteBytes(dir / "two.str", twoStrings);
    // Ten bytes are the count and the whole first record, so the promised second one is missing.
    WriteBytes(dir / "bad.str", twoStrings.substr(0, 10));
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir / "two.str").ok());
    ASSERT_TRUE(doc.OnOpenDocument(dir / "two.str").ok());
    EXPECT_EQ(doc.m_nStringCount, 2u) << "a load starts from an empty table";
    // The edit makes the table differ from the file, so a failed open that cleared or reread it
    // would show.
    PlannedEdit edit = PlanReplaceText(doc.Table(), 1, "edited");
    ASSERT_TRUE(edit.ok());
    doc.Apply(edit.TakeEdit());
    const CStringTable before = doc.Table(); // a copy with texts of its own
    EXPECT_FALSE(doc.OnOpenDocument(dir / "bad.str").ok());
    EXPECT_FALSE(doc.OnOpenDocument(dir / "missing.str").ok());
    EXPECT_TRUE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 2u);
    EXPECT_EQ(doc.Table(), before);
    EXPECT_EQ(doc.GetPathName(), dir / "two.str");
}
