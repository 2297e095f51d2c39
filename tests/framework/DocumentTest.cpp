/*
 * Drives the opening, saving and view notification of CDocument through a document holding one
 * 32-bit number, stored as four bytes with the lowest first. The number document supplies the
 * reading, clearing and handing over of contents that the base asks for, and a counting view
 * records each notification. Most tests use real files in a temporary folder; the one about a full
 * disk writes to a file in memory. Together they hold the base to one rule: the modified flag
 * clears and the views hear of it on success, while a failed open leaves the document alone.
 */
#include "Archive.h"
#include "Document.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <utility>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// A document of one 32-bit number, enough to drive the base's open and save.
class NumberDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        // Storing writes the value repeat times and loading reads it once, so repeat only makes
        // the output larger: 100000 repeats give 400000 bytes.
        if (ar.IsStoring()) {
            for (std::uint32_t i = 0; i < repeat; ++i)
                ar << value;
        } else {
            ar >> value;
        }
        // With a null sender no view is left out. A document fresh from NewOfSameKind has no
        // views, so reading into such a one tells nobody.
        UpdateAllViews(nullptr);
    }
    void DeleteContents() override { value = 0; }
    std::unique_ptr<CDocument> NewOfSameKind() const override { return std::make_unique<NumberDoc>(); }
    // Takes the number out of the other document and leaves 0 there. The cast is to a reference,
    // so a document of another kind throws std::bad_cast instead of being read wrongly.
    void AdoptContents(CDocument& other) override
    {
        auto& read = dynamic_cast<NumberDoc&>(other);
        value = std::exchange(read.value, 0);
    }
    std::uint32_t value = 0;
    std::uint32_t repeat = 1;
};

class CountingView : public CView {
public:
    void OnUpdate(CView* sender, UpdateHint hint) override
    {
        ++updates;
        // The comparison adds 1 or 0, so this counts the updates that carry the everything hint
        // and cannot exceed updates.
        everything += hint == UpdateHint::everything;
        lastSender = sender;
        lastHint = hint;
    }
    int updates = 0;
    int everything = 0;
    CView* lastSender = nullptr;
    UpdateHint lastHint = UpdateHint::everything;
};

} // namespace

TEST(Document, OpenReadsTheFileAndUpdatesViews)
{
    TempDir dir;
    // The length is given because the bytes hold zeros, at which a plain C string would end after
    // one byte. 0x2A in the lowest byte is 42.
    WriteBytes(dir / "n.bin", Bytes("\x2A\x00\x00\x00", 4));
    NumberDoc doc;
    CountingView view;
    doc.AddView(&view);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(dir / "n.bin").ok());
    EXPECT_EQ(doc.value, 42u);
    // Only updates with the everything hint count here, so one with another hint, such as asSaved
    // for the flag that was set above, does not disturb the number.
    EXPECT_EQ(view.everything, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "n.bin");
}

TEST(Document, EveryViewButTheSenderIsToldTheHint)
{
    NumberDoc doc;
    CountingView sender, other, third;
    for (CView* view : {static_cast<CView*>(&sender), static_cast<CView*>(&other), static_cast<CView*>(&third)})
        doc.AddView(view);
    doc.UpdateAllViews(&sender, UpdateHint::textsDecodedAnew);
    EXPECT_EQ(sender.updates, 0);
    for (const CountingView* view : {&other, &third}) {
        EXPECT_EQ(view->updates, 1);
        EXPECT_EQ(view->lastSender, &sender);
        EXPECT_EQ(view->lastHint, UpdateHint::textsDecodedAnew);
    }
}

// Back to unmodified (a save, an undo to the save) the views hear that the
// document is as its file holds it; becoming modified tells them nothing.
TEST(Document, TheViewsAreToldWhenTheDocumentIsAsSavedAgain)
{
    NumberDoc doc;
    CountingView view;
    doc.AddView(&view);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(view.updates, 0);
    doc.SetModifiedFlag(false);
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(view.lastHint, UpdateHint::asSaved);
    // The flag is already false, so this call changes nothing and the count stays at 1.
    doc.SetModifiedFlag(false);
    EXPECT_EQ(view.updates, 1) << "only a change of the flag tells";
}

