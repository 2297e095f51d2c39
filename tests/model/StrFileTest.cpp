/*
 * Checks the string file format by building files byte by byte, reading them into a document and
 * comparing the table and the bytes written back. A file is a 32-bit count followed by that many
 * records, each two 16-bit keys and a text ending in NUL, with line breaks written as a backslash
 * and "n". Most tests go through Load and Store, which use a file in memory; the last one uses the
 * disk. The failure cases also check that a read which does not complete leaves the document's
 * former table in place.
 */
#include "Archive.h"
#include "KavrinStrEditDoc.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// Low byte first, whatever the byte order of the machine: 1 gives 01 00 00 00.
std::string U32(std::uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>(v >> 24)};
}
std::string U16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// The file form of one record: keys, then the text bytes and the NUL.
std::string RecordBytes(std::uint16_t stringIndex, std::uint16_t arrayId, const std::string& fileText)
{
    // The index stands before the array ID here and in the file, while MakeRecord takes the array
    // ID first. The NUL is added by count, since appending the literal would add nothing.
    return U16(stringIndex) + U16(arrayId) + fileText + std::string(1, '\0');
}

// The count is taken from the list, so a test that needs a wrong count must put U32 and the
// records together itself.
std::string FileOf(const std::vector<std::string>& records)
{
    std::string bytes = U32(static_cast<std::uint32_t>(records.size()));
    for (const auto& r : records)
        bytes += r;
    return bytes;
}

// Messages about this file call it "memory.str".
Result Load(CKavrinStrEditDoc& doc, const std::string& bytes)
{
    MemoryFile file(bytes);
    return doc.ReadFrom(file);
}

// EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that returns a
// value.
std::string Store(CKavrinStrEditDoc& doc)
{
    MemoryFile file;
    EXPECT_TRUE(doc.WriteTo(file).ok());
    return file.bytes();
}

// The count mirrors the number of records, and nLength includes the closing NUL, which must be the
// only one in the text. A failed ASSERT leaves only this helper, not the test that called it.
void ExpectInvariants(const CKavrinStrEditDoc& doc)
{
    ASSERT_EQ(doc.m_nStringCount, doc.m_records.size());
    for (const StringRecord& r : doc.m_records) {
        ASSERT_EQ(r.nLength, TextOf(r).size() + 1);
        ASSERT_EQ(TextOf(r).find('\0'), std::string::npos);
    }
}

// 4 bytes of count, 4 of keys (index 0x0024 = 36, array ID 0xE901), 5 of text with the escape as
// two characters, and the NUL make 14.
const std::string example = Bytes("\x01\x00\x00\x00\x24\x00\x01\xE9Hi\\nj\x00", 14);

} // namespace

TEST(StrFile, TheFourteenByteExampleReadsAndWritesBack)
{
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(Load(doc, example).ok());
    EXPECT_TRUE(doc.m_bLoaded);
    ASSERT_EQ(doc.m_nStringCount, 1u);
    const StringRecord& r = doc.m_records[0];
    EXPECT_EQ(r.nStringIndex, 36);
    EXPECT_EQ(r.nArrayId, 0xE901);
    // "Hi", CR, LF and "j" are 5 bytes, and the NUL makes 6.
    EXPECT_EQ(r.nLength, 6);
    EXPECT_EQ(TextOf(r), "Hi\r\nj");
    EXPECT_EQ(Store(doc), example);
    EXPECT_EQ(TextOf(doc.m_records[0]), "Hi\r\nj") << "saving must leave the texts in memory as they were";
}

TEST(StrFile, AnEmptyTableIsFourZeroBytesAndReadsAsLoaded)
{
    CKavrinStrEditDoc doc;
    // A document that was never loaded can be written as well, and gives a valid file of no
    // strings.
    EXPECT_EQ(Store(doc), Bytes("\0\0\0\0", 4));
    ASSERT_TRUE(Load(doc, Bytes("\0\0\0\0", 4)).ok());
    EXPECT_TRUE(doc.m_bLoaded);
    EXPECT_EQ(doc.m_nStringCount, 0u);
}

struct EscapeCase {
    const char* name;
    std::string file;   // the text as it stands in the file
    std::string memory; // the text as it reads
    std::string rewritten; // what writing the memory form gives
};

class LineBreakEscape : public testing::TestWithParam<EscapeCase> {};

// Goes from file form to memory form and back. The result may differ from the input, which is why
// a row gives the rewritten form separately.
TEST_P(LineBreakEscape, ReadsAndWritesAsTheStateMachineSays)
{
    const EscapeCase& c = GetParam();
    CKavrinStrEditDoc doc;
    const std::string bytes = FileOf({RecordBytes(1, 2, c.file)});
    ASSERT_TRUE(Load(doc, bytes).ok());
    EXPECT_EQ(TextOf(doc.m_records[0]), c.memory);
    EXPECT_EQ(doc.m_records[0].nLength, c.memory.size() + 1);
    EXPECT_EQ(Store(doc), FileOf({RecordBytes(1, 2, c.rewritten)}));
}

// Only the backslash directly before "n" belongs to the escape: two backslashes and "n" read as
// one backslash and a line break, and are written back the same. Backslashes before anything else
// stay as they are, with no doubling on the way out. The escape and CR LF are both two bytes long,
// so a text keeps its length in either direction.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineBreakEscape,
    testing::Values(
        EscapeCase{"plain", "abc", "abc", "abc"},
        EscapeCase{"empty", "", "", ""},
        EscapeCase{"backslash_n_is_a_line_break", "a\\nb", "a\r\nb", "a\\nb"},
        EscapeCase{"backslash_other_letter_stays", "a\\tb", "a\\tb", "a\\tb"},
        EscapeCase{"backslash_before_nul_stays", "ab\\", "ab\\", "ab\\"},
        EscapeCase{"double_backslash_n", "\\\\n", "\\\r\n", "\\\\n"},
        EscapeCase{"backslash_run_then_other", "\\\\\\x", "\\\\\\x", "\\\\\\x"},
        EscapeCase{"escape_at_start_and_end", "\\nx\\n", "\r\nx\r\n", "\\nx\\n"},
        EscapeCase{"lone_cr_stays", "a\rb", "a\rb", "a\rb"},
        EscapeCase{"lone_lf_stays", "a\nb", "a\nb", "a\nb"},
        EscapeCase{"lf_cr_stays", "\n\r", "\n\r", "\n\r"},
        // The one change the format forces: a raw CR LF already means a line break.
        EscapeCase{"raw_cr_lf_becomes_escape", "a\r\nb", "a\r\nb", "a\\nb"},
        EscapeCase{"high_bytes_pass", "\x80\x81\x9F\xA0\xE9\xFF", "\x80\x81\x9F\xA0\xE9\xFF",
                   "\x80\x81\x9F\xA0\xE9\xFF"}),
    [](const testing::TestParamInfo<EscapeCase>& row) { return std::string(row.param.name); });

TEST(StrFile, EveryByteButNulRoundTrips)
{
    // In rising order the bytes hold no CR LF pair and no backslash before "n", so nothing is
    // converted and the file must come back unchanged.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // The keys sit at both ends of the 16-bit range, and the second text is empty.
    const std::string bytes = FileOf({RecordBytes(0xFFFF, 0, all), RecordBytes(0, 0xFFFF, "")});
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(Load(doc, bytes).ok());
    EXPECT_EQ(Store(doc), bytes);
}

TEST(StrFile, LongTextsAreReadWholeUpToWhatARecordHolds)
{
    // The longest text, 65534 bytes, gives an nLength of 65535 with its NUL, the largest value 16
    // bits can hold.
    for (const std::size_t length : {std::size_t{2999}, std::size_t{3000}, std::size_t{5000}, MAX_RECORD_TEXT}) {
        const std::string text(length, 'x');
        CKavrinStrEditDoc doc;
        const std::string bytes = FileOf({RecordBytes(1, 2, text), RecordBytes(3, 4, "after")});
        ASSERT_TRUE(Load(doc, bytes).ok()) << length;
        EXPECT_EQ(TextOf(doc.m_records[0]), text);
        EXPECT_EQ(doc.m_records[0].nLength, length + 1);
        // The second record shows that the reader went on at the right byte after the long text.
        EXPECT_EQ(TextOf(doc.m_records[1]), "after");
        EXPECT_EQ(Store(doc), bytes);
    }
}

TEST(StrFile, ATextLongerThanARecordHoldsFailsClearly)
{
    CKavrinStrEditDoc doc;
    // The first record is good, yet none is kept: the load succeeds as a whole or not at all.
    // Positions in messages count from 0, so the second string is position 1.
    const std::string bytes = FileOf({RecordBytes(1, 2, "ok"), RecordBytes(3, 4, std::string(MAX_RECORD_TEXT + 1, 'x'))});
    const Result result = Load(doc, bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("string at position 1"), std::string::npos) << result.message();
    EXPECT_NE(result.message().find("longer than 65534"), std::string::npos) << result.message();
    EXPECT_FALSE(doc.m_bLoaded);
    EXPECT_TRUE(doc.m_records.empty());
}

TEST(StrFile, MoreStringsThanTheEditorAddsAreReadInFull)
{
    std::vector<std::string> records;
    // The indexes 0 to 30000 fit in 16 bits, so no two records share a pair.
    for (std::uint32_t i = 0; i < 30001; ++i)
        records.push_back(RecordBytes(static_cast<std::uint16_t>(i), 0x100, "t"));
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(Load(doc, FileOf(records)).ok());
    EXPECT_EQ(doc.m_nStringCount, 30001u);
    ExpectInvariants(doc);
}

TEST(StrFile, EveryProperPrefixOfAFileFailsAndLeavesTheDocumentAsItWas)
{
    const std::string bytes =
        FileOf({RecordBytes(36, 0xE901, "Hi\\nj"), RecordBytes(0, 0x2400, ""), RecordBytes(7, 9, "\xE9t\xE9")});
    // The prefixes run from no bytes at all, through cuts inside the count, the keys and the
    // texts, to the file without its last NUL.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CKavrinStrEditDoc doc;
        // The document starts with a table of its own, so that a failed read which cleared or
        // partly replaced it would show.
        doc.LoadTable(CStringTable({MakeRecord(1, 1, "stale")}));
        const Result result = Load(doc, bytes.substr(0, n));
        ASSERT_FALSE(result.ok()) << "prefix of " << n << " bytes";
        EXPECT_NE(result.message().find("ends"), std::string::npos) << result.message();
        EXPECT_TRUE(doc.m_bLoaded);
        ASSERT_EQ(doc.m_records.size(), 1u);
        EXPECT_EQ(TextOf(doc.m_records[0]), "stale");
        EXPECT_EQ(doc.m_nStringCount, 1u);
    }
}

TEST(StrFile, ALoadErrorNamesTheStringAndTheByteOffset)
{
    CKavrinStrEditDoc doc;
    const std::string bytes = FileOf({RecordBytes(1, 2, "abc"), RecordBytes(3, 4, "de")});
    // The whole file is 4 + 8 + 7 = 19 bytes. Without the last NUL the text at position 1 runs
    // into the end at offset 18, which the message must name.
    const Result result = Load(doc, bytes.substr(0, bytes.size() - 1));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("\"memory.str\""), std::string::npos) << result.message();
    EXPECT_NE(result.message().find("string at position 1"), std::string::npos) << result.message();
    EXPECT_NE(result.message().find("byte offset " + std::to_string(bytes.size() - 1)), std::string::npos)
        << result.message();
}

// The file cannot hold what its count promises: the read fails before it
// reads a string, so no memory goes to strings that are not there.
TEST(StrFile, ACountTheFileCannotHoldFailsBeforeAnyStringIsRead)
{
    CKavrinStrEditDoc doc;
    // The one record takes 4 + 1 + 1 = 6 bytes, the number the message gives as left after the
    // count.
    const Result result = Load(doc, U32(0xFFFFFFFF) + RecordBytes(1, 2, "a"));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("count of 4294967295 strings cannot be right: the file ends 6 bytes after"),
              std::string::npos)
        << result.message();
    EXPECT_NE(result.message().find("(byte offset 4)"), std::string::npos) << result.message();
    EXPECT_TRUE(doc.m_records.empty());
    // The capacity is checked besides the size, since reserving room for the promised count would
    // leave the size at 0.
    EXPECT_EQ(doc.m_records.capacity(), 0u);
    // Two strings of five bytes each fit exactly; three do not.
    const std::string two = RecordBytes(1, 2, "") + RecordBytes(3, 4, "");
    EXPECT_TRUE(Load(doc, U32(2) + two).ok());
    EXPECT_NE(Load(doc, U32(3) + two).message().find("cannot be right"), std::string::npos);
}

// They are not part of the table, so a save will not keep them: the read
// counts them and says so, once.
TEST(StrFile, BytesAfterTheLastRecordAreNotReadButCountedAndReported)
{
    CKavrinStrEditDoc doc;
    const Result read = Load(doc, example + "trailing");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(doc.m_nStringCount, 1u);
    EXPECT_EQ(doc.m_nTrailingBytes, 8u);
    EXPECT_EQ(read.warning(), "\"memory.str\" holds 8 bytes after its last string. They are not part of the table, "
                              "and a save will not keep them.");
    // Calls WriteTo directly because Store gives back only the bytes, and the warning is needed
    // here.
    const Result saved = [&doc] {
        MemoryFile file;
        return doc.WriteTo(file);
    }();
    EXPECT_EQ(saved.warning(), "");
    EXPECT_EQ(doc.m_nTrailingBytes, 0u) << "the saved file holds none";
    const Result exact = Load(doc, example);
    EXPECT_EQ(exact.warning(), "");
    // A load sets the number afresh, so nothing is carried over from an earlier file.
    EXPECT_EQ(doc.m_nTrailingBytes, 0u);
    // A single byte is worded in the singular; 31 characters reach just past "after".
    EXPECT_EQ(Load(doc, example + "x").warning().substr(0, 31), "\"memory.str\" holds 1 byte after");
}

// The texts stay where the file was read to, unescaped in place: each text
// ends in its own NUL, and the next one starts behind the next string's keys.
TEST(StrFile, TextsStayInTheBufferTheFileWasReadInto)
{
    CKavrinStrEditDoc doc;
    const std::string file = FileOf({RecordBytes(1, 2, ""), RecordBytes(3, 4, "a\\nb"), RecordBytes(5, 6, "c")});
    ASSERT_TRUE(Load(doc, file).ok());
    const auto& r = doc.m_records;
    EXPECT_EQ(r[0].nLength, 1u);
    EXPECT_EQ(r[0].pszText[0], '\0');
    EXPECT_EQ(TextOf(r[1]), "a\r\nb");
    // The 4 is the size of the next string's keys. The texts start at file offsets 8, 8 + 1 + 4 =
    // 13 and 13 + 5 + 4 = 22, and unescaping in place moves none of them because it keeps the
    // length.
    EXPECT_EQ(r[1].pszText, r[0].pszText + r[0].nLength + 4);
    EXPECT_EQ(r[2].pszText, r[1].pszText + r[1].nLength + 4);
    // The first NUL found must be the last byte of the record's length.
    for (const StringRecord& record : r)
        EXPECT_EQ(std::string_view(record.pszText, record.nLength).find('\0'), record.nLength - 1u);
    EXPECT_EQ(Store(doc), file);
}

// The reader and the writer tell the views nothing; whoever asked for the
// read or the write does, once the read is complete or the saved file is in
// place: a view told from inside a save would show the table before the file
// is committed, and a failed save would still move it.
TEST(StrFile, OnlyACompleteLoadTellsTheViews)
{
    // Counts full updates and fails on any notice of a single edit. It is declared before the
    // document, so it outlives the document that is given its address.
    struct Counter : CTableView {
        void OnUpdate(CView* sender, UpdateHint hint) override
        {
            EXPECT_EQ(sender, nullptr);
            EXPECT_EQ(hint, UpdateHint::everything);
            ++updates;
        }
        void OnTableChanged(const TableChanges&) override { ADD_FAILURE() << "no edit was made"; }
        int updates = 0;
    } view;
    CKavrinStrEditDoc doc;
    doc.AddView(&view);
    // Load only calls ReadFrom, and the one update has arrived by the time it returns.
    ASSERT_TRUE(Load(doc, example).ok());
    EXPECT_EQ(view.updates, 1);
    Store(doc);
    EXPECT_EQ(view.updates, 1) << "the save command tells the views, not the writer";
    // Nine bytes hold the count, the keys and one letter, so the text never reaches its NUL.
    Load(doc, example.substr(0, 9));
    EXPECT_EQ(view.updates, 1) << "a failed load shows nothing new";
}

TEST(StrFile, AFileWrittenAndReadAgainIsTheSameOnDisk)
{
    TempDir dir;
    CKavrinStrEditDoc doc;
    // Covers a line break, a backslash that is no escape, a byte above 0x7F and an empty text.
    doc.LoadTable(CStringTable({MakeRecord(0x2400, 36, "line\r\nbreak \\ back\xE9"), MakeRecord(0xE901, 36, "")}));
    ASSERT_TRUE(doc.OnSaveDocument(dir / "a.str").ok());
    CKavrinStrEditDoc again;
    ASSERT_TRUE(again.OnOpenDocument(dir / "a.str").ok());
    ASSERT_TRUE(again.OnSaveDocument(dir / "b.str").ok());
    EXPECT_EQ(ReadBytes(dir / "a.str"), ReadBytes(dir / "b.str"));
    // Two equal files could both have lost the same thing, so the text read back is also compared
    // with the one first put in.
    EXPECT_EQ(TextOf(again.m_records[0]), TextOf(doc.m_records[0]));
}
