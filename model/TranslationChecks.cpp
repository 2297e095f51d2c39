#include "TranslationChecks.h"

#include "CharacterClasses.h"
#include "CodePage.h"
#include "Placeholders.h"
#include "RegexPattern.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kavrin {

namespace {

using Text = std::u16string_view;

constexpr Text BRACKETS = u"()[]{}<>";

// What the checks count in a text, gathered in one pass over it: a table of a
// million strings is checked in a few passes, not one for each check.
struct TextFacts {
    std::size_t lineBreaks = 0;
    std::size_t doubleSpaces = 0; // "  ", the places not overlapping
    std::array<std::size_t, BRACKETS.size()> brackets{};
    bool markerStart = false; // a % or a {
    bool digit = false;       // a digit of a number
    bool white = false;       // white space anywhere
    bool separator = false;   // a backslash or a slash
};

// What FactsOf does with each character: most are letters, passed over
// after one look into a table.
enum FactKind : std::uint8_t {
    plainChar,
    spaceChar,
    lineBreakChar,
    bracketChar, // bracketChar + its place in BRACKETS
    percentChar = bracketChar + BRACKETS.size(),
    separatorChar,
    digitChar,
    otherWhiteChar,
};

const std::array<std::uint8_t, 0x10000>& FactKinds()
{
    static const std::array<std::uint8_t, 0x10000> kinds = [] {
        std::array<std::uint8_t, 0x10000> table{};
        for (char32_t ch = 0; ch < table.size(); ++ch)
            table[ch] = IsNumberDigit(ch) ? digitChar : IsWhiteSpace(ch) ? otherWhiteChar : plainChar;
        table[u' '] = spaceChar;
        table[u'\n'] = lineBreakChar;
        for (std::size_t i = 0; i < BRACKETS.size(); ++i)
            table[BRACKETS[i]] = static_cast<std::uint8_t>(bracketChar + i);
        table[u'%'] = percentChar;
        table[u'\\'] = separatorChar;
        table[u'/'] = separatorChar;
        return table;
    }();
    return kinds;
}

TextFacts FactsOf(Text text)
{
    const std::array<std::uint8_t, 0x10000>& kinds = FactKinds();
    // Every character counted by its kind, without a branch.
    std::array<std::size_t, otherWhiteChar + 1> counts{};
    std::size_t doubleSpaces = 0;
    unsigned pending = 0; // a space not yet counted in a double space
    for (const char16_t ch : text) {
        const std::uint8_t kind = kinds[ch];
        ++counts[kind];
        const unsigned space = kind == spaceChar ? 1u : 0u;
        const unsigned pair = pending & space;
        doubleSpaces += pair;
        pending = space & ~pair;
    }
    TextFacts facts;
    facts.lineBreaks = counts[lineBreakChar];
    facts.doubleSpaces = doubleSpaces;
    for (std::size_t i = 0; i < BRACKETS.size(); ++i)
        facts.brackets[i] = counts[bracketChar + i];
    facts.markerStart = counts[percentChar] > 0 || facts.brackets[4] > 0;
    facts.separator = counts[separatorChar] > 0;
    facts.digit = counts[digitChar] > 0;
    facts.white = counts[spaceChar] + counts[lineBreakChar] + counts[otherWhiteChar] > 0;
    return facts;
}

// What a check looks at: the text, its original (none for a string the
// original does not hold), what was counted in them, and the settings.
struct Texts {
    Text text;
    std::optional<Text> original;
    const CheckSettings& settings;
    TextFacts facts;
    TextFacts originalFacts;
};

// A check's finding as a sentence, or none when it finds nothing.
using CheckFunction = std::optional<std::string> (*)(const Texts&);

std::string Utf8Of(Text text)
{
    std::string out;
    for (const char32_t ch : DecodeUtf16(text).chars)
        AppendUtf8(out, ch);
    return out;
}

std::string Quoted(Text text) { return "\"" + Utf8Of(text) + "\""; }

std::string Counted(std::size_t count, std::string_view one, std::string_view many)
{
    if (count == 0)
        return "no " + std::string(many);
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string CountOrNone(std::size_t count) { return count == 0 ? "none" : std::to_string(count); }

// How often needle stands in text, the places not overlapping.
std::size_t CountOf(Text text, Text needle)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(needle); at != Text::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

std::size_t CountOf(Text text, char16_t ch) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), ch)); }