// A file that cannot be read changes nothing of the open document: its data,
// path, title and modified flag, and its views are not told of anything.
TEST(Document, FailedOpenLeavesTheDocumentAsItWasAndNamesTheFile)
{
    TempDir dir;
    WriteBytes(dir / "open.bin", Bytes("\x07\x00\x00\x00", 4));
    WriteBytes(dir / "short.bin", Bytes("\x2A\x00", 2));
    // Two ways to fail: short.bin opens but ends after two of the four bytes, and none.bin does
    // not exist.
    for (const char* name : {"short.bin", "none.bin"}) {
        SCOPED_TRACE(name);
        NumberDoc doc;
        CountingView view;
        doc.AddView(&view);
        ASSERT_TRUE(doc.OnOpenDocument(dir / "open.bin").ok());
        // 8 is neither the 7 in the file nor the 0 of a cleared document, so a reload or a
        // clearing would both show.
        doc.value = 8;
        doc.SetModifiedFlag();
        const Result result = doc.OnOpenDocument(dir / name);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.message().find(name), std::string::npos) << result.message();
        EXPECT_EQ(doc.value, 8u);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetPathName(), dir / "open.bin");
        EXPECT_EQ(doc.GetTitle(), "open.bin");
        EXPECT_EQ(view.updates, 1) << "only the first open told the view";
    }
}

TEST(Document, OpenOfAMissingFileOrAFolderSaysWhy)
{
    TempDir dir;
    NumberDoc doc;
    const Result missing = doc.OnOpenDocument(dir / "none.bin");
    EXPECT_NE(missing.message().find("No such file"), std::string::npos) << missing.message();
    const Result folder = doc.OnOpenDocument(dir.path());
    EXPECT_NE(folder.message().find("Is a directory"), std::string::npos) << folder.message();
}

TEST(Document, SaveReplacesTheTargetAndKeepsItsPermissions)
{
    TempDir dir;
    const auto target = dir / "n.bin";
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0640);
    NumberDoc doc;
    doc.value = 7;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(target).ok());
    EXPECT_EQ(ReadBytes(target), Bytes("\x07\x00\x00\x00", 4));
    EXPECT_FALSE(doc.IsModified());
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A default-made directory iterator is the end, so the distance is the number of entries in
    // the folder: the target alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "temporary file left behind";
}

TEST(Document, SaveThatCannotCompleteLeavesTheOldFileAndStaysModified)
{
    NumberDoc doc;
    doc.repeat = 100000;
    doc.SetModifiedFlag();
    // The 400000 bytes of the document do not fit in the 1000 this file is given, so the write
    // fails partway.
    MemoryFile full({}, 1000);
    const Result result = doc.WriteTo(full);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("No space left"), std::string::npos);
    // Without a commit the target of a safe save is not replaced, which here stands for the old
    // file being kept.
    EXPECT_FALSE(full.committed());
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, SaveIntoAMissingFolderFailsWithoutTouchingAnything)
{
    TempDir dir;
    NumberDoc doc;
    const auto target = dir / "no-such-folder" / "n.bin";
    const Result result = doc.OnSaveDocument(target);
    ASSERT_FALSE(result.ok());
    // There was no file on disk to leave as it was.
    EXPECT_EQ(result.message(), "Cannot save \"" + target.string() + "\": No such file or directory. Nothing was written.");
}

TEST(Document, SavingThroughASymbolicLinkWritesTheFileItPointsTo)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real" / "n.bin", "old");
    // The link's text is relative, so it is resolved from the folder that holds the link, not from
    // the current directory.
    std::filesystem::create_symlink("real/n.bin", dir / "link.bin");
    NumberDoc doc;
    doc.value = 9;
    ASSERT_TRUE(doc.OnSaveDocument(dir / "link.bin").ok());
    // A rename onto the link's own name would have put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bin"));
    EXPECT_EQ(ReadBytes(dir / "real" / "n.bin"), Bytes("\x09\x00\x00\x00", 4));
}
