#include "CodePage.h"

#include <gtest/gtest.h>

#include <array>

using namespace kavrin;

namespace {

// GoogleTest takes only letters, digits and underscores in the name of a row, so windows-1250
// becomes windows_1250.
std::string NameOf(const testing::TestParamInfo<CodePage>& row)
{
    std::string name(row.param.Name());
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

} // namespace

// Takes the pages from CodePage::All() below, so a page added to that list is tested without a
// change here.
class EveryCodePage : public testing::TestWithParam<CodePage> {};

// Every byte is exactly one character and that character is stored as the
// same byte again, one at a time and as a whole text through UTF-16 and UTF-8.
TEST_P(EveryCodePage, EveryByteDecodesToOneCharacterAndEncodesBack)
{
    const CodePage page = GetParam();
    std::string all;
    // Starts at 1 because encoding refuses the NUL character, so the whole text has 255 bytes.
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        all.push_back(static_cast<char>(byte));
        const char32_t ch = page.Decode(byte);
        EXPECT_EQ(page.Encode(ch), byte) << "byte 0x" << std::hex << b << " as U+" << unsigned(ch);
    }
    const std::u16string text = page.DecodeToUtf16(all);
    // One UTF-16 unit for each byte: no byte may decode to a character that needs a surrogate
    // pair.
    ASSERT_EQ(text.size(), all.size());
    const EncodeResult back = page.EncodeUtf16(text);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.bytes, all);
    // The UTF-8 text is longer than the bytes, as characters from U+0080 on take two or three
    // bytes, yet it must shrink back to the same 255.
    const EncodeResult viaUtf8 = page.EncodeUtf8(page.DecodeToUtf8(all));
    ASSERT_TRUE(viaUtf8.ok()) << viaUtf8.error;
    EXPECT_EQ(viaUtf8.bytes, all);
}

// A byte the code page leaves undefined is the C1 control of its number or the
// private-use character U+F700 plus the byte; no defined byte gives either.
TEST_P(EveryCodePage, UndefinedBytesAreC1ControlsOrPrivateUse)
{
    const CodePage page = GetParam();
    for (int b = 0x80; b < 256; ++b) {
        const char32_t ch = page.Decode(static_cast<unsigned char>(b));
        const bool c1 = ch >= 0x80 && ch <= 0x9F;
        const bool privateUse = ch >= 0xF700 && ch <= 0xF7FF;
        SCOPED_TRACE(testing::Message() << page.Name() << " byte 0x" << std::hex << b);
        // Reads as "if it is a C1 control, it is the one with the byte's number": 0x81 in
        // Windows-1252 may give U+0081 but no other control.
        EXPECT_TRUE(!c1 || ch == char32_t(b));
        // Private use is left to bytes from 0xA0 on: 0xFF in Windows-1253 gives U+F700 + 0xFF =
        // U+F7FF.
        EXPECT_TRUE(!privateUse || (b >= 0xA0 && ch == char32_t(0xF700 + b)));
    }
}

TEST_P(EveryCodePage, IsFoundByItsNameItsAliasesAndItsNumber)
{
    const CodePage page = GetParam();
    const std::string number = std::to_string(page.Number());
    EXPECT_EQ(page.Name(), "windows-" + number);
    EXPECT_EQ(page.Title(), "Windows-" + number);
    // The lookup ignores case at least in these prefixes, and the bare number is a name too: for
    // 1251 the five are windows-1251, Windows-1251, cp1251, CP1251 and 1251.
    for (const std::string& name : {std::string(page.Name()), std::string(page.Title()), "cp" + number,
                                    "CP" + number, number})
        EXPECT_EQ(CodePage::FromName(name), page) << name;
    EXPECT_EQ(CodePage::FromNumber(page.Number()), page);
}

INSTANTIATE_TEST_SUITE_P(CodePage, EveryCodePage, testing::ValuesIn(CodePage::All()), NameOf);

// Each table is the code page of its number: a letter of its language, and
// one byte it leaves undefined where it has one.
struct KnownBytes {
    int number;
    const char* label;
    unsigned char letter;
    char32_t letterIs;
    unsigned char undefined; // 0: every byte is defined
    char32_t undefinedIs;
};

class CodePageLetters : public testing::TestWithParam<KnownBytes> {};

