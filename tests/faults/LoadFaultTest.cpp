// Files that are not string files: each gives a clear error that names the
// file, and leaves the document empty and not loaded, whatever it held before.
#include "KavrinStrEditDoc.h"
#include "SampleTable.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrin {
namespace {

using test::TempDir;
using test::WriteBytes;

std::string RandomBytes(std::uint32_t seed, std::size_t size)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct BadFile {
    const char* name;
    // Makes the bad file in the folder and gives its path.
    std::filesystem::path (*make)(const TempDir& dir);
    const char* reason; // a part of the message that says why
};

class UnreadableFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnreadableFile, GivesAClearErrorAndLeavesTheDocumentAsItWas)
{
    if (std::string_view(GetParam().name) == "no_read_permission" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    TempDir dir;
    const std::filesystem::path path = GetParam().make(dir);
    CKavrinStrEditDoc doc;
    FillSampleTable(doc, {50, 1, {}}); // what an earlier file left
    const CStringTable before = doc.Table(); // a copy with texts of its own
    const Result read = doc.OnOpenDocument(path);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.message().find(path.filename().string()), std::string::npos) << read.message();
    EXPECT_NE(read.message().find(GetParam().reason), std::string::npos) << read.message();
    EXPECT_TRUE(doc.m_bLoaded);
    EXPECT_EQ(doc.Table(), before);
    EXPECT_EQ(doc.m_nStringCount, before.size());
    EXPECT_TRUE(doc.GetPathName().empty());
}

std::filesystem::path Write(const TempDir& dir, const char* name, const std::string& bytes)
{
    WriteBytes(dir / name, bytes);
    return dir / name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableFile,
    ::testing::Values(
        BadFile{"random_bytes_small", [](const TempDir& d) { return Write(d, "noise-1.str", RandomBytes(1, 64)); },
                "the file ends"},
        BadFile{"random_bytes_large",
                [](const TempDir& d) { return Write(d, "noise-2.str", RandomBytes(2, 1 << 20)); }, "Cannot read"},
        BadFile{"a_directory",
                [](const TempDir& d) {
                    std::filesystem::create_directory(d / "folder.str");
                    return d / "folder.str";
                },
                "Is a directory"},
        BadFile{"no_read_permission",
                [](const TempDir& d) {
                    const auto path = Write(d, "locked.str", std::string("\0\0\0\0", 4));
                    ::chmod(path.c_str(), 0);
                    return path;
                },
                "Permission denied"},
        BadFile{"missing", [](const TempDir& d) { return d / "missing.str"; }, "No such file"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin
