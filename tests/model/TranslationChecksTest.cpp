/*
 * Tests the translation checks and the word counter with tables of cases. Each check case runs one
 * text, with or without its original, through both FlagText, which returns a bit mask, and
 * CheckText, which returns findings with messages, and the two have to agree. Plain tests then fix
 * the names and order of the checks, which of them work without an original, and how settings
 * narrow them. The word counter has a table of its own.
 */
#include "TranslationChecks.h"
#include "WordCount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kavrin;

namespace {

// One row of the table. The expectation covers the named check alone, so a text may trip others as
// well without failing its row. An empty original means there is none to compare with, which is
// not the same as an original without text.
struct CheckCase {
    const char* name;
    Check check;
    std::u16string text;
    std::optional<std::u16string> original;
    bool flags;
};

class EachCheck : public ::testing::TestWithParam<CheckCase> {};

// Each check flags what it names and lets the text through otherwise; when
// it flags, it says so in a sentence of its own.
TEST_P(EachCheck, FlagsWhatItNamesAndNothingElse)
{
    const CheckCase& c = GetParam();
    // The view points into the string held by the test parameter, which outlives the test body.
    // Both arms spell out the optional type, as the conditional needs a common one.
    const std::optional<std::u16string_view> original =
        c.original ? std::optional<std::u16string_view>(*c.original) : std::nullopt;
    const CheckSettings settings;
    // Masks out the one bit under test, so flags from other checks do not matter.
    EXPECT_EQ((FlagText(c.text, original, settings) & FlagOf(c.check)) != 0, c.flags);
    bool said = false;
    for (const Finding& finding : CheckText(c.text, original, settings))
        if (finding.check == c.check) {
            said = true;
            EXPECT_FALSE(finding.message.empty());
            // A message has to stay on one line, even when the text it speaks of has line breaks.
            EXPECT_EQ(finding.message.find('\n'), std::string::npos) << finding.message;
        }
    // The findings have to name the check exactly when the mask has its bit; a check added to one
    // path only fails here.
    EXPECT_EQ(said, c.flags);
}

using C = Check;
// Rows come mostly in pairs on either side of a check's limit. For length, "Schwertlein" has 11
// characters against 5, more than twice as many, yet passes because it is short, while 36 against
// 5 is flagged. Numbers are compared with their repeats but not their order: "5 von 5" against a
// single 5 is flagged, 5 and 10 swapped are not. The row names become test names, so they need to
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachCheck,
    ::testing::Values(
        CheckCase{"PlaceholderDropped", C::placeholders, u"Du hast Gold gefunden.", u"You found %d golds.", true},
        CheckCase{"PlaceholdersReordered", C::placeholders, u"%2$s hat %1$d", u"%1$d by %2$s", false},
        CheckCase{"PercentPercentDropped", C::placeholders, u"100 Prozent", u"100%%", true},
        CheckCase{"QtMarkerKept", C::placeholders, u"%1 Gold", u"%1 gold", false},
        CheckCase{"BraceMarkerChanged", C::placeholders, u"{1} Gold", u"{0} gold", true},
        CheckCase{"LineBreakLost", C::lineBreaks, u"eins zwei", u"one\ntwo", true},
        CheckCase{"LineBreakMoved", C::lineBreaks, u"eins\nzwei drei", u"one two\nthree", false},
        CheckCase{"TrailingLineBreakLost", C::lineBreaks, u"eins\nzwei", u"one two\n", true},
        CheckCase{"TrailingSpaceLost", C::edgeSpaces, u"Name:", u"Name: ", true},
        CheckCase{"LeadingTabKept", C::edgeSpaces, u"\tName", u"\tname", false},
        CheckCase{"NoBreakSpaceForSpace", C::edgeSpaces, u"Nom :\u00A0", u"Name: ", true},
        CheckCase{"FullStopAdded", C::endPunctuation, u"Gold gefunden.", u"Gold found", true},
        CheckCase{"QuestionForFullStop", C::endPunctuation, u"Wirklich?", u"Really.", false},
        CheckCase{"EllipsisLost", C::endPunctuation, u"Lade", u"Loading\u2026", true},
        CheckCase{"ColonBeforeSpaceKept", C::endPunctuation, u"Name: ", u"Name: ", false},
        CheckCase{"DoubleSpaceAdded", C::doubleSpace, u"Ein  Wort", u"One word", true},
        CheckCase{"DoubleSpaceKept", C::doubleSpace, u"Ein  Wort", u"One  word", false},
        CheckCase{"TwoSpacesWithoutOriginal", C::doubleSpace, u"Ein  Wort", std::nullopt, true},
        CheckCase{"OneSpaceWithoutOriginal", C::doubleSpace, u"Ein Wort", std::nullopt, false},
        CheckCase{"RepeatedWord", C::repeatedWord, u"Nimm das das Schwert", u"Take the sword", true},
        CheckCase{"RepeatedWordInAnyCase", C::repeatedWord, u"Die die Tür", std::nullopt, true},
        CheckCase{"RepeatedAcrossAFullStop", C::repeatedWord, u"Lauf. Lauf!", u"Run. Run!", false},
        CheckCase{"WordStartsTheNext", C::repeatedWord, u"the theory", std::nullopt, false},
        CheckCase{"BracketLost", C::brackets, u"Gold 5", u"Gold (5)", true},
        CheckCase{"AngleBracketAdded", C::brackets, u"<b>Gold</b>", u"Gold", true},
        CheckCase{"BracketsKept", C::brackets, u"[Gold] {0}", u"[Gold] {0}", false},
        CheckCase{"NumberLost", C::numbers, u"Du hast Gold.", u"You found 25 gold.", true},
        CheckCase{"NumberRepeated", C::numbers, u"5 von 5", u"5 of them", true},
        CheckCase{"NumbersReordered", C::numbers, u"5 von 10", u"10 take 5", false},
        CheckCase{"DecimalWritten", C::numbers, u"1,5 Meter", u"1.5 metres", true},
        CheckCase{"ResourceTranslated", C::resource, u"Texturen\\UI\\knopf_%s.tga", u"Textures\\UI\\button_%s.tga",
                  true},
        CheckCase{"SentenceWithASlash", C::resource, u"Ja/Nein", u"Yes/No.", false},
        CheckCase{"TextOnlyLooksLikeAPath", C::resource, u"Datei speichern", u"Save file.txt as", false},
        CheckCase{"FarTooLong", C::length, u"Eine sehr lange Erkl\u00E4rung des Wortes", u"Sword", true},
        CheckCase{"TwiceAsLongButShort", C::length, u"Schwertlein", u"Sword", false},
        CheckCase{"LongerButNotTwice", C::length, u"Das ist ein ganz gew\u00F6hnlicher langer Satz hier.",
                  u"This is a perfectly ordinary sentence.", false}),
    [](const ::testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

TEST(Checks, HaveStableNamesAndOnlyTwoRunWithoutAnOriginal)
{
    // Compares the whole list in order, so renaming, moving or adding a check fails here until the
    // list below is changed too.
    std::vector<std::string> names;
    for (const CheckInfo& info : Checks()) {
        names.emplace_back(info.name);
        EXPECT_EQ(CheckNamed(info.name), info.check);
        // Compares addresses: InfoOf has to return the very entry of Checks(), not an equal copy.
        // The loop variable must stay a reference for this to hold.
        EXPECT_EQ(&InfoOf(info.check), &info);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"placeholders", "line-breaks", "edge-spaces", "end-punctuation",
                                               "double-space", "repeated-word", "brackets", "numbers", "resource",
                                               "length", "consistency", "glossary"}));
    // The other checks compare against an original, so they cannot say anything when there is
    // none.
    EXPECT_EQ(ChecksWithoutOriginal(), FlagOf(Check::doubleSpace) | FlagOf(Check::repeatedWord));
    EXPECT_FALSE(CheckNamed("spelling"));
    // Without an original, a lost placeholder is nobody's business.
    EXPECT_EQ(FlagText(u"Gold  gold gold 5", std::nullopt, {}), ChecksWithoutOriginal());
}

TEST(Checks, SettingsChooseTheChecksAndTheLengthFactor)
{
    // The original has 8 characters, "%d" included, and the text 33. The default settings flag it,
    // as 33 is over 16; a factor of 5.0 raises the limit to 40 and the length flag goes away.
    const std::u16string_view original = u"Sword %d";
    const std::u16string_view text = u"Ein sehr langes Schwert aus Stahl";
    EXPECT_EQ(FlagText(text, original, {}), FlagOf(Check::placeholders) | FlagOf(Check::length));
    // Length would be flagged at this factor too; it is missing only because the mask leaves it
    // out.
    EXPECT_EQ(FlagText(text, original, {FlagOf(Check::placeholders), 2.0}), FlagOf(Check::placeholders));
    EXPECT_EQ(FlagText(text, original, {ALL_CHECKS, 5.0}), FlagOf(Check::placeholders));
    const std::vector<Finding> findings = CheckText(text, original, {});
    // The messages below are read by index, so this has to stop the test when there are fewer.
    // Findings come in the order of the checks, placeholders before length.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].message, "the placeholders differ from the original's: missing \"%d\"");
    EXPECT_EQ(findings[1].message, "33 characters, more than twice the original's 8");
}

struct WordCase {
    const char* text;
    std::size_t words;
};

class WordCount : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordCount, CountsAsTranslatorsToolsCount)
{
    std::u16string text;
    // Widens byte by byte, which is right for ASCII only; a case with other letters would need a
    // real UTF-8 conversion. The cast to unsigned char keeps high bytes from being sign-extended.
    for (const char* c = GetParam().text; *c; ++c)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    EXPECT_EQ(CountWords(text), GetParam().words) << GetParam().text;
}

// Unlike in spelling, a placeholder counts as a word, so "You found %d golds." has 4. A full stop
// splits letters, as in "end.Start", but not the digits of "1.5". A tag counts for nothing yet
// separates what stands around it, and punctuation on its own is no word.
INSTANTIATE_TEST_SUITE_P(Cases, WordCount,
                         ::testing::Values(WordCase{"", 0}, WordCase{"You found %d golds.", 4},
                                           WordCase{"  two\nlines  ", 2}, WordCase{"Hello - world", 2},
                                           WordCase{"end.Start", 2}, WordCase{"version 1.5", 2},
                                           WordCase{"<b>bold</b> text", 2}, WordCase{"a<br/>b", 2},
                                           WordCase{"(see below)", 2}, WordCase{"... !!", 0}));

} // namespace