Text LeadingWhite(Text text)
{
    std::size_t end = 0;
    while (end < text.size() && IsWhiteSpace(text[end]))
        ++end;
    return text.substr(0, end);
}

Text TrailingWhite(Text text)
{
    std::size_t start = text.size();
    while (start > 0 && IsWhiteSpace(text[start - 1]))
        --start;
    return text.substr(start);
}

// "2 spaces and a tab", "no white space".
std::string DescribeWhite(Text white)
{
    if (white.empty())
        return "no white space";
    const std::size_t spaces = CountOf(white, u' ');
    const std::size_t tabs = CountOf(white, u'\t');
    const std::size_t breaks = CountOf(white, u'\n');
    const std::size_t noBreak = CountOf(white, u'\u00A0');
    const std::size_t other = white.size() - spaces - tabs - breaks - noBreak;
    std::vector<std::string> parts;
    if (spaces > 0)
        parts.push_back(Counted(spaces, "space", "spaces"));
    if (tabs > 0)
        parts.push_back(Counted(tabs, "tab", "tabs"));
    if (breaks > 0)
        parts.push_back(Counted(breaks, "line break", "line breaks"));
    if (noBreak > 0)
        parts.push_back(Counted(noBreak, "no-break space", "no-break spaces"));
    if (other > 0)
        parts.push_back(Counted(other, "other space", "other spaces"));
    std::string out = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        out += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

// The markers of each text as a multiset; what one has more of than the other.
std::vector<std::u16string> MoreIn(std::vector<std::u16string> a, const std::vector<std::u16string>& b)
{
    for (const std::u16string& marker : b)
        if (const auto it = std::find(a.begin(), a.end(), marker); it != a.end())
            a.erase(it);
    return a;
}

std::string JoinedQuoted(const std::vector<std::u16string>& markers)
{
    std::string out;
    for (const std::u16string& marker : markers)
        out += (out.empty() ? "" : " ") + Quoted(marker);
    return out;
}

std::optional<std::string> CheckPlaceholders(const Texts& t)
{
    // Most texts have no marker at all.
    if (!t.facts.markerStart && !t.originalFacts.markerStart)
        return std::nullopt;
    std::vector<std::u16string> mine = FormatMarkers(t.text);
    std::vector<std::u16string> theirs = FormatMarkers(*t.original);
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    if (mine == theirs)
        return std::nullopt;
    const std::vector<std::u16string> missing = MoreIn(theirs, mine);
    const std::vector<std::u16string> added = MoreIn(mine, theirs);
    std::string message = "the placeholders differ from the original's:";
    if (!missing.empty())
        message += " missing " + JoinedQuoted(missing);
    if (!missing.empty() && !added.empty())
        message += ";";
    if (!added.empty())
        message += " not in the original " + JoinedQuoted(added);
    return message;
}

std::optional<std::string> CheckLineBreaks(const Texts& t)
{
    const Text original = *t.original;
    const std::size_t mine = t.facts.lineBreaks;
    const std::size_t theirs = t.originalFacts.lineBreaks;
    if (mine != theirs)
        return Counted(mine, "line break", "line breaks") + " where the original has " + CountOrNone(theirs);
    if (original.ends_with(u'\n') && !t.text.ends_with(u'\n'))
        return "the original ends in a line break, the translation does not";
    if (original.starts_with(u'\n') && !t.text.starts_with(u'\n'))
        return "the original starts with a line break, the translation does not";
    return std::nullopt;
}

std::optional<std::string> CheckEdgeSpaces(const Texts& t)
{
    const Text original = *t.original;
    std::string message;
    if (LeadingWhite(t.text) != LeadingWhite(original))
        message = "starts with " + DescribeWhite(LeadingWhite(t.text)) + " where the original starts with "
                  + DescribeWhite(LeadingWhite(original));
    if (TrailingWhite(t.text) != TrailingWhite(original))
        message += (message.empty() ? "" : ", and ") + std::string("ends in ") + DescribeWhite(TrailingWhite(t.text))
                   + " where the original ends in " + DescribeWhite(TrailingWhite(original));
    if (message.empty())
        return std::nullopt;
    return message;
}

// The mark a text ends in (before its trailing white space), or none.
std::optional<char16_t> EndMark(Text text)
{
    const Text trimmed = text.substr(0, text.size() - TrailingWhite(text).size());
    if (trimmed.empty())
        return std::nullopt;
    const char16_t last = trimmed.back();
    if (std::u16string_view(u".!?:\u2026").find(last) == Text::npos)
        return std::nullopt;
    return last;
}

std::optional<std::string> CheckEndPunctuation(const Texts& t)
{
    const std::optional<char16_t> mine = EndMark(t.text);
    const std::optional<char16_t> theirs = EndMark(*t.original);
    if (mine.has_value() == theirs.has_value())
        return std::nullopt;
    if (mine)
        return "ends in " + Quoted(Text(&*mine, 1)) + ", the original does not end in . ! ? : or \u2026";
    return "the original ends in " + Quoted(Text(&*theirs, 1)) + ", the translation does not end in . ! ? : or \u2026";
}

std::optional<std::string> CheckDoubleSpace(const Texts& t)
{
    const std::size_t mine = t.facts.doubleSpaces;
    if (!t.original) {
        if (mine == 0)
            return std::nullopt;
        return "two spaces in a row at character " + std::to_string(t.text.find(u"  ") + 1);
    }
    const std::size_t theirs = t.originalFacts.doubleSpaces;
    if (mine == theirs)
        return std::nullopt;
    return Counted(mine, "double space", "double spaces") + " where the original has " + CountOrNone(theirs);
}

CRegexPattern Compiled(Text pattern, bool caseless)
{
    return std::get<CRegexPattern>(CRegexPattern::Compile(pattern, caseless));
}

const CRegexPattern& RepeatedWordPattern()
{
    // A word, white space, and the same word again, in any case.
    static const CRegexPattern pattern = Compiled(u"\\b(\\w+)\\s+\\1\\b", true);
    return pattern;
}

// What the pattern's \w and \s match among the characters of the Basic
// Multilingual Plane: asked of the regular expression engine once, so that a
// text can be looked through quickly for a place the pattern could match.
enum WordClass : std::uint8_t { otherClass, wordClass, spaceClass };

const std::array<std::uint8_t, 0x10000>& RegexWordClasses()
{
    static const std::array<std::uint8_t, 0x10000> classes = [] {
        std::array<std::uint8_t, 0x10000> found{};
        const CRegexPattern word = Compiled(u"^\\w$", false);
        const CRegexPattern space = Compiled(u"^\\s$", false);
        for (char32_t ch = 0; ch < 0x10000; ++ch) {
            if (ch >= 0xD800 && ch <= 0xDFFF)
                continue; // half of a character only
            const char16_t unit = static_cast<char16_t>(ch);
            found[ch] = word.Contains(Text(&unit, 1))    ? wordClass
                        : space.Contains(Text(&unit, 1)) ? spaceClass
                                                         : otherClass;
        }
        return found;
    }();
    return classes;
}

char16_t AsciiFolded(char16_t ch) { return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch + 32) : ch; }

