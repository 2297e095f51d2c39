// The safe save on a real file system: what it refuses to replace, what it
// keeps of the file it replaces, and what it leaves in the folder.
#include "Archive.h"
#include "Document.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// A document of a few bytes, enough to drive the base's save.
class BytesDoc : public CDocument {
public:
    explicit BytesDoc(std::string bytes) : m_bytes(std::move(bytes)) {}
    // Only storing does something; loading reads nothing and leaves the bytes as they were.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteBytes(m_bytes.data(), m_bytes.size());
    }
    std::unique_ptr<CDocument> NewOfSameKind() const override { return std::make_unique<BytesDoc>(""); }
    void AdoptContents(CDocument& other) override { m_bytes = std::move(dynamic_cast<BytesDoc&>(other).m_bytes); }

private:
    std::string m_bytes;
};

// Directory order is unspecified, so the names are sorted to be compared with a fixed list. Names
// that start with a dot are listed too, which is how a leftover temporary file shows up.
std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Looks at the path itself and does not follow a symbolic link. If the call fails the test is
// marked failed and the zeroed structure is returned.
struct stat StatOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Writes bytes to path as the editor saves, with the chosen kind of temporary file.
Result SaveBytes(const std::filesystem::path& path, const std::string& bytes, TempFile temp = TempFile::unnamed)
{
    // Opening, writing and committing share one try block, so a file exception from any of them
    // becomes an error result with its message.
    try {
        const std::unique_ptr<CFile> file = OpenFileForSafeWriting(path, temp);
        file->Write(bytes.data(), bytes.size());
        // This makes the new bytes the target; a file destroyed before it leaves the old one in
        // place. The warning is asked for afterwards, while the file object still lives.
        file->Commit();
        return Result::Ok(file->Warning());
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    }
}

// Each test runs once for each kind of temporary file, with a new fixture and so an empty folder
// of its own.
class SafeSave : public testing::TestWithParam<TempFile> {
protected:
    TempDir dir;
};

// A name of 255 bytes leaves no room for a suffix: the temporary file has a
// short name of its own.
TEST_P(SafeSave, TheLongestNameSaves)
{
    // 251 letters and the four characters of ".str" make 255 bytes, the longest name common Linux
    // file systems take.
    const auto target = dir / (std::string(251, 'n') + ".str");
    // The first save creates the file and the second replaces it, so both ways are tried with the
    // long name.
    ASSERT_TRUE(SaveBytes(target, "old", GetParam()).ok());
    const Result saved = SaveBytes(target, "new", GetParam());
    ASSERT_TRUE(saved.ok()) << saved.message();
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{target.filename().string()});
}

// Until it is complete, the new file has no name (a save killed meanwhile
// leaves nothing); where it has one from the start, it is short.
TEST_P(SafeSave, TheUnfinishedFileIsUnnamedOrHasAShortName)
{
    const auto target = dir / "table.str";
    WriteBytes(target, "old");
    {
        // The block ends without Commit, so the file object is destroyed with its four bytes
        // written but not put in place. The checks after the block see what that leaves.
        const std::unique_ptr<CFile> file = OpenFileForSafeWriting(target, GetParam());
        file->Write("half", 4);
        const std::vector<std::string> names = NamesIn(dir.path());
        if (GetParam() == TempFile::unnamed) {
            EXPECT_EQ(names, std::vector<std::string>{"table.str"});
        } else {
            ASSERT_EQ(names.size(), 2u);
            // A dot sorts before the letter t, so the temporary file is the first of the two
            // names. Its 14 characters are the eight of this prefix and six more.
            EXPECT_EQ(names[0].substr(0, 8), ".kavrin-");
            EXPECT_EQ(names[0].size(), 14u);
        }
    }
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"table.str"}) << "an unfinished save leaves nothing";
    EXPECT_EQ(ReadBytes(target), "old");
}