// A letter that differs between the pages tells the tables apart, so two swapped tables would fail
// here though both pass the round trip.
TEST_P(CodePageLetters, HoldsItsLanguagesLetters)
{
    const KnownBytes& row = GetParam();
    const std::optional<CodePage> page = CodePage::FromNumber(row.number);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Label(), row.label);
    EXPECT_EQ(page->Decode(row.letter), row.letterIs);
    // Byte 0 is free to mean "none", as an undefined byte is 0x80 or above. The Arabic row uses
    // it.
    if (row.undefined) {
        EXPECT_EQ(page->Decode(row.undefined), row.undefinedIs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageLetters,
    testing::Values(KnownBytes{1250, "Central European (Windows-1250)", 0xB3, U'\u0142' /* ł */, 0x83, U'\u0083'},
                    KnownBytes{1251, "Cyrillic (Windows-1251)", 0xC6, U'\u0416' /* Ж */, 0x98, U'\u0098'},
                    KnownBytes{1252, "Western European (Windows-1252)", 0x80, U'\u20AC' /* € */, 0x8D, U'\u008D'},
                    KnownBytes{1253, "Greek (Windows-1253)", 0xD9, U'\u03A9' /* Ω */, 0xFF, U'\uF7FF'},
                    KnownBytes{1254, "Turkish (Windows-1254)", 0xFD, U'\u0131' /* ı */, 0x9E, U'\u009E'},
                    KnownBytes{1255, "Hebrew (Windows-1255)", 0xE0, U'\u05D0' /* א */, 0xD9, U'\uF7D9'},
                    KnownBytes{1256, "Arabic (Windows-1256)", 0xC7, U'\u0627' /* ا */, 0, 0},
                    KnownBytes{1257, "Baltic (Windows-1257)", 0xE8, U'\u010D' /* č */, 0xA1, U'\uF7A1'},
                    KnownBytes{1258, "Vietnamese (Windows-1258)", 0xF5, U'\u01A1' /* ơ */, 0x8A, U'\u008A'}),
    [](const testing::TestParamInfo<KnownBytes>& row) { return std::to_string(row.param.number); });

// The table files were always read and written with: not one byte may read
// differently now that there are more.
TEST(CodePage, Windows1252IsTheDefaultAndKeepsItsTable)
{
    // Five entries, for 0x81, 0x8D, 0x8F, 0x90 and 0x9D, are the undefined bytes and hold their
    // own number.
    constexpr std::array<char32_t, 32> bytes80To9F = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    const CodePage page;
    EXPECT_EQ(page.Number(), 1252);
    EXPECT_EQ(page, CodePage::Windows1252());
    for (int b = 0; b < 256; ++b) {
        // Outside 0x80 to 0x9F a byte is the character of the same number, so 0xE9 is U+00E9.
        // Inside, 0x92 is entry 18 of the table, U+2019.
        const char32_t expected = b >= 0x80 && b <= 0x9F ? bytes80To9F[b - 0x80] : char32_t(b);
        EXPECT_EQ(page.Decode(static_cast<unsigned char>(b)), expected) << "byte 0x" << std::hex << b;
    }
}

// Near misses of valid names: a prefix with no number, the numbers just outside 1250 to 1258, a
// space before, a letter after, an underscore for the hyphen, and a minus sign.
TEST(CodePage, OtherNamesAreNoCodePage)
{
    for (const char* name : {"", "windows-", "cp", "windows-1249", "1259", "cp437", "utf-8", "1251x", " 1251",
                             "windows_1251", "iso-8859-5", "-1251"})
        EXPECT_FALSE(CodePage::FromName(name)) << '"' << name << '"';
}

TEST(CodePage, TextsAreStoredInTheChosenCodePage)
{
    const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"; // Привет
    // Six letters of two UTF-8 bytes each become six single bytes.
    const EncodeResult cyrillic = CodePage::FromNumber(1251)->EncodeUtf8(privet);
    ASSERT_TRUE(cyrillic.ok()) << cyrillic.error;
    EXPECT_EQ(cyrillic.bytes, "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(CodePage::FromNumber(1251)->DecodeToUtf8(cyrillic.bytes), privet);
    // The same bytes are other letters in another code page.
    EXPECT_EQ(CodePage::FromNumber(1250)->DecodeToUtf8("\xB3\xF3\xBF"), "\xC5\x82\xC3\xB3\xC5\xBC"); // łóż
    // 0xF3 is the same letter in both pages; the bytes around it differ, which is what tells the
    // pages apart.
    EXPECT_EQ(CodePage().DecodeToUtf8("\xB3\xF3\xBF"), "\xC2\xB3\xC3\xB3\xC2\xBF");                 // ³ó¿
}

struct Refusal {
    const char* name;
    int codePage;
    // A std::string, not a C string, because one row holds a zero byte in the middle and its
    // length of 3 must be kept.
    std::string utf8;
    // A part of the error that must appear in it; a row may give the full sentence or just the
    // piece it is about.
    const char* mentions;
};

class CodePageRefusal : public testing::TestWithParam<Refusal> {};

// The page is used without a check that it was found, so a row must name one of the supported
// numbers.
TEST_P(CodePageRefusal, NamesTheFirstCharacterThatCannotBeStoredAndTheCodePage)
{
    const EncodeResult result = CodePage::FromNumber(GetParam().codePage)->EncodeUtf8(GetParam().utf8);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
}

// Positions count characters from 1, not bytes: in the Greek row the first letter takes two bytes
// and the second is still character 2. The first row has two characters that cannot be stored and
// only the earlier is named. The last two rows are broken UTF-8: a sequence cut short, and a slash
// written in two bytes where one is required.
INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageRefusal,
    testing::Values(Refusal{"CyrillicIn1252", 1252, "ok \xD0\x96 \xE2\x98\x83",
                            "The text cannot be stored: the character \"\xD0\x96\" (U+0416) at character 4 is not in "
                            "the string file's code page (Windows-1252)."},
                    Refusal{"GreekIn1251", 1251, "\xD0\x96\xCE\xA9",
                            "(U+03A9) at character 2 is not in the string file's code page (Windows-1251)."},
                    Refusal{"HanIn1256", 1256, "\xE2\x82\xAC\xE4\xB8\xAD", "(U+4E2D) at character 2"},
                    Refusal{"Nul", 1252, std::string("a\0b", 3),
                            "character 2 is a NUL character (U+0000), which a text cannot hold."},
                    Refusal{"Emoji", 1250, "\xF0\x9F\x98\x80", "U+1F600"},
                    Refusal{"BrokenUtf8", 1252, "a\xC3", "not valid Unicode at character 2"},
                    Refusal{"OverlongUtf8", 1252, "\xC0\xAF", "not valid Unicode"}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// U+D800 is the first half of a surrogate pair and the text ends before a second half, so it
// stands for no character.
TEST(CodePage, ALoneSurrogateInUtf16IsRefused)
{
    const std::u16string text = {u'a', char16_t(0xD800)};
    EXPECT_FALSE(CodePage().EncodeUtf16(text).ok());
}
