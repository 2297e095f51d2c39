/*
 * Checks the binary archive on files held in memory: the byte order of stored values, the error
 * raised when a file ends inside a value, and the search for a terminated text. The last tests
 * make that search cross buffer refills and outgrow a buffer sized for a smaller file.
 */
#include "Archive.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kavrin;
using kavrin::test::MemoryFile;

TEST(Archive, WritesLittleEndianAndReadsItBack)
{
    MemoryFile out;
    {
        CArchive ar(out, CArchive::Mode::store);
        ar << std::uint32_t{0x01020304} << std::uint16_t{0xE901} << 'x';
        ar.Close();
    }
    EXPECT_EQ(out.bytes(), std::string("\x04\x03\x02\x01\x01\xE9x", 7));
    EXPECT_TRUE(out.committed());

    MemoryFile in(out.bytes());
    CArchive ar(in, CArchive::Mode::load);
    std::uint32_t a = 0;
    std::uint16_t b = 0;
    char c = 0;
    ar >> a >> b >> c;
    EXPECT_EQ(a, 0x01020304u);
    EXPECT_EQ(b, 0xE901);
    EXPECT_EQ(c, 'x');
}

TEST(Archive, EndOfFileInsideAValueNamesTheItemAndOffset)
{
    // The length is given because the bytes contain zeros, which would otherwise end the string.
    // Three bytes are one too few for a 32-bit value, so the error names offset 3, the end of the
    // file.
    MemoryFile in(std::string("\x01\x00\x00", 3));
    CArchive ar(in, CArchive::Mode::load);
    ar.SetItem("string at position", 7);
    std::uint32_t value = 0;
    try {
        ar >> value;
        FAIL() << "no end of file raised";
    } catch (const CArchiveException& e) {
        EXPECT_NE(e.Message().find("inside string at position 7"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("byte offset 3"), std::string::npos) << e.Message();
    }
}

constexpr std::size_t longestText = 0xFFFE;

TEST(Archive, ReadUntilStopsAtTheLimitAcrossBufferRefills)
{
    // Texts behind each other fill more than the archive's buffer, so the
    // search crosses refills; the last one is one byte too long.
    std::string bytes;
    for (int i = 0; i < 5; ++i)
        bytes += std::string(longestText, static_cast<char>('a' + i)) + '\0';
    bytes += std::string(longestText + 1, 'z') + '\0';
    MemoryFile in(bytes);
    CArchive ar(in, CArchive::Mode::load);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ar.ReadUntil('\0', longestText).value_or(""), std::string(longestText, static_cast<char>('a' + i)));
    // The last text has 65535 bytes, one more than the limit of 65534, so no text is returned even
    // though a terminator follows.
    EXPECT_FALSE(ar.ReadUntil('\0', longestText));
    // Five texts with their terminators take 5 * 65535 = 327675 bytes, and 65535 more are read
    // before giving up. That makes 393210, just before the final terminator.
    EXPECT_EQ(ar.Position(), 5 * (longestText + 1) + longestText + 1) << "stops where the limit was passed";
}

// A file that has grown since its size was taken: the buffer made for the
// smaller size grows with it.
class GrownFile final : public CMemoryFile {
public:
    using CMemoryFile::CMemoryFile;
    // Reports 10 bytes whatever the file holds; the test below puts 1005 bytes in it.
    [[nodiscard]] std::uintmax_t Size() const override { return 10; }
};

TEST(Archive, ReadUntilFindsATextLongerThanTheFileWasWhenOpened)
{
    const std::string text(1000, 't');
    GrownFile in(text + '\0' + "end" + '\0');
    CArchive ar(in, CArchive::Mode::load);
    EXPECT_EQ(ar.ReadUntil('\0', longestText).value_or(""), text);
    EXPECT_EQ(ar.ReadUntil('\0', longestText).value_or(""), "end");
}
