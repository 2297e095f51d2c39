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

TEST(Archive, ReadUntilStopsAtTheLimitAcrossBufferRefills)
{
    // Longer than the archive's buffer, so the search crosses refills.
    const std::string text(600 * 1024, 'a');
    MemoryFile in(text + '\0' + "bc" + '\0');
    CArchive ar(in, CArchive::Mode::load);
    std::string spill;
    const std::optional<std::string_view> first = ar.ReadUntil('\0', text.size(), spill);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, text);
    EXPECT_FALSE(ar.ReadUntil('\0', 1, spill));
    EXPECT_EQ(ar.Position(), text.size() + 1 + 2) << "stops where the limit was passed";
}

TEST(Archive, ReadUntilFindsTextsThatStraddleARefill)
{
    const std::string first(200 * 1024, 'a');
    const std::string second(200 * 1024, 'b');
    MemoryFile in(first + '\0' + second + '\0');
    CArchive ar(in, CArchive::Mode::load);
    std::string spill;
    EXPECT_EQ(ar.ReadUntil('\0', first.size(), spill).value_or(""), first);
    EXPECT_EQ(ar.ReadUntil('\0', second.size(), spill).value_or(""), second);
}
