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

// What a check looks at: the text, its original (none for a string the
// original does not hold) and the settings.
struct Texts {
    Text text;
    std::optional<Text> original;
    const CheckSettings& settings;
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
    const std::size_t mine = CountOf(t.text, u'\n');
    const std::size_t theirs = CountOf(original, u'\n');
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
    const std::size_t mine = CountOf(t.text, u"  ");
    if (!t.original) {
        if (mine == 0)
            return std::nullopt;
        return "two spaces in a row at character " + std::to_string(t.text.find(u"  ") + 1);
    }
    const std::size_t theirs = CountOf(*t.original, u"  ");
    if (mine == theirs)
        return std::nullopt;
    return Counted(mine, "double space", "double spaces") + " where the original has " + CountOrNone(theirs);
}

const CRegexPattern& RepeatedWordPattern()
{
    // A word, white space, and the same word again, in any case.
    static const CRegexPattern pattern = std::get<CRegexPattern>(CRegexPattern::Compile(u"\\b(\\w+)\\s+\\1\\b", true));
    return pattern;
}

std::optional<std::string> CheckRepeatedWord(const Texts& t)
{
    const CRegexPattern& pattern = RepeatedWordPattern();
    if (!pattern.Contains(t.text))
        return std::nullopt;
    const std::optional<RegexMatch> match = pattern.Match(t.text);
    if (!match)
        return std::nullopt;
    const RegexMatch::Span word = match->groups[1];
    return "the word " + Quoted(t.text.substr(word.start, word.end - word.start)) + " stands twice in a row";
}

std::optional<std::string> CheckBrackets(const Texts& t)
{
    for (const char16_t bracket : std::u16string_view(u"()[]{}<>")) {
        const std::size_t mine = CountOf(t.text, bracket);
        const std::size_t theirs = CountOf(*t.original, bracket);
        if (mine != theirs)
            return std::to_string(mine) + " " + Quoted(Text(&bracket, 1)) + " where the original has "
                   + CountOrNone(theirs);
    }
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
bool IsResourceName(Text text)
{
    if (text.empty() || std::any_of(text.begin(), text.end(), [](char16_t ch) { return IsWhiteSpace(ch); }))
        return false;
    const std::size_t separator = text.find_last_of(u"\\/");
    const std::size_t dot = text.rfind(u'.');
    if (separator == Text::npos || dot == Text::npos || dot < separator)
        return false;
    const Text extension = text.substr(dot + 1);
    return !extension.empty() && extension.size() <= 4 && std::all_of(extension.begin(), extension.end(), IsAsciiAlnum);
}

std::optional<std::string> CheckResource(const Texts& t)
{
    if (!IsResourceName(*t.original) || t.text == *t.original)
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
}};

constexpr std::array<CheckInfo, CHECK_COUNT> INFOS = [] {
    std::array<CheckInfo, CHECK_COUNT> infos{};
    for (std::size_t i = 0; i < CHECK_COUNT; ++i)
        infos[i] = CHECKS[i].info;
    return infos;
}();

template <typename Found>
void RunChecks(const Texts& texts, Found found)
{
    for (const CheckEntry& entry : CHECKS) {
        if ((texts.settings.enabled & FlagOf(entry.info.check)) == 0 || (!texts.original && !entry.info.withoutOriginal))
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
    RunChecks({text, original, settings},
              [&](Check check, std::string message) { findings.push_back({check, std::move(message)}); });
    return findings;
}

CheckFlags FlagText(Text text, std::optional<Text> original, const CheckSettings& settings)
{
    CheckFlags flags = 0;
    RunChecks({text, original, settings}, [&](Check check, const std::string&) { flags |= FlagOf(check); });
    return flags;
}

} // namespace kavrin
