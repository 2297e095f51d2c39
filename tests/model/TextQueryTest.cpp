// Looking for a text as the user typed it: plain texts on the stored bytes,
// regular expressions on the text as the box shows it, both in the file's
// code page; the matches, the replaced texts and the messages.
#include "CodePage.h"
#include "RecordText.h"
#include "TextQuery.h"

#include "Records.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kavrin {

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the namespace of
// ShownMatch and outside the unnamed one.
void PrintTo(const ShownMatch& match, std::ostream* out) { *out << "{" << match.start << ", " << match.length << "}"; }

namespace {

std::u16string U16(std::string_view utf8) { return Utf16Of(DecodeUtf8(utf8).chars); }

// The result of FromNumber is dereferenced unchecked, so a row may only name a code page that
// FromNumber knows.
CodePage Page(int number) { return *CodePage::FromNumber(number); }

// The three flags are, in order, match case, whole words and regular expression.
constexpr SearchOptions PLAIN{};
constexpr SearchOptions PLAIN_CASE{true, false, false};
constexpr SearchOptions PLAIN_WORD{false, true, false};
constexpr SearchOptions REGEX{false, false, true};
constexpr SearchOptions REGEX_CASE{true, false, true};
constexpr SearchOptions REGEX_WORD{false, true, true};

struct QueryCase {
    const char* name;
    int page;
    const char* query; // UTF-8, as typed
    SearchOptions options;
    // A line break stands here as the two bytes CR LF, while the query and the expected places see
    // it as one character.
    std::string text; // the stored bytes
    // Places and lengths count shown characters, not bytes. In "Gold\r\nCoins" the match of "d\nC"
    // is {3, 3}: the d, one newline and the C, though it covers four stored bytes.
    std::optional<ShownMatch> first; // from the start on
    std::optional<ShownMatch> last;  // backwards from the end
    const char* with;                // UTF-8
    std::size_t count;
    // Compared only when count is above zero, so rows without a match leave it empty.
    std::string replaced;
};

class TextQueryCases : public testing::TestWithParam<QueryCase> {};

TEST_P(TextQueryCases, FindAndReplaceAsTheBoxShowsTheText)
{
    const QueryCase& c = GetParam();
    const CTextQuery query(U16(c.query), c.options, Page(c.page));
    // A row must hold a query that compiles; broken patterns have a suite of their own below. The
    // assertion ends the test here, since the later expectations would say nothing about an
    // invalid query.
    ASSERT_TRUE(query.Valid());
    const StringRecord record = test::Rec(1, 0, c.text);
    EXPECT_EQ(query.Matches(record), c.first.has_value());
    EXPECT_EQ(query.FindIn(c.text, 0, false), c.first);
    // A backward search starts from a shown place too, so the byte length is converted first. For
    // "Gold\r\nCoins" the 11 bytes become place 10.
    EXPECT_EQ(query.FindIn(c.text, ShownOffset(c.text, c.text.size()), true), c.last);
    const TextReplacement replaced = query.ReplaceIn(c.text, U16(c.with));
    EXPECT_TRUE(replaced.error.empty()) << replaced.error;
    EXPECT_EQ(replaced.count, c.count);
    if (c.count > 0) {
        EXPECT_EQ(replaced.bytes, c.replaced);
    }
}

// The less obvious rows: a letter the code page lacks leaves the query valid but without matches.
// "\10" with a single group means group 1 and then a 0, and "\2" without a second group stays as
// typed. "a*" on "baaac" matches empty at 0, "aaa" at 1, and empty at 4 and 5, which makes four
// replacements and "-b--c-". The whole-word limits must enclose all the alternatives, or
// "sword|axe" would match at the start of "swordsman". A CR without LF is searched as its mark
// U+240D, and "^" holds only at the start of the text, not after a line break.
INSTANTIATE_TEST_SUITE_P(
    Queries, TextQueryCases,
    testing::Values(
        QueryCase{"PlainAnyCase", 1252, "sword", PLAIN, "Swordsman, a SWORD", {{0, 5}}, {{13, 5}}, "axe", 2,
                  "axesman, a axe"},
        QueryCase{"PlainCaseCounts", 1252, "sword", PLAIN_CASE, "Sword, sword", {{7, 5}}, {{7, 5}}, "axe", 1,
                  "Sword, axe"},
        QueryCase{"PlainWholeWord", 1252, "sword", PLAIN_WORD, "swordsman, Sword", {{11, 5}}, {{11, 5}}, "axe", 1,
                  "swordsman, axe"},
        QueryCase{"PlainOverALineBreak", 1252, "d\nC", PLAIN, "Gold\r\nCoins", {{3, 3}}, {{3, 3}}, "-", 1,
                  "Gol-oins"},
        QueryCase{"PlainCyrillicAnyCase", 1251, "\xD0\xB6\xD1\x83\xD0\xBA", PLAIN, "\xC6\xD3\xCA", {{0, 3}},
                  {{0, 3}}, "\xD0\xBA\xD0\xBE\xD1\x82", 1, "\xEA\xEE\xF2"},
        QueryCase{"PlainGreekSigmaInEveryForm", 1253, "\xCF\x83", PLAIN, "\xD3\xE1\xF2", {{0, 1}}, {{2, 1}}, "x", 2,
                  "x\xE1x"},
        QueryCase{"PlainOutsideTheCodePage", 1252, "\xD0\x96", PLAIN, "Zhuk", std::nullopt, std::nullopt, "x", 0,
                  ""},
        QueryCase{"RegexGreekSigmaInEveryForm", 1253, "\xCF\x83", REGEX, "\xD3\xE1\xF2", {{0, 1}}, {{2, 1}}, "x", 2,
                  "x\xE1x"},
        QueryCase{"RegexCyrillicLetters", 1251, "\\w+", REGEX, "\xC6\xF3\xEA!", {{0, 3}}, {{0, 3}}, "-", 1, "-!"},
        QueryCase{"RegexBackReferences", 1252, "(\\w+) and (\\w+)", REGEX, "Sword and shield", {{0, 16}},
                  {{0, 16}}, "\\2 and \\1", 1, "shield and Sword"},
        QueryCase{"RegexTwoDigitsOnlyForThatManyGroups", 1252, "(a)", REGEX, "ba", {{1, 1}}, {{1, 1}}, "\\10\\2", 1,
                  "ba0\\2"},
        QueryCase{"RegexEmptyMatchesStepOn", 1252, "a*", REGEX, "baaac", {{0, 0}}, {{5, 0}}, "-", 4, "-b--c-"},
        QueryCase{"RegexWholeWordAroundTheAlternatives", 1252, "sword|axe", REGEX_WORD, "swordsman, axe", {{11, 3}},
                  {{11, 3}}, "club", 1, "swordsman, club"},
        QueryCase{"RegexCaseCounts", 1252, "^S", REGEX_CASE, "sword", std::nullopt, std::nullopt, "x", 0, ""},
        QueryCase{"RegexLineBreakIsOneNewline", 1252, "d\\nC", REGEX, "Gold\r\nCoins", {{3, 3}}, {{3, 3}}, "-", 1,
                  "Gol-oins"},
        QueryCase{"RegexLoneCrIsItsMark", 1252, "\\x{240D}", REGEX, "a\rb\r\nc", {{1, 1}}, {{1, 1}}, "-", 1,
                  "a-b\r\nc"},
        QueryCase{"RegexAnchorsHoldTheWholeText", 1252, "^b", REGEX, "a\r\nb", std::nullopt, std::nullopt, "x", 0,
                  ""}),
    [](const testing::TestParamInfo<QueryCase>& row) { return row.param.name; });

// The text is shown as ab, newline, ab, space, ab, so the matches start at places 0, 3 and 6.
// Forward, a match must start at the given place or later. Backward, it must end there or earlier:
// from 4 the match {3, 2} would end at 5 and is passed over for {0, 2}, while from 5 it counts.
// From 1 nothing fits, as {0, 2} ends at 2.
TEST(TextQuery, FromAPlaceFindsTheNextAndThePreviousMatch)
{
    const CTextQuery query(u"ab", PLAIN, CodePage());
    const std::string text = "ab\r\nab ab";
    EXPECT_EQ(query.FindIn(text, 1, false), (ShownMatch{3, 2}));
    EXPECT_EQ(query.FindIn(text, 4, true), (ShownMatch{0, 2}));
    EXPECT_EQ(query.FindIn(text, 5, true), (ShownMatch{3, 2}));
    const CTextQuery regex(u"a.", REGEX, CodePage());
    EXPECT_EQ(regex.FindIn(text, 1, false), (ShownMatch{3, 2}));
    EXPECT_EQ(regex.FindIn(text, 5, true), (ShownMatch{3, 2}));
    EXPECT_FALSE(regex.FindIn(text, 1, true));
}

// ReplaceIn refuses a result that the stored form cannot hold. A character outside the code page
// is named in the error, and the match is still counted.
TEST(TextQuery, AReplacedTextMustBeStorable)
{
    for (const SearchOptions options : {PLAIN, REGEX}) {
        const CTextQuery query(u"sword", options, CodePage());
        const TextReplacement outside = query.ReplaceIn("a sword", u"\u0416");
        EXPECT_EQ(outside.count, 1u);
        EXPECT_NE(outside.error.find("U+0416"), std::string::npos) << outside.error;
        // Whether a backslash may be stored depends on what follows it in the result. At the end
        // of the text it is accepted; before the "not" of "swordnot" it would form "\n", the
        // stored spelling of a line break.
        const TextReplacement escape = query.ReplaceIn("a sword", u"\\");
        EXPECT_TRUE(escape.error.empty()) << escape.error;
        EXPECT_NE(query.ReplaceIn("a swordnot", u"\\").error.find("backslash followed by \"n\""), std::string::npos);
    }
}

// An empty query is a state apart from a broken one: it is not valid, yet it carries no error, so
// a caller must ask Error() before reporting anything. Matching and replacing are still allowed on
// it and find nothing.
TEST(TextQuery, NothingToLookForMatchesNothing)
{
    for (const CTextQuery& query : {CTextQuery(), CTextQuery(u"", REGEX, CodePage())}) {
        EXPECT_FALSE(query.Valid());
        EXPECT_FALSE(query.Error());
        EXPECT_FALSE(query.Matches(test::Rec(1, 0, "any")));
        EXPECT_EQ(query.ReplaceIn("any", u"x").count, 0u);
    }
}

// Narrows promises that each text matched by the new query was matched by the old one, so a search
// may go on within the earlier hits. It holds for "swords" after "sword" with equal options and
// code page. Any difference in these gives false, even for match case, where the hits would in
// fact be a subset.
TEST(TextQuery, ALongerPlainTextNarrowsTheSearch)
{
    const CTextQuery word(u"sword", PLAIN, CodePage());
    EXPECT_TRUE(CTextQuery(u"swords", PLAIN, CodePage()).Narrows(word));
    EXPECT_FALSE(CTextQuery(u"swords", PLAIN_CASE, CodePage()).Narrows(word));
    EXPECT_FALSE(CTextQuery(u"swords", REGEX, CodePage()).Narrows(word));
    EXPECT_FALSE(CTextQuery(u"swords", PLAIN, Page(1251)).Narrows(word));
}

struct InvalidCase {
    const char* name;
    const char* pattern;
    bool wholeWord;
    const char* message;
    // Counted in the pattern as typed. With whole words on, "(unclosed" still reports 9, its own
    // length, so nothing that the option adds around the pattern may shift the offset.
    std::size_t offset;
};

class InvalidPatterns : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidPatterns, SayWhyAndWhereInTheTypedText)
{
    const InvalidCase& c = GetParam();
    const CTextQuery query(U16(c.pattern), {false, c.wholeWord, true}, CodePage());
    EXPECT_FALSE(query.Valid());
    ASSERT_TRUE(query.Error());
    EXPECT_EQ(query.Error()->message, c.message);
    EXPECT_EQ(query.Error()->offset, c.offset);
    // The text contains the pattern literally, which shows that a broken regular expression does
    // not fall back to a plain search.
    EXPECT_FALSE(query.Matches(test::Rec(1, 0, "(unclosed")));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, InvalidPatterns,
    testing::Values(InvalidCase{"Unclosed", "(unclosed", false, "missing closing parenthesis", 9},
                    InvalidCase{"UnclosedWholeWord", "(unclosed", true, "missing closing parenthesis", 9},
                    InvalidCase{"QuantifierOutOfOrder", "a{2,1}", false, "numbers out of order in {} quantifier", 5},
                    InvalidCase{"RangeOutOfOrder", "[z-a]", false, "range out of order in character class", 3},
                    InvalidCase{"BackslashAtTheEnd", "ab\\", false, "\\ at end of pattern", 3}),
    [](const testing::TestParamInfo<InvalidCase>& row) { return row.param.name; });

