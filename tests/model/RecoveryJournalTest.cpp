// The recovery journal on a real file system: edits written and read back,
// a journal cut short or damaged, one left by a process that ended, the copy
// of the file as read, and the bound that compaction keeps.
#include "Bytes.h"
#include "DocumentJournal.h"
#include "KavrinStrEditDoc.h"
#include "RandomEdits.h"
#include "RecoveryJournal.h"
#include "SampleTable.h"
#include "TableEditRecord.h"
#include "Tables.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavrin {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::string Encoded(const TableEdit& edit)
{
    std::string bytes;
    CByteWriter out(bytes);
    WriteTableEdit(out, edit);
    return bytes;
}

// Every kind of edit reads back as it was written; every cut of its bytes
// is refused, never read as another edit.
TEST(TableEditRecord, ReadsBackEveryKindAndRefusesEveryCut)
{
    const std::vector<TableEdit> edits = {
        ReplaceTextEdit{3, "two\r\nlines \xE9"},
        ReplaceTextsEdit{{{0, ""}, {7, std::string(5000, 'x')}, {2, "lone\rCR"}}},
        InsertEdit{5, {0xE901, 68}, "new", {{0xE901, 100}, {0xE901, 132}}},
        RemoveEdit{1, {{0xE901, 36}}},
        RemoveEdit{0, {}},
    };
    for (const TableEdit& edit : edits) {
        const std::string bytes = Encoded(edit);
        CByteReader in(bytes);
        const std::optional<TableEdit> back = ReadTableEdit(in);
        ASSERT_TRUE(back) << edit.index();
        EXPECT_TRUE(in.AtEnd());
        // A record written as it is made declares this size before its bytes.
        EXPECT_EQ(EncodedSizeOf(edit), bytes.size()) << edit.index();
        EXPECT_EQ(Encoded(*back), bytes);
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 64) {
            CByteReader shortIn(std::string_view(bytes).substr(0, cut));
            EXPECT_FALSE(ReadTableEdit(shortIn)) << edit.index() << " cut at " << cut;
        }
    }
}

std::filesystem::path WriteJournal(const std::filesystem::path& path, const std::vector<std::string>& records)
{
    CJournalFile file;
    EXPECT_TRUE(CJournalFile::Create(path, records.at(0), file));
    for (std::size_t i = 1; i < records.size(); ++i)
        EXPECT_TRUE(file.Append(records[i]));
    file.Close();
    return path;
}

std::vector<std::string> ReadBack(const std::filesystem::path& path, bool& damaged)
{
    std::optional<CJournalFile> file = CJournalFile::TakeOver(path);
    EXPECT_TRUE(file);
    return file ? file->ReadRecords(damaged) : std::vector<std::string>{};
}

// A journal cut at any byte, or with a byte changed, gives back its whole
// records before the damage and says it is damaged.
TEST(JournalFile, CutShortOrDamagedGivesItsWholeRecordsBefore)
{
    TempDir dir;
    const std::vector<std::string> records = {"first", "", std::string(300, 'r'), "last"};
    const std::filesystem::path path = WriteJournal(dir / "a.journal", records);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string bytes = ReadBytes(path);
    bool damaged = true;
    EXPECT_EQ(ReadBack(path, damaged), records);
    EXPECT_FALSE(damaged);

    std::size_t end = 0;
    for (std::size_t whole = 0; whole < records.size(); ++whole) {
        const std::size_t next = end + 12 + records[whole].size();
        for (const std::size_t cut : {end + 1, end + 11, next - 1}) {
            if (cut >= next)
                continue;
            WriteBytes(path, bytes.substr(0, cut));
            EXPECT_EQ(ReadBack(path, damaged), std::vector<std::string>(records.begin(), records.begin() + whole));
            EXPECT_TRUE(damaged) << cut;
        }
        std::string changed = bytes;
        changed[next - 1] ^= 0x20;
        WriteBytes(path, changed);
        EXPECT_EQ(ReadBack(path, damaged), std::vector<std::string>(records.begin(), records.begin() + whole));
        EXPECT_TRUE(damaged);
        end = next;
    }
}

