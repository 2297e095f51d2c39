/*
 * Checks the conversion between text as a user sees it, in UTF-8 or UTF-16, and the bytes a record
 * stores in the file's code page. On the way in, a newline becomes CR LF, the marks U+240D and
 * U+240A become a lone CR and LF, and whatever a record cannot hold is refused with a message. On
 * the way out the marks are made only on request, and only that form can be taken back without
 * loss. CheckRecordText applies the limits to bytes that are already encoded.
 */
#include "RecordText.h"
#include "StringRecord.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

struct FromUserCase {
    const char* name;
    std::string utf8;
    std::string bytes; // empty with an error expected
    // A part of the expected message; empty when the conversion must succeed.
    std::string errorPart;
};

class RecordTextFromUser : public testing::TestWithParam<FromUserCase> {};

TEST_P(RecordTextFromUser, GivesRecordBytesOrNamesTheProblem)
{
    const FromUserCase& c = GetParam();
    // A default CodePage stores the euro sign as 0x80, as Windows-1252 does.
    const EncodeResult result = RecordTextFromUtf8(CodePage(), c.utf8);
    if (c.errorPart.empty()) {
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.bytes, c.bytes);
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

// Characters are counted in the text as given, so CR and LF are two: in "a", CR, LF and two
// backslashes before "n", the second backslash is character 5. The length limit applies to the
// stored bytes instead: 65534 / 2 + 1 = 32768 newlines become 65536 bytes and are refused. Some
// literals are split so that a following "b" or "c" is not read as part of a hex escape.
INSTANTIATE_TEST_SUITE_P(
    RecordText, RecordTextFromUser,
    testing::Values(FromUserCase{"Empty", "", "", ""},
                    FromUserCase{"LfBecomesLineBreak", "a\nb\n", "a\r\nb\r\n", ""},
                    FromUserCase{"CrLfStays", "a\r\nb", "a\r\nb", ""},
                    FromUserCase{"LoneCrStays", "a\rb", "a\rb", ""},
                    FromUserCase{"MarksBecomeLoneBytes", "a\xE2\x90\x8D" "b\xE2\x90\x8A" "c", "a\rb\nc", ""},
                    FromUserCase{"MarkBeforeLineBreakStaysApart", "\xE2\x90\x8D\n\xE2\x90\x8A", "\r\r\n\n", ""},
                    FromUserCase{"BackslashN", "Data\\new\\test.wav", "",
                                 "a backslash followed by \"n\" at character 5 would be read back as a line break."},
                    FromUserCase{"BackslashNAfterLineBreak", "a\r\n\\\\n", "", "at character 5 "},
                    FromUserCase{"BackslashBeforeOtherLetters", "C:\\temp\\N\\x", "C:\\temp\\N\\x", ""},
                    FromUserCase{"BackslashBeforeLineBreak", "a\\\nb", "a\\\r\nb", ""},
                    FromUserCase{"CodePageLetters", "\xC3\xA9\xC3\x9F\xE2\x82\xAC\\", "\xE9\xDF\x80\\", ""},
                    FromUserCase{"UndefinedBytesOfCodePage", "\xC2\x81\xC2\x9D", "\x81\x9D", ""},
                    FromUserCase{"Nul", std::string("a\0b", 3), "", "NUL"},
                    FromUserCase{"OutsideCodePage", "ab\xE4\xB8\xAD", "", "U+4E2D"},
                    FromUserCase{"NotUtf8", "a\xFF", "", "not valid"},
                    FromUserCase{"LongestText", std::string(MAX_RECORD_TEXT, 'x'), std::string(MAX_RECORD_TEXT, 'x'), ""},
                    FromUserCase{"OneTooLong", std::string(MAX_RECORD_TEXT + 1, 'x'), "", "at most 65534"},
                    FromUserCase{"LineBreaksCountTwice", std::string(MAX_RECORD_TEXT / 2 + 1, '\n'), "", "65536"}),
    [](const testing::TestParamInfo<FromUserCase>& row) { return row.param.name; });

TEST(RecordText, Utf16TakesTheSameRules)
{
    EncodeResult ok = RecordTextFromUtf16(CodePage(), u"\u00E9\n\u20AC");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.bytes, "\xE9\r\n\x80");
    EXPECT_FALSE(RecordTextFromUtf16(CodePage(), u"a\u4E2D").ok());
    // Built by count, because a literal holding only a NUL would convert to an empty string.
    EXPECT_FALSE(RecordTextFromUtf16(CodePage(), std::u16string(1, u'\0')).ok());
}

