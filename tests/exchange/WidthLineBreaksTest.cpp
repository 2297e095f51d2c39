/*
 * Holds WidthLineBreaks to the answer of libunistring's ulc_width_linebreaks, which is asked with
 * the same text, width, start column and overrides. Both fill one break mark per byte, and the
 * marks must agree for every byte. Chosen lines come first, then random ones. The last test covers
 * the other outcome: for characters it does not handle, WidthLineBreaks returns false and the text
 * is left to libunistring.
 */
#include "WidthLineBreaks.h"

#include "CodePage.h"

#include <gtest/gtest.h>
#include <unilbrk.h>

#include <random>
#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

// libunistring's own answer, as gettext asks it.
std::string LibunistringBreaks(const std::string& bytes, int width, int start, const std::string& overrides)
{
    // Both functions write one mark per byte through a bare pointer, so the string must have its
    // full size before the call. The overrides are read in the same way and need the same length.
    std::string breaks(bytes.size(), '\0');
    ulc_width_linebreaks(bytes.data(), bytes.size(), width, start, 0, overrides.data(), "UTF-8", breaks.data());
    return breaks;
}

// Overrides as the PO writer gives them: none, or no break before some characters.
std::string NoOverrides(const std::string& bytes) { return std::string(bytes.size(), UC_BREAK_UNDEFINED); }

// A false return fails here before the marks are compared. The ASSERT leaves only this helper, so
// the caller goes on with its next line.
void ExpectSameBreaks(const std::string& bytes, int width, int start, const std::string& overrides)
{
    std::string breaks(bytes.size(), '\0');
    ASSERT_TRUE(WidthLineBreaks(bytes, width, start, overrides.data(), breaks.data())) << bytes;
    EXPECT_EQ(breaks, LibunistringBreaks(bytes, width, start, overrides)) << bytes << " at " << start;
}

TEST(WidthLineBreaks, BreaksAsLibunistringDoes)
{
    // Some literals are split after an escape because a hex escape takes every hex digit that
    // follows: in "\xB6" "de" the d and e would otherwise become part of the number.
    const char* const lines[] = {
        "Open Captain Orsa the \xC3\xB6" "de potion? Find Zo\xC3\xAB a blessed scroll \xE2\x80\x93 quickly, now.",
        "   leading spaces before a word that is far too long to stand on the one line it was given here",
        "(an opening parenthesis keeps its word) [and a bracket] {and a brace}, \xC2\xAB" "quoted\xC2\xBB, \"quoted\"!",
        "10,000.50 \xE2\x82\xAC or $5 or 50% or 1/2 or -3 \xE2\x80\x94 numbers, prices and per cents in the middle of a text",
        "a\xC2\xA0non-breaking\xC2\xA0space\xC2\xA0holds\xC2\xA0these\xC2\xA0words\xC2\xA0together\xC2\xA0" "as\xC2\xA0one word",
        "Data\\\\Sounds\\\\door.wav and \\\"escapes\\\" \\n and a\\tb with their letters never broken from them",
        "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD0\xBE\xD0\xB9 \xD0\xB4\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C, \xD0\xBA\xD0\xB0"
        "\xD0\xBF\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBD! \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xE2\x80\xA6 words and words",
        "AVeryLongWordWithoutAnyPlaceToBreakItAtAllThatRunsWellBeyondTheWidthOfTheWholePageAndThenSome end",
        "ends with spaces that overflow the line at its very end of the page width, see here:          ",
    };
    // With a width of 77, a start at 76 leaves a single column on the first line, and 90 is
    // already past the edge.
    for (const std::string line : lines)
        for (const int start : {0, 7, 20, 76, 90})
            ExpectSameBreaks(line, 77, start, NoOverrides(line));
}

// Random lines of the characters a text of the game's code pages holds,
// some of them with no break allowed before them.
TEST(WidthLineBreaks, RandomLinesBreakAsLibunistringDoes)
{
    // The space is listed several times so that it is drawn more often and the lines get enough
    // places to break.
    std::vector<std::string> pieces = {" ", " ", " ", "  ", "-", ".", ",", ":", ";", "!", "?", "'", "\"", "(", ")", "[",
                                       "]", "{", "}", "/", "\\", "%", "$", "#", "&", "*", "+", "=", "<", ">", "@", "_",
                                       "|", "~", "^", "`"};
    for (char c = 'a'; c <= 'z'; ++c)
        pieces.emplace_back(4, c);
    for (char c = '0'; c <= '9'; ++c)
        pieces.emplace_back(1, c);
    // The comma runs left to right, so the empty piece exists before the character is appended to
    // it.
    for (char32_t c = 0xA0; c < 0x180; ++c)
        pieces.emplace_back(), AppendUtf8(pieces.back(), c);
    for (const char32_t c : {0x391U, 0x3B1U, 0x3C9U, 0x37EU, 0x410U, 0x44FU, 0x451U, 0x2010U, 0x2013U, 0x2014U, 0x2018U,
                             0x2019U, 0x201AU, 0x201CU, 0x201DU, 0x201EU, 0x2020U, 0x2022U, 0x2026U, 0x2030U, 0x2039U,
                             0x203AU, 0x20ACU, 0x2116U, 0x2122U})
        pieces.emplace_back(), AppendUtf8(pieces.back(), c);
    std::mt19937 random(20261218);
    for (int round = 0; round < 3000; ++round) {
        std::string line;
        // Zero pieces is possible, so the empty line is tried as well.
        const int count = static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i)
            line += pieces[random() % pieces.size()];
        std::string overrides = NoOverrides(line);
        // About one byte in eight forbids a break before it. The bytes are picked without regard
        // to characters, so a mark can also fall inside a multi-byte one.
        for (char& override : overrides)
            if (random() % 8 == 0)
                override = UC_BREAK_PROHIBITED;
        // Widths run from 10 to 79 and starts from 0 to 39, so some lines start beyond their page.
        ExpectSameBreaks(line, static_cast<int>(10 + random() % 70), static_cast<int>(random() % 40), overrides);
    }
}

TEST(WidthLineBreaks, LeavesOtherCharactersToLibunistring)
{
    // A combining accent, a Hebrew letter, a control character, a zero
    // width joiner, a line separator, a Chinese character.
    for (const std::string line : {"e\xCC\x81", "\xD7\x90", "a\x01", "a\xE2\x80\x8D" "b", "a\xE2\x80\xA8" "b", "\xE4\xB8\xAD"}) {
        // One such character is enough to turn down the whole text, even between plain letters.
        // The texts are far shorter than the width, so it is the characters that decide and not
        // the length.
        std::string breaks(line.size(), '\0');
        EXPECT_FALSE(WidthLineBreaks(line, 77, 0, NoOverrides(line).data(), breaks.data())) << line;
    }
}

} // namespace
} // namespace kavrin::exchange