bool IsSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

// Whether the text has white space with a word of the same length and, in
// ASCII, the same first letter on either side: where the pattern of a
// repeated word could match, so that it runs only on such texts. A text
// with characters beyond the plane (surrogates) is always looked at.
bool MayRepeatAWord(Text text)
{
    const std::array<std::uint8_t, 0x10000>& classes = RegexWordClasses();
    std::size_t wordStart = 0; // of the word run at hand
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t kind = classes[text[i]];
        if (kind == wordClass)
            continue;
        if (IsSurrogate(text[i]))
            return true;
        if (kind == spaceClass && i > wordStart) {
            // White space right after a word: the word after the white space.
            const std::size_t length = i - wordStart;
            std::size_t next = i;
            while (next < text.size() && classes[text[next]] == spaceClass)
                ++next;
            std::size_t nextEnd = next;
            while (nextEnd < text.size() && classes[text[nextEnd]] == wordClass)
                ++nextEnd;
            const char16_t a = text[wordStart];
            if (nextEnd - next == length
                && (a >= 0x80 || text[next] >= 0x80 || AsciiFolded(a) == AsciiFolded(text[next])))
                return true;
        }
        wordStart = i + 1;
    }
    return false;
}

std::optional<std::string> CheckRepeatedWord(const Texts& t)
{
    const CRegexPattern& pattern = RepeatedWordPattern();
    if (!MayRepeatAWord(t.text) || !pattern.Contains(t.text))
        return std::nullopt;
    const std::optional<RegexMatch> match = pattern.Match(t.text);
    if (!match)
        return std::nullopt;
    const RegexMatch::Span word = match->groups[1];
    return "the word " + Quoted(t.text.substr(word.start, word.end - word.start)) + " stands twice in a row";
}

std::optional<std::string> CheckBrackets(const Texts& t)
{
    const auto& mine = t.facts.brackets;
    const auto& theirs = t.originalFacts.brackets;
    for (std::size_t i = 0; i < BRACKETS.size(); ++i)
        if (mine[i] != theirs[i])
            return std::to_string(mine[i]) + " " + Quoted(BRACKETS.substr(i, 1)) + " where the original has "
                   + CountOrNone(theirs[i]);
    return std::nullopt;
}

// The numbers of a text, each as written: a run of digits, with the full
// stops inside it and degree signs; a full stop after the last digit is
// not part of it.
std::vector<std::u16string> NumbersOf(Text text)
{
    std::vector<std::u16string> numbers;
    bool inNumber = false;
    std::u16string number;
    std::u16string carried; // full stops that belong to the number once a digit follows
    for (const char16_t ch : text) {
        if (IsNumberDigit(ch)) {
            inNumber = true;
        } else if (inNumber && ch != u'.' && ch != u'\u00B0') {
            inNumber = false;
            if (!number.empty())
                numbers.push_back(number);
            number.clear();
        }
        if (!inNumber) {
            carried.clear();
        } else if (ch == u'\u00B0') {
            number.push_back(ch);
        } else if (ch == u'.') {
            carried.push_back(ch);
        } else {
            number += carried;
            number.push_back(ch);
            carried.clear();
        }
    }
    if (inNumber && !number.empty())
        numbers.push_back(number);
    return numbers;
}

std::optional<std::string> CheckNumbers(const Texts& t)
{
    if (!t.originalFacts.digit)
        return std::nullopt;
    for (const std::u16string& number : NumbersOf(*t.original)) {
        const std::size_t mine = CountOf(t.text, number);
        const std::size_t theirs = CountOf(*t.original, number);
        if (mine < theirs)
            return "the number " + Utf8Of(number) + " of the original is missing";
        if (mine > theirs)
            return "the number " + Utf8Of(number) + " stands " + std::to_string(mine) + " times, in the original "
                   + std::to_string(theirs);
    }
    return std::nullopt;
}

bool IsAsciiAlnum(char16_t ch) { return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

// A file path or resource name: no white space, a folder separator, and an
// extension of one to four letters or digits after its last name's dot.
bool IsResourceName(Text text, const TextFacts& facts)
{
    if (text.empty() || facts.white || !facts.separator)
        return false;
    const std::size_t separator = text.find_last_of(u"\\/");
    const std::size_t dot = text.rfind(u'.');
    if (separator == Text::npos || dot == Text::npos || dot < separator)
        return false;
    const Text extension = text.substr(dot + 1);
    return !extension.empty() && extension.size() <= 4 && std::all_of(extension.begin(), extension.end(), IsAsciiAlnum);
}

} // namespace

bool IsResourceName(std::u16string_view text) { return IsResourceName(text, FactsOf(text)); }

namespace {

std::optional<std::string> CheckResource(const Texts& t)
{
    if (!IsResourceName(*t.original, t.originalFacts) || t.text == *t.original)
        return std::nullopt;
    return "the original names a file or resource (" + Utf8Of(*t.original) + "): the translation should keep it";
}

// A text no longer than this many characters more than its original is
// never too long, however short the original.
constexpr std::size_t LENGTH_SLACK = 20;

// "twice", "2.5 times".
std::string TimesText(double factor)
{
    if (factor == 2.0)
        return "twice";
    char number[32];
    std::snprintf(number, sizeof number, "%g", factor);
    return std::string(number) + " times";
}

std::optional<std::string> CheckLength(const Texts& t)
{
    const std::size_t mine = t.text.size();
    const std::size_t theirs = t.original->size();
    if (mine < theirs + LENGTH_SLACK || static_cast<double>(mine) <= t.settings.lengthFactor * static_cast<double>(theirs))
        return std::nullopt;
    return std::to_string(mine) + " characters, more than " + TimesText(t.settings.lengthFactor) + " the original's "
           + std::to_string(theirs);
}

struct CheckEntry {
    CheckInfo info;
    CheckFunction run;
};

constexpr std::array<CheckEntry, CHECK_COUNT> CHECKS = {{
    {{Check::placeholders, "placeholders", false}, &CheckPlaceholders},
    {{Check::lineBreaks, "line-breaks", false}, &CheckLineBreaks},
    {{Check::edgeSpaces, "edge-spaces", false}, &CheckEdgeSpaces},
    {{Check::endPunctuation, "end-punctuation", false}, &CheckEndPunctuation},
    {{Check::doubleSpace, "double-space", true}, &CheckDoubleSpace},
    {{Check::repeatedWord, "repeated-word", true}, &CheckRepeatedWord},
    {{Check::brackets, "brackets", false}, &CheckBrackets},
    {{Check::numbers, "numbers", false}, &CheckNumbers},
    {{Check::resource, "resource", false}, &CheckResource},
    {{Check::length, "length", false}, &CheckLength},
    {{Check::consistency, "consistency", false, true}, nullptr},
    {{Check::glossary, "glossary", false, false, true}, nullptr},
}};

constexpr std::array<CheckInfo, CHECK_COUNT> INFOS = [] {
    std::array<CheckInfo, CHECK_COUNT> infos{};
    for (std::size_t i = 0; i < CHECK_COUNT; ++i)
        infos[i] = CHECKS[i].info;
    return infos;
}();

template <typename Found>
void RunChecks(Text text, std::optional<Text> original, const CheckSettings& settings, Found found)
{
    const Texts texts{text, original, settings, FactsOf(text), original ? FactsOf(*original) : TextFacts{}};
    for (const CheckEntry& entry : CHECKS) {
        if ((texts.settings.enabled & FlagOf(entry.info.check)) == 0 || (!texts.original && !entry.info.withoutOriginal)
            || entry.info.wholeFile || entry.info.needsTerms)
            continue;
        if (std::optional<std::string> message = entry.run(texts))
            found(entry.info.check, std::move(*message));
    }
}

} // namespace

std::span<const CheckInfo> Checks() { return INFOS; }

const CheckInfo& InfoOf(Check check) { return INFOS[static_cast<std::size_t>(check)]; }

std::optional<Check> CheckNamed(std::string_view name)
{
    for (const CheckInfo& info : INFOS)
        if (info.name == name)
            return info.check;
    return std::nullopt;
}

CheckFlags ChecksWithoutOriginal()
{
    CheckFlags flags = 0;
    for (const CheckInfo& info : INFOS)
        if (info.withoutOriginal)
            flags |= FlagOf(info.check);
    return flags;
}

std::vector<Finding> CheckText(Text text, std::optional<Text> original, const CheckSettings& settings)
{
    std::vector<Finding> findings;
    RunChecks(text, original, settings,
              [&](Check check, std::string message) { findings.push_back({check, std::move(message)}); });
    return findings;
}

CheckFlags FlagText(Text text, std::optional<Text> original, const CheckSettings& settings)
{
    CheckFlags flags = 0;
    RunChecks(text, original, settings, [&](Check check, const std::string&) { flags |= FlagOf(check); });
    return flags;
}

} // namespace kavrin