struct ClassCase {
    const char* name;
    int page;
    std::string same;  // bytes that are one letter in any case
    // Guards against folding too much: a fold that put all letters into one class would pass the
    // check on same alone.
    std::string other; // a byte of another class than same's
    std::string words;
    std::string notWords;
};

class CodePageByteClasses : public testing::TestWithParam<ClassCase> {};

TEST_P(CodePageByteClasses, FoldCaseAndTellWordBytes)
{
    const ClassCase& c = GetParam();
    const ByteClasses& classes = ByteClassesOf(Page(c.page));
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise become a negative
    // index.
    const auto fold = [&](char byte) { return classes.fold[static_cast<unsigned char>(byte)]; };
    for (const char byte : c.same)
        EXPECT_EQ(fold(byte), fold(c.same[0])) << std::hex << (static_cast<unsigned>(byte) & 0xFF);
    EXPECT_NE(fold(c.other[0]), fold(c.same[0]));
    for (const char byte : c.words)
        EXPECT_TRUE(classes.word[static_cast<unsigned char>(byte)]) << std::hex << (static_cast<unsigned>(byte) & 0xFF);
    for (const char byte : c.notWords)
        EXPECT_FALSE(classes.word[static_cast<unsigned char>(byte)]) << std::hex << (static_cast<unsigned>(byte) & 0xFF);
}