TEST_P(SafeSave, KeepsTheModeOwnerAndGroup)
{
    const auto target = dir / "table.str";
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    if (::geteuid() == 0) {
        // Only root may give a file away. For an ordinary user the file stays his own and the
        // comparison below still holds.
        ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0); // another user's file, as root
    }
    // Taken after the mode and owner are set, so it describes the file just as the save finds it.
    const struct stat before = StatOf(target);
    const Result saved = SaveBytes(target, "new", GetParam());
    ASSERT_TRUE(saved.ok()) << saved.message();
    EXPECT_EQ(saved.warning(), "");
    const struct stat after = StatOf(target);
    // The mask covers the set-user, set-group and sticky bits besides the nine permission bits, so
    // one of those appearing would fail too.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // Another inode number shows that a new file was put under the name, not that the old one was
    // overwritten in place.
    EXPECT_NE(after.st_ino, before.st_ino) << "the name gets a new file";
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, SafeSave, testing::Values(TempFile::unnamed, TempFile::named),
                         [](const auto& row) { return row.param == TempFile::unnamed ? "unnamed" : "named"; });

// Renaming needs only the folder's permission; a file whose mode lets no one
// write it is not replaced, not even by root.
class WriteProtection : public testing::TestWithParam<std::pair<mode_t, bool>> {};

// Each row gives a mode and whether the save should replace the file. A refusal must leave the
// bytes and the mode as they were, and in both cases no second file may remain in the folder.
TEST_P(WriteProtection, AFileWithoutWritePermissionIsNotReplaced)
{
    const auto [mode, replaced] = GetParam();
    TempDir dir;
    const auto target = dir / "table.str";
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    const Result saved = SaveBytes(target, "new");
    if (replaced) {
        EXPECT_TRUE(saved.ok()) << saved.message();
        EXPECT_EQ(ReadBytes(target), "new");
    } else {
        EXPECT_EQ(saved.message(), "Cannot save \"" + target.string() + "\": the file is write-protected.");
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(StatOf(target).st_mode & 07777, mode);
    }
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"table.str"});
}

// The rows without any write bit are refused. Mode 0200 can be written but not read and is still
// replaced, so being readable is no condition.
INSTANTIATE_TEST_SUITE_P(Modes, WriteProtection,
                         testing::Values(std::pair<mode_t, bool>{0444, false}, std::pair<mode_t, bool>{0400, false},
                                         std::pair<mode_t, bool>{0, false}, std::pair<mode_t, bool>{0644, true},
                                         std::pair<mode_t, bool>{0200, true}),
                         [](const auto& row) {
                             // "mode_" and four octal digits take nine characters and the closing
                             // zero, so 16 are enough.
                             char name[16];
                             std::snprintf(name, sizeof name, "mode_%04o", static_cast<unsigned>(row.param.first));
                             return std::string(name);
                         });

TEST(SafeSaveRefusal, ALinkLoopFailsAsOpeningDoes)
{
    TempDir dir;
    // A symbolic link may be made before its target exists, which lets the two links point at each
    // other.
    std::filesystem::create_symlink("b.str", dir / "a.str");
    std::filesystem::create_symlink("a.str", dir / "b.str");
    std::filesystem::create_symlink("self.str", dir / "self.str");
    for (const char* name : {"a.str", "self.str"}) {
        const Result saved = SaveBytes(dir / name, "new");
        EXPECT_EQ(saved.message(),
                  "Cannot save \"" + (dir / name).string() + "\": Too many levels of symbolic links. Nothing was written.");
    }
    // is_symlink looks at the link without following it, so it works on a loop and shows that no
    // regular file took its name.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.str"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "b.str"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "self.str"));
    EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"a.str", "b.str", "self.str"}));
}

// A rename would put a regular file over the pipe as readily as over another file, so the kind of
// the target has to be checked before.
TEST(SafeSaveRefusal, AFifoIsNotReplacedByARegularFile)
{
    TempDir dir;
    const auto fifo = dir / "pipe.str";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const Result saved = SaveBytes(fifo, "new");
    EXPECT_EQ(saved.message(), "Cannot save \"" + fifo.string() + "\": it is not a regular file.");
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
}

// The save as another user, in a child process that has become that user;
// "ok", the message and the warning come back on a pipe.
struct SaveOutcome {
    bool ok = false;
    std::string message;
    std::string warning;
};