TEST(RecordText, ShowsLineBreaksAsNewlinesAndLoneOnesAsAsked)
{
    // Here a lone LF looks the same as a line break, so this form cannot be turned back into the
    // same bytes.
    EXPECT_EQ(RecordTextToUtf8(CodePage(), "Hi\r\nj\rk\nl\x80"), "Hi\nj\rk\nl\xE2\x82\xAC");
    EXPECT_EQ(RecordTextToUtf16(CodePage(), "Hi\r\nj\r\xE9"), u"Hi\nj\r\u00E9");
    // LF followed by CR is not a line break, so each gets its own mark.
    EXPECT_EQ(RecordTextToUtf16(CodePage(), "Hi\r\nj\rk\nl\n\r", LoneBreaks::asMarks), u"Hi\nj\u240Dk\u240Al\u240A\u240D");
    // Only the CR directly before the LF belongs to the line break; the one ahead of it is lone.
    EXPECT_EQ(RecordTextToUtf8(CodePage(), "\r\r\n", LoneBreaks::asMarks), "\xE2\x90\x8D\n");
}

// What the text box shows comes back as the same bytes, whatever they are.
TEST(RecordText, EveryByteSurvivesShowingAndTakingBack)
{
    // NUL is left out because a record refuses it. In rising order LF comes before CR and the
    // backslash is followed by "]", so the run holds neither a line break nor a refused backslash.
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    for (const CodePage page : CodePage::All())
        for (const std::string& bytes : {every, std::string("a\rb\nc"), std::string("\n\r"),
                                         std::string("\r\r\n\n"), std::string("\\\r\n")}) {
            SCOPED_TRACE(testing::Message() << page.Name() << ": " << bytes);
            // The marks are needed here: a lone LF shown as a newline would come back as CR LF.
            const EncodeResult back = RecordTextFromUtf16(page, RecordTextToUtf16(page, bytes, LoneBreaks::asMarks));
            ASSERT_TRUE(back.ok()) << back.error;
            EXPECT_EQ(back.bytes, bytes);
        }
}

TEST(RecordText, ShowsAndTakesTextsInTheFilesCodePage)
{
    const CodePage cyrillic = *CodePage::FromNumber(1251);
    const std::string utf8 = "\xD0\x9C\xD0\xB8\xD1\x80\n\xD0\x96"; // Мир, a line break, Ж
    const EncodeResult stored = RecordTextFromUtf8(cyrillic, utf8);
    ASSERT_TRUE(stored.ok()) << stored.error;
    EXPECT_EQ(stored.bytes, "\xCC\xE8\xF0\r\n\xC6");
    EXPECT_EQ(RecordTextToUtf8(cyrillic, stored.bytes), utf8);
    // Windows-1253 assigns no character to 0xAA, so the byte is shown as a private use character
    // that keeps it distinct.
    EXPECT_EQ(RecordTextToUtf16(*CodePage::FromNumber(1253), "\xAA\r", LoneBreaks::asMarks), u"\uF7AA\u240D");

    // The position counts characters, not bytes: "o", "k" and the space come first, so the
    // two-byte letter is number 4.
    const EncodeResult refused = RecordTextFromUtf8(cyrillic, "ok \xC3\xA9"); // é
    EXPECT_EQ(refused.error, "The text cannot be stored: the character \"\xC3\xA9\" (U+00E9) at character 4 is not "
                             "in the string file's code page (Windows-1251).");
}

// An empty message means the bytes are accepted. The longest text passes, one byte more does not,
// and a NUL is named by its position counted from 1.
TEST(RecordText, CheckRefusesNulAndOverlongBytes)
{
    EXPECT_EQ(CheckRecordText(std::string(MAX_RECORD_TEXT, '\x80')), "");
    EXPECT_NE(CheckRecordText(std::string(MAX_RECORD_TEXT + 1, 'a')), "");
    EXPECT_NE(CheckRecordText(std::string("ab\0", 3)).find("character 3"), std::string::npos);
}

TEST(RecordText, CheckRefusesABackslashBeforeN)
{
    // Counted as the text box shows the text: a line break is one character.
    EXPECT_EQ(CheckRecordText("x\r\ny\\n"),
              "The text cannot be stored: a backslash followed by \"n\" at character 4 would be read back as a "
              "line break.");
    // Neither a backslash before a line break nor one before a capital N reads back as a line
    // break.
    EXPECT_EQ(CheckRecordText("\\\r\n\\N"), "");
}

} // namespace
} // namespace kavrin