// Upper and lower case are not a fixed distance apart in each page: in 1252 the pair 0x9F and 0xFF
// must fold together. Accented letters stay apart from their base letter, so 0xE9 does not equal
// "e". The Greek row has three bytes in one class, the capital sigma and both small forms. An
// empty notWords checks nothing.
INSTANTIATE_TEST_SUITE_P(
    Classes, CodePageByteClasses,
    testing::Values(ClassCase{"WesternE", 1252, "\xC9\xE9", "e", "\xE9\xAA\xB2_9", "-\xA0\xD7\r\n"},
                    ClassCase{"WesternY", 1252, "\x9F\xFF", "y", "\x9F\xFF", "\x80"},
                    ClassCase{"CentralEuropeanC", 1250, "\xC8\xE8", "c", "\xE8\xB9", " "},
                    ClassCase{"CyrillicZhe", 1251, "\xC6\xE6", "\xE7", "\xC6\xE6\xA8", "\xAB"},
                    ClassCase{"GreekSigma", 1253, "\xD3\xF3\xF2", "\xD4", "\xD3\xF2", "\xB7"},
                    ClassCase{"AsciiOnlyItself", 1252, "Kk", "\xDF", "Kk", ""}),
    [](const testing::TestParamInfo<ClassCase>& row) { return row.param.name; });

} // namespace
} // namespace kavrin

