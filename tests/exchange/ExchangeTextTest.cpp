/*
 * Checks the conversion between a record's code-page bytes and the UTF-8 text that exchange
 * formats carry. One table sends bytes out and back and expects the same bytes again. Separate
 * tests cover what only the way back has to deal with: the different line breaks that tools write,
 * and texts that no record can hold, which must give an error.
 */
#include "ExchangeText.h"

#include "StringRecord.h"

#include <gtest/gtest.h>

namespace kavrin::exchange {
namespace {

struct TextCase {
    const char* name;
    std::string record; // code-page bytes
    std::string utf8;   // as every format carries it
};

class ExchangeText : public testing::TestWithParam<TextCase> {};

// The second conversion starts from the expected text, so a fault in one direction cannot hide one
// in the other.
TEST_P(ExchangeText, TravelsAndComesBackByteForByte)
{
    EXPECT_EQ(ExchangeTextFromRecord({}, GetParam().record), GetParam().utf8);
    const EncodeResult back = RecordTextFromExchange({}, GetParam().utf8);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.bytes, GetParam().record);
}

// Only CR LF is a line break. A lone control byte becomes the picture at U+2400 plus its value, so
// 0x1B gives U+241B. In "\r\r\n" the first CR is therefore a picture and the rest a newline.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExchangeText,
    testing::Values(TextCase{"Plain", "Hi there", "Hi there"}, TextCase{"Empty", "", ""},
                    TextCase{"LineBreakIsNewline", "a\r\nb", "a\nb"},
                    TextCase{"LoneCrAndLfAreTheBoxMarks", "a\rb\nc", "a\u240Db\u240Ac"},
                    TextCase{"CrCrLf", "\r\r\n", "\u240D\n"},
                    TextCase{"ControlBytesArePictures", std::string("\x01\x1F\x1B", 3), "\u2401\u241F\u241B"},
                    TextCase{"TabStays", "a\tb", "a\tb"},
                    TextCase{"CodePageLetters", "cr\xE8me \x80 \x81", "cr\u00E8me \u20AC \u0081"},
                    TextCase{"BackslashBeforeOtherLetters", "C:\\x\\", "C:\\x\\"},
                    TextCase{"WhitespaceOnly", "  \t ", "  \t "}),
    [](const testing::TestParamInfo<TextCase>& row) { return row.param.name; });

// Coming back, a lone CR is a line break too, since a record's own lone CR travels as a picture.
TEST(ExchangeText, TakesEveryLineBreakAToolWrites)
{
    for (const char* text : {"a\nb", "a\r\nb", "a\rb"})
        EXPECT_EQ(RecordTextFromExchange({}, text).bytes, "a\r\nb") << text;
}

struct RefusalCase {
    const char* name;
    std::string utf8;
    const char* message;
};

class ExchangeRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ExchangeRefusal, IsRefusedAsTheEditorRefusesIt)
{
    const EncodeResult result = RecordTextFromExchange({}, GetParam().utf8);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

// The length limit applies to the stored bytes: a newline becomes two, so just over half the limit
// in newlines is already too long.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExchangeRefusal,
    testing::Values(RefusalCase{"OutsideTheCodePage", "ab\u0416", "U+0416"},
                    RefusalCase{"NulPicture", "a\u2400", "NUL"},
                    RefusalCase{"BackslashN", "a\\nb", "backslash followed by \"n\" at character 2"},
                    RefusalCase{"TooLong", std::string(MAX_RECORD_TEXT + 1, 'x'), "too long"},
                    RefusalCase{"LineBreaksCountTwice", std::string(MAX_RECORD_TEXT / 2 + 1, '\n'), "too long"},
                    RefusalCase{"MalformedUtf8", "a\xC3", "not valid"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

} // namespace
} // namespace kavrin::exchange
