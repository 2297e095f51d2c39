// The backup kept before a save replaces a file, and the stamp that tells
// whether another program has changed a file, on a real file system.
#include "Backup.h"
#include "FileStamp.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kavrin;
using namespace kavrin::test;

namespace {

ino_t InodeOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

std::size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Backup, IsASecondNameOfTheOldFileThatTheNextRenameLeaves)
{
    TempDir dir;
    WriteBytes(dir / "game.str", "old");
    WriteBytes(dir / "game.str.bak", "older");
    ASSERT_TRUE(MakeBackup(dir / "game.str"));
    EXPECT_EQ(InodeOf(dir / "game.str.bak"), InodeOf(dir / "game.str"));
    // What a save does next: a new file renamed over the old name.
    WriteBytes(dir / "new", "new");
    std::filesystem::rename(dir / "new", dir / "game.str");
    EXPECT_EQ(ReadBytes(dir / "game.str.bak"), "old");
    // Made again while it already is that file, it stays, with no name left over.
    ASSERT_TRUE(MakeBackup(dir / "game.str"));
    ASSERT_TRUE(MakeBackup(dir / "game.str"));
    EXPECT_EQ(ReadBytes(dir / "game.str.bak"), "new");
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(Backup, ThatCannotBeMadeLeavesTheOlderOneAndNamesWhy)
{
    TempDir dir;
    const std::filesystem::path file = dir / (std::string(251, 'k') + ".str");
    WriteBytes(file, "old");
    const Result result = MakeBackup(file);
    ASSERT_FALSE(result);
    EXPECT_NE(result.message().find("File name too long"), std::string::npos) << result.message();
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(Backup, OfALinkIsBesideTheFileItNames)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "game");
    WriteBytes(dir / "game" / "Kavrin.str", "old");
    std::filesystem::create_symlink(dir / "game" / "Kavrin.str", dir / "link.str");
    EXPECT_EQ(BackupPathOf(dir / "link.str"), std::filesystem::canonical(dir / "game") / "Kavrin.str.bak");
    ASSERT_TRUE(MakeBackup(dir / "link.str"));
    EXPECT_EQ(ReadBytes(dir / "game" / "Kavrin.str.bak"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir / "link.str.bak"));
}

TEST(FileStamp, TellsOtherBytesButNotATouchOrACopyOfTheSame)
{
    TempDir dir;
    const std::filesystem::path file = dir / "game.str";
    WriteBytes(file, "bytes");
    const std::optional<FileStamp> stamp = StampOf(file);
    ASSERT_TRUE(stamp);
    EXPECT_FALSE(ChangedSince(file, *stamp));

    const struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 678}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_FALSE(ChangedSince(file, *stamp));
    WriteBytes(dir / "copy", "bytes");
    std::filesystem::rename(dir / "copy", file);
    EXPECT_FALSE(ChangedSince(file, *stamp));

    // Other bytes of the same size, with the time put back as it was.
    WriteBytes(file, "BYTES");
    const struct timespec back[2] = {{0, UTIME_OMIT},
                                     {stamp->modifiedNs / 1'000'000'000, stamp->modifiedNs % 1'000'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), back, 0), 0);
    EXPECT_TRUE(ChangedSince(file, *stamp));
    WriteBytes(file, "longer bytes");
    EXPECT_TRUE(ChangedSince(file, *stamp));

    std::filesystem::remove(file);
    EXPECT_FALSE(StampOf(file));
    EXPECT_FALSE(ChangedSince(file, *stamp));
}

// Files larger than the blocks the hash reads: one byte anywhere is a change.
TEST(FileStamp, TellsOneOtherByteInAFileOfManyBlocks)
{
    TempDir dir;
    const std::filesystem::path file = dir / "large.str";
    std::string bytes(3 * (1 << 20) + 17, 'a');
    WriteBytes(file, bytes);
    const std::optional<FileStamp> stamp = StampOf(file);
    ASSERT_TRUE(stamp);
    for (const std::size_t at : {std::size_t{0}, std::size_t{1} << 20, bytes.size() - 1}) {
        std::string other = bytes;
        other[at] = 'b';
        WriteBytes(file, other);
        EXPECT_TRUE(ChangedSince(file, *stamp)) << at;
    }
    WriteBytes(file, bytes);
    EXPECT_FALSE(ChangedSince(file, *stamp));
}

TEST(Backup, NotCommittedLeavesTheOlderOneAndNothingElse)
{
    TempDir dir;
    WriteBytes(dir / "game.str", "old");
    WriteBytes(dir / "game.str.bak", "older");
    {
        CBackup backup;
        ASSERT_TRUE(backup.Prepare(dir / "game.str"));
    }
    EXPECT_EQ(ReadBytes(dir / "game.str.bak"), "older");
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// A backup whose name is taken by something a rename cannot replace stops
// before anything is made, so that the save is never done without it.
TEST(Backup, WhoseNameIsAFolderCannotBeMade)
{
    TempDir dir;
    WriteBytes(dir / "game.str", "old");
    std::filesystem::create_directory(dir / "game.str.bak");
    const Result result = MakeBackup(dir / "game.str");
    ASSERT_FALSE(result);
    EXPECT_NE(result.message().find("game.str.bak\": it is a folder"), std::string::npos) << result.message();
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "game.str.bak"));
}

// A process that prepared a backup and died before it was committed (a save
// killed halfway) left a temporary name; one whose process still runs is a
// save under way and is left alone.
TEST(Backup, LeftByADeadProcessIsFoundAndRemovedButNotOneUnderWay)
{
    TempDir dir;
    WriteBytes(dir / "game.str", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CBackup backup;
        static_cast<void>(backup.Prepare(dir / "game.str"));
        ::_exit(0); // no destructor: as if killed
    }
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    CBackup underWay;
    ASSERT_TRUE(underWay.Prepare(dir / "game.str"));
    WriteBytes(dir / ".kavrin-bak-12", "a name of another kind");
    ASSERT_EQ(EntriesIn(dir.path()), 4u);

    const std::vector<std::filesystem::path> leftovers = FindLeftoverBackups(dir.path());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].filename().string().rfind(".kavrin-bak-" + std::to_string(child) + "-", 0), 0u)
        << leftovers[0];
    EXPECT_EQ(ReadBytes(leftovers[0]), "old");
    RemoveLeftoverBackups(dir.path());
    EXPECT_FALSE(std::filesystem::exists(leftovers[0]));
    EXPECT_EQ(EntriesIn(dir.path()), 3u);
    ASSERT_TRUE(underWay.Commit());
    EXPECT_EQ(ReadBytes(dir / "game.str.bak"), "old");
}

} // namespace