// A record written as it is made that fails, or comes out longer or shorter
// than it said, is taken back: the journal reads as before, undamaged, and
// takes the next record.
TEST(JournalFile, RecordMadeWrongIsTakenBack)
{
    TempDir dir;
    CJournalFile file;
    ASSERT_TRUE(CJournalFile::Create(dir / "a.journal", "header", file));
    const auto writing = [](std::string bytes, bool fails) {
        return [bytes, fails](CFile& out) {
            out.Write(bytes.data(), bytes.size());
            return fails ? Result::Error("no table") : Result::Ok();
        };
    };
    struct Case {
        std::uint64_t size;
        std::string bytes;
        bool fails;
    };
    for (const Case& wrong : {Case{5, "four", false}, Case{3, "four", false}, Case{4, "four", true}}) {
        EXPECT_FALSE(file.AppendUnflushed(wrong.size, writing(wrong.bytes, wrong.fails))) << wrong.bytes.size();
        EXPECT_TRUE(file.Flush());
    }
    ASSERT_TRUE(file.AppendUnflushed(8, writing("streamed", false)));
    ASSERT_TRUE(file.Flush());
    ASSERT_TRUE(file.Append("last"));
    const std::filesystem::path path = file.Path();
    file.Close();
    bool damaged = true;
    EXPECT_EQ(ReadBack(path, damaged), (std::vector<std::string>{"header", "streamed", "last"}));
    EXPECT_FALSE(damaged);
}

// A journal its process still holds is not another's to take.
TEST(JournalFile, HeldByARunningWriterIsNotTakenOver)
{
    TempDir dir;
    CJournalFile held;
    ASSERT_TRUE(CJournalFile::Create(dir / "held.journal", "header", held));
    EXPECT_FALSE(CJournalFile::TakeOver(dir / "held.journal"));
    held.Close();
    EXPECT_TRUE(CJournalFile::TakeOver(dir / "held.journal"));
}

// A child process edits a file under a journal and ends without a word (as
// killed); what it did is found in the folder and replays on the journal's base.
class LeftJournals : public testing::Test {
protected:
    void SetUp() override
    {
        FillSampleTable(sample, {400, 5, {}});
        ASSERT_TRUE(sample.OnSaveDocument(file));
        ASSERT_EQ(::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1), 0);
        folder = RecoveryFolder();
        ASSERT_EQ(folder, dir / "state" / "kavrinstredit" / "recovery");
    }

    // Runs edits in a child process that ends at once after them; gives the
    // table the child had at its end.
    CStringTable EditInChild(int edits, std::uint32_t seed, const std::string& typed = {})
    {
        std::mt19937 random(seed);
        std::vector<TableEdit> planned;
        CKavrinStrEditDoc model;
        EXPECT_TRUE(model.OnOpenDocument(file));
        for (int i = 0; i < edits;) {
            PlannedEdit edit = test::RandomEdit(model.Table(), random);
            if (!edit)
                continue;
            planned.push_back(edit.edit());
            model.Apply(edit.TakeEdit());
            ++i;
        }
        RunInChild(std::move(planned), typed);
        return model.Table();
    }

    void RunInChild(std::vector<TableEdit> planned, const std::string& typed = {})
    {
        CKavrinStrEditDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(file));
        const pid_t child = ::fork();
        if (child == 0) {
            CDocumentJournal journal(doc, [this] { return StampOf(file); });
            for (TableEdit& edit : planned) {
                journal.Record(JournalEntry::Kind::edit, "Apply Changes", edit);
                doc.Apply(std::move(edit));
                journal.Settle();
            }
            if (!typed.empty())
                journal.RecordTyped(3, typed);
            journal.WaitForBaseCopy();
            ::_exit(0);
        }
        EXPECT_EQ(::waitpid(child, nullptr, 0), child);
    }

    static CStringTable Replayed(const LeftJournal& left)
    {
        JournalBase base = OpenJournalBase(left);
        EXPECT_TRUE(base.bytes) << base.error;
        CKavrinStrEditDoc doc;
        if (!base.bytes)
            return {};
        EXPECT_TRUE(doc.ReadFrom(*base.bytes));
        for (const JournalEntry& entry : left.contents.entries)
            if (entry.applied)
                doc.Apply(*entry.applied);
        return doc.Table();
    }

    TempDir dir;
    std::filesystem::path file = dir / "game.str";
    std::filesystem::path folder;
    CKavrinStrEditDoc sample;
};