// Forks, changes user in the child and saves there, so the test process keeps its root rights for
// the checks and the cleanup. The parent collects the report, waits for the child and takes the
// report apart.
SaveOutcome SaveAsUser(uid_t uid, gid_t gid, const std::filesystem::path& target)
{
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    // The child leaves by _exit on both ways out. Returning would let it carry on with the
    // remaining tests as a second copy of the program.
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: once the user is no longer root, the process may not change its
        // groups, so they go first and the user last. Setting the supplementary groups drops those
        // of root, which could otherwise grant access.
        if (::setgroups(1, &gid) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(3);
        BytesDoc doc("new");
        const Result saved = doc.OnSaveDocument(target);
        // The report is one digit, the message, a newline and the warning. A good save with no
        // message and the warning W is sent as "1", newline, W.
        const std::string report = (saved.ok() ? "1" : "0") + saved.message() + '\n' + saved.warning();
        static_cast<void>(::write(channel[1], report.data(), report.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    // read returns 0 only when no write end is open, so the parent must have closed its own before
    // this loop. Reading before waiting also keeps the child from blocking on a full pipe.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not become user " << uid;
    SaveOutcome outcome;
    // A child that could not change user sends nothing; the outcome then keeps its defaults and
    // counts as not saved.
    if (report.empty())
        return outcome;
    const std::size_t newline = report.find('\n');
    outcome.ok = report[0] == '1';
    // The digit at position 0 is skipped. With an empty message the newline is at 1, so the length
    // is 0.
    outcome.message = report.substr(1, newline - 1);
    outcome.warning = report.substr(newline + 1);
    return outcome;
}

// As an ordinary user: root runs the save as "nobody" where the machine has it.
class SaveAsOrdinaryUser : public testing::Test {
protected:
    void SetUp() override
    {
        // The entry belongs to the C library and a later lookup may overwrite it, so the two
        // numbers are copied into the fixture.
        const passwd* user = ::getpwnam("nobody");
        if (::geteuid() != 0 || !user)
            GTEST_SKIP() << "needs root and the user nobody to save as an ordinary user";
        uid = user->pw_uid;
        gid = user->pw_gid;
        // The user must own the folder to create and rename files in it; the test process made it
        // as root.
        ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
    }
    uid_t uid = 0;
    gid_t gid = 0;
    TempDir dir;
};

TEST_F(SaveAsOrdinaryUser, HisOwnReadOnlyFileIsNotReplaced)
{
    const auto target = dir / "mine.str";
    WriteBytes(target, "old");
    // The test process is root and so owns what it writes; the file has to be handed over to be
    // the user's own.
    ASSERT_EQ(::chown(target.c_str(), uid, gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const SaveOutcome saved = SaveAsUser(uid, gid, target);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, "Cannot save \"" + target.string() + "\": the file is write-protected.");
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"mine.str"});
}

TEST_F(SaveAsOrdinaryUser, HisOwnFileKeepsItsOwnerWithoutAWord)
{
    const auto target = dir / "mine.str";
    WriteBytes(target, "old");
    ASSERT_EQ(::chown(target.c_str(), uid, gid), 0);
    const SaveOutcome saved = SaveAsUser(uid, gid, target);
    EXPECT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.warning, "");
    EXPECT_EQ(StatOf(target).st_uid, uid);
}

// Another user's file that his group may write: the save goes ahead, keeps
// the group and the mode, and says who owns the file now.
TEST_F(SaveAsOrdinaryUser, AGroupWritableFileOfAnotherUserIsSavedAndSaysWhoOwnsItNow)
{
    const auto target = dir / "shared.str";
    WriteBytes(target, "old");
    // Root stays the owner and only the group becomes the user's, so his right to write comes from
    // the group bits of 0664 set next.
    ASSERT_EQ(::chown(target.c_str(), 0, gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
    const SaveOutcome saved = SaveAsUser(uid, gid, target);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.warning, "\"" + target.string() + "\" now belongs to nobody");
    EXPECT_EQ(ReadBytes(target), "new");
    const struct stat after = StatOf(target);
    // An ordinary user cannot give a file to someone else, so the new file is his, and the warning
    // tells of it.
    EXPECT_EQ(after.st_uid, uid);
    EXPECT_EQ(after.st_gid, gid);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
}

} // namespace