namespace kavrin {
namespace {

struct TermsCase {
    const char* name;
    std::u16string query;
    std::u16string text;
    std::vector<StateTerm> terms;
    // Holds what follows "is:", without the prefix, for words that name no known state.
    std::vector<std::u16string> unknown;
};

class StateTerms : public testing::TestWithParam<TermsCase> {};

// "is:" words are taken off a query; the rest is its text.
TEST_P(StateTerms, AreTakenOffTheQuery)
{
    const TermsCase& c = GetParam();
    const QueryTerms taken = TakeStateTerms(c.query);
    EXPECT_EQ(taken.text, c.text);
    EXPECT_EQ(taken.terms, c.terms);
    EXPECT_EQ(taken.unknown, c.unknown);
}

using T = StateTerm;
// A term goes together with one space after it, and other spaces stay: "big is:warning  old"
// leaves "big  old" with two. Quotes turn a term into text and are dropped themselves. An unknown
// term is also taken off the text, so it is reported and not searched for. "this:is" contains
// "is:" but not at the start of a word, so it remains text.
INSTANTIATE_TEST_SUITE_P(
    Queries, StateTerms,
    testing::Values(TermsCase{"NoTerms", u" two  spaces ", u" two  spaces ", {}, {}},
                    TermsCase{"TermAndText", u"is:untranslated sword", u"sword", {T::untranslated}, {}},
                    TermsCase{"TermsAnywhere", u"big is:warning  old is:only-here sword", u"big  old sword",
                              {T::warning, T::onlyHere}, {}},
                    TermsCase{"TermAlone", u"is:changed", u"", {T::changed}, {}},
                    TermsCase{"QuotedIsText", u"\"is:x\"", u"is:x", {}, {}},
                    TermsCase{"QuotedBesideATerm", u"is:translated \"is:changed\"", u"is:changed", {T::translated}, {}},
                    TermsCase{"UnknownTerm", u"is:done sword", u"sword", {}, {u"done"}},
                    TermsCase{"PartOfAWordIsText", u"this:is", u"this:is", {}, {}}),
    [](const testing::TestParamInfo<TermsCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin
