#include "CodePage.h"

#include <gtest/gtest.h>

using namespace kavrin;

TEST(CodePage, EveryByteDecodesToOneCharacterAndEncodesBack)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::u16string text = DecodeCodePageToUtf16(all);
    ASSERT_EQ(text.size(), all.size());
    const EncodeResult back = EncodeUtf16ToCodePage(text);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.bytes, all);
    const EncodeResult viaUtf8 = EncodeUtf8ToCodePage(DecodeCodePageToUtf8(all));
    ASSERT_TRUE(viaUtf8.ok()) << viaUtf8.error;
    EXPECT_EQ(viaUtf8.bytes, all);
}

TEST(CodePage, TheTableMatchesWindows1252)
{
    EXPECT_EQ(DecodeCodePageByte(0x80), U'\u20AC');
    EXPECT_EQ(DecodeCodePageByte(0x81), U'\u0081');
    EXPECT_EQ(DecodeCodePageByte(0x8D), U'\u008D');
    EXPECT_EQ(DecodeCodePageByte(0x9F), U'\u0178');
    EXPECT_EQ(DecodeCodePageByte(0xDF), U'\u00DF');
    EXPECT_EQ(DecodeCodePageByte(0xE9), U'\u00E9');
    EXPECT_EQ(EncodeUtf8ToCodePage("\xE2\x82\xAC").bytes, "\x80");
}

struct Refusal {
    const char* name;
    std::string utf8;
    const char* mentions;
};

class CodePageRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CodePageRefusal, NamesTheFirstCharacterThatCannotBeStored)
{
    const EncodeResult result = EncodeUtf8ToCodePage(GetParam().utf8);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageRefusal,
    testing::Values(Refusal{"cyrillic", "ok \xD0\x96 \xE2\x98\x83", "\"\xD0\x96\" (U+0416) at character 4"},
                    Refusal{"nul", std::string("a\0b", 3),
                            "character 2 is a NUL character (U+0000), which a text cannot hold."},
                    Refusal{"emoji", "\xF0\x9F\x98\x80", "U+1F600"},
                    Refusal{"broken_utf8", "a\xC3", "not valid Unicode at character 2"},
                    Refusal{"overlong_utf8", "\xC0\xAF", "not valid Unicode"}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST(CodePage, ALoneSurrogateInUtf16IsRefused)
{
    const std::u16string text = {u'a', char16_t(0xD800)};
    EXPECT_FALSE(EncodeUtf16ToCodePage(text).ok());
}
