// Saves that cannot complete: a full file system, a file size limit reached at
// byte N, and a save process killed at a random moment. Whatever happens, the
// file on disk holds exactly its old bytes or exactly the new ones.
#include "Backup.h"
#include "KavrinStrEditDoc.h"
#include "SampleTable.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavrin {
namespace {

using test::MemoryFile;
using test::ReadBytes;
using test::TempDir;

std::string BytesOf(CKavrinStrEditDoc& doc)
{
    MemoryFile file;
    EXPECT_TRUE(doc.WriteTo(file).ok());
    return file.bytes();
}

// The folder holds the target and nothing else: a failed save left no
// temporary file behind.
void ExpectOnlyTheTarget(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"table.str"});
}

// A document with unsaved edits, about to be saved over a file that holds an
// older, smaller table.
class SaveOverOldFile : public ::testing::Test {
protected:
    void PrepareIn(const std::filesystem::path& folder)
    {
        target = folder / "table.str";
        CKavrinStrEditDoc old;
        FillSampleTable(old, {200, 3, {}});
        ASSERT_TRUE(old.OnSaveDocument(target).ok());
        oldBytes = ReadBytes(target);
        FillSampleTable(doc, {20000, 4, {}});
        doc.SetModifiedFlag();
        newRecords = doc.m_records.size();
    }
    void ExpectFailedSaveChangedNothing(const Result& saved, const std::string& reason)
    {
        ASSERT_FALSE(saved.ok());
        EXPECT_NE(saved.message().find("table.str"), std::string::npos) << saved.message();
        EXPECT_NE(saved.message().find(reason), std::string::npos) << saved.message();
        EXPECT_NE(saved.message().find("The file on disk was left as it was."), std::string::npos) << saved.message();
        EXPECT_EQ(ReadBytes(target), oldBytes);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.m_records.size(), newRecords);
        ExpectOnlyTheTarget(target.parent_path());
    }

    std::filesystem::path target;
    std::string oldBytes;
    CKavrinStrEditDoc doc;
    std::size_t newRecords = 0;
};