TEST_F(LeftJournals, ReplayOnTheFileGivesTheTableTheProcessLeft)
{
    const CStringTable expected = EditInChild(12, 1, "typed caf\xC3\xA9");
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    const JournalContents& contents = left[0].contents;
    EXPECT_EQ(contents.header.file, file);
    EXPECT_EQ(contents.Steps(), 12u);
    EXPECT_FALSE(contents.damaged);
    ASSERT_EQ(contents.entries.back().kind, JournalEntry::Kind::typed);
    EXPECT_EQ(contents.entries.back().name, "typed caf\xC3\xA9");
    EXPECT_EQ(contents.entries.back().position, 3u);
    EXPECT_TRUE(OpenJournalBase(left[0]).fileUnchanged);
    EXPECT_EQ(Replayed(left[0]), expected);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    DiscardJournal(left[0]);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The file replaced since: the copy made at the first edit is the base.
TEST_F(LeftJournals, FileChangedSinceReplaysOnTheCopyAsRead)
{
    const CStringTable expected = EditInChild(5, 2);
    CKavrinStrEditDoc other;
    FillSampleTable(other, {50, 9, {}});
    ASSERT_TRUE(other.OnSaveDocument(file));
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(OpenJournalBase(left[0]).fileUnchanged);
    EXPECT_EQ(Replayed(left[0]), expected);
}

// Cut anywhere in its last record, a journal replays to the edit before.
TEST_F(LeftJournals, CutShortReplaysUpToItsLastWholeRecord)
{
    EditInChild(6, 3);
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    const std::filesystem::path path = left[0].file.Path();
    left.clear();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 3);
    left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].contents.damaged);
    EXPECT_EQ(left[0].contents.Steps(), 5u);
}

// Many edits of a small table: the journal stays near the size of the
// table's texts, and still replays to the table the process left.
TEST_F(LeftJournals, CompactionKeepsTheJournalBoundedAndWhole)
{
    // Hundreds of flushes: in memory where the machine has a folder there,
    // since the bound, not the disk, is what is looked at.
    char shm[] = "/dev/shm/kavrin-journal-XXXXXX";
    std::filesystem::path memory;
    if (::mkdtemp(shm) != nullptr) {
        memory = shm;
        ASSERT_EQ(::setenv("XDG_STATE_HOME", shm, 1), 0);
        folder = RecoveryFolder();
    }
    const CStringTable expected = EditInChild(700, 4);
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup()
        {
            std::error_code error;
            if (!path.empty())
                std::filesystem::remove_all(path, error);
        }
    } cleanup{memory};
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].contents.header.table);
    EXPECT_LT(left[0].contents.Steps(), 700u);
    EXPECT_LE(left[0].file.Size(), 3 * std::max<std::uint64_t>(CDocumentJournal::kCompactAbove, expected.TextBytes()));
    EXPECT_FALSE(std::filesystem::exists(BaseCopyOf(left[0].file.Path())));
    EXPECT_EQ(Replayed(left[0]), expected);
}

// A Replace All too large to be held twice, its undo and its redo: written
// into the journal as they are made, they replay.
TEST_F(LeftJournals, LargeStepsWrittenAsTheyAreMadeReplay)
{
    CKavrinStrEditDoc model;
    ASSERT_TRUE(model.OnOpenDocument(file));
    std::vector<ReplaceTextEdit> texts;
    for (std::size_t i = 0; i < model.Table().size(); ++i)
        texts.push_back({i, std::string(1000, static_cast<char>('a' + i % 26))});
    PlannedEdit batch = PlanReplaceTexts(model.Table(), std::move(texts));
    ASSERT_TRUE(batch);
    ASSERT_GE(StepSize("Replace All", batch.edit()), CDocumentJournal::kWriteBesideAbove);
    std::vector<TableEdit> steps{batch.edit()};
    steps.push_back(model.Apply(batch.TakeEdit()));
    steps.push_back(model.Apply(steps.back()));
    model.Apply(steps.back());
    RunInChild(steps);
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].contents.damaged);
    ASSERT_FALSE(left[0].contents.entries.empty());
    EXPECT_EQ(Replayed(left[0]), model.Table());
}

// Two editors on one file: a journal each, both left, the later first.
TEST_F(LeftJournals, TwoEditorsOfOneFileLeaveAJournalEach)
{
    const CStringTable first = EditInChild(3, 5);
    const CStringTable second = EditInChild(4, 6);
    std::vector<LeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(left[0].file.Path(), left[1].file.Path());
    EXPECT_EQ(left[0].contents.header.file, file);
    EXPECT_EQ(left[1].contents.header.file, file);
    EXPECT_GE(left[0].contents.LastMs(), left[1].contents.LastMs());
    EXPECT_EQ(Replayed(left[0]), second);
    EXPECT_EQ(Replayed(left[1]), first);
}

} // namespace
} // namespace kavrin