// A small tmpfs of its own, where the system lets us mount one (root, and a
// system that allows it); the test is skipped elsewhere.
class FullFileSystem : public SaveOverOldFile {
protected:
    void SetUp() override
    {
        if (::mount("kavrin-test", m_dir.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=128k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
        m_mounted = true;
        PrepareIn(m_dir.path());
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount2(m_dir.path().c_str(), MNT_DETACH);
    }

private:
    TempDir m_dir;
    bool m_mounted = false;
};

TEST_F(FullFileSystem, SaveLeavesTheOldFileAndSaysTheDiskIsFull)
{
    ExpectFailedSaveChangedNothing(doc.OnSaveDocument(target), "No space left on device");
}

// The file size limit of the process stands in for a disk that fills up at
// byte N: a real write of the real safe save fails there, on any machine.
class WriteFailsAtByte : public SaveOverOldFile, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        PrepareIn(m_dir.path());
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    void LimitFileSize(std::size_t bytes)
    {
        rlimit limit = m_limit;
        limit.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

private:
    TempDir m_dir;
    rlimit m_limit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

TEST_P(WriteFailsAtByte, SaveLeavesTheOldFileAndSaysWhy)
{
    LimitFileSize(GetParam());
    const Result saved = doc.OnSaveDocument(target);
    ExpectFailedSaveChangedNothing(saved, "File too large");
}

// At the start, inside the first record, at a buffer's edge, and one byte
// before the end of the new file.
INSTANTIATE_TEST_SUITE_P(Limits, WriteFailsAtByte,
                         ::testing::Values(std::size_t{0}, std::size_t{3}, std::size_t{9}, std::size_t{256 * 1024},
                                           std::size_t{256 * 1024 + 1}, std::size_t{700000}),
                         [](const auto& row) { return "byte_" + std::to_string(row.param); });

// Two tables that a killed process saves in turn over one target, the first
// saved there to begin with.
struct TwoTables {
    explicit TwoTables(std::uint64_t seed)
    {
        FillSampleTable(first, {20000, seed, {}});
        FillSampleTable(second, {20000, seed + 1, {}});
        firstBytes = BytesOf(first);
        secondBytes = BytesOf(second);
        EXPECT_NE(firstBytes, secondBytes);
        EXPECT_TRUE(first.OnSaveDocument(target).ok());
    }
    TempDir dir;
    std::filesystem::path target = dir / "table.str";
    CKavrinStrEditDoc first;
    CKavrinStrEditDoc second;
    std::string firstBytes;
    std::string secondBytes;
};

TEST(KilledSave, TheFileIsAlwaysTheOldOrTheNewOneNeverAMixture)
{
    TwoTables tables(11);
    auto& [dir, target, first, second, firstBytes, secondBytes] = tables;

    std::mt19937 random(20261218); // the same moments on every run
    std::uniform_int_distribution<int> pause(0, 40000);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Save one table, then the other, until killed.
            for (;;) {
                static_cast<void>(second.OnSaveDocument(target));
                static_cast<void>(first.OnSaveDocument(target));
            }
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const std::string now = ReadBytes(target);
        const bool isFirst = now == firstBytes;
        const bool isSecond = now == secondBytes;
        ASSERT_TRUE(isFirst || isSecond) << "round " << round << ": " << now.size() << " bytes that are neither table";
        sawFirst += isFirst;
        sawSecond += isSecond;
        // The new file is unnamed until it is complete: a kill leaves nothing
        // beside the target, except in the moment between naming the complete
        // file and renaming it over the target.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path() == target)
                continue;
            const std::string left = ReadBytes(entry.path());
            EXPECT_EQ(entry.path().filename().string().substr(0, 8), ".kavrin-") << "round " << round;
            EXPECT_TRUE(left == firstBytes || left == secondBytes) << "round " << round << ": a torn file was left";
            std::filesystem::remove(entry.path());
        }
    }
    RecordProperty("rounds_ending_with_the_first_table", sawFirst);
    RecordProperty("rounds_ending_with_the_second_table", sawSecond);
}

// A save with a backup killed at a random moment: the file is the old or the
// new one, the backup a whole file; what the kills leave under temporary
// names is cleared by the next save in the folder.
TEST(KilledSave, WithABackupLeavesNothingTheNextSaveKeeps)
{
    TwoTables tables(13);
    auto& [dir, target, first, second, firstBytes, secondBytes] = tables;

    const auto saveWithBackup = [&](CKavrinStrEditDoc& doc) {
        CBackup backup;
        if (backup.Prepare(target) && doc.OnSaveDocument(target))
            static_cast<void>(backup.Commit());
    };
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> pause(0, 40000);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The last round stops between the backup's two steps for sure.
            if (round == 19) {
                CBackup backup;
                static_cast<void>(backup.Prepare(target));
                ::raise(SIGKILL);
            }
            for (;;) {
                saveWithBackup(second);
                saveWithBackup(first);
            }
        }
        if (round < 19) {
            ::usleep(static_cast<useconds_t>(pause(random)));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        const std::string now = ReadBytes(target);
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "round " << round;
        if (std::filesystem::exists(dir / "table.str.bak")) {
            const std::string kept = ReadBytes(dir / "table.str.bak");
            ASSERT_TRUE(kept == firstBytes || kept == secondBytes) << "round " << round;
        }
    }
    ASSERT_FALSE(FindLeftoverBackups(dir.path()).empty());

    ASSERT_TRUE(first.OnSaveDocument(target).ok());
    EXPECT_TRUE(FindLeftoverBackups(dir.path()).empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().rfind(".kavrin-bak-", 0), 0u) << entry.path();
}

} // namespace
} // namespace kavrin
