#include "WordCount.h"

#include "CharacterClasses.h"
#include "RegexPattern.h"

#include <string>

namespace kavrin {

namespace {

using Text = std::u16string_view;

// The punctuation taken off a word's ends.
constexpr Text PUNCTUATION = u".,;:!?-@#$%^*_()[]{}/\\'`\"<>"
                             u"\u2018\u2019\u201B\u201C\u201D\u201E\u201F\u2032\u2033\u2034\u2035\u2036\u2037\u2039"
                             u"\u203A\u00AB\u00BB\u00BF\u00A1\u060C\u061F\u061B\u00F7\u3002\u3001\uFF0C\uFF1B\uFF01"
                             u"\uFF1F\u300C\u300D\u300E\u300F\u3010\u3011\u0964\u0965\u0970\u1362\u1364\u1363\u2026"
                             u"\u00B1\u00B0\u00B9\u00B2\u00B3\u00B7\u00A9\u00AE\u00D7\u00A3\u00A5\u20AC";

CRegexPattern Compiled(Text source) { return std::get<CRegexPattern>(CRegexPattern::Compile(source, false)); }

// Each pattern replaced by with, when the text holds the character the
// pattern needs.
std::u16string Replaced(std::u16string text, char16_t needed, const CRegexPattern& pattern, Text with)
{
    if (text.find(needed) == std::u16string::npos)
        return text;
    std::u16string out;
    if (pattern.ReplaceAll(text, with, out) == 0)
        return text;
    return out;
}

bool IsPunctuation(char16_t ch) { return PUNCTUATION.find(ch) != Text::npos; }

bool IsDecimalDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// Each full stop between two characters that are not digits taken with them
// as one space, from the start on ("end.Start" is "en tart": two words).
std::u16string StopsBetweenLettersAsSpaces(std::u16string text)
{
    if (text.find(u'.') == std::u16string::npos)
        return text;
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (i + 2 < text.size() && text[i + 1] == u'.' && !IsDecimalDigit(text[i]) && !IsDecimalDigit(text[i + 2])) {
            out.push_back(u' ');
            i += 3;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace

std::size_t CountWords(Text text)
{
    static const CRegexPattern breakTag = Compiled(u"<br\\s*?/?>");
    static const CRegexPattern xmlTag =
        Compiled(u"<([\\w.:]+)(\\s([\\w.:]+=((\".*?\")|('.*?')))?)*/?>|</([\\w.]+)>");
    std::u16string plain = Replaced(std::u16string(text), u'<', breakTag, u"\n");
    plain = Replaced(std::move(plain), u'<', xmlTag, u"");
    plain = StopsBetweenLettersAsSpaces(std::move(plain));

    std::size_t words = 0;
    std::size_t at = 0;
    while (at < plain.size()) {
        while (at < plain.size() && IsWhiteSpace(plain[at]))
            ++at;
        std::size_t end = at;
        while (end < plain.size() && !IsWhiteSpace(plain[end]))
            ++end;
        for (std::size_t i = at; i < end; ++i)
            if (!IsPunctuation(plain[i])) {
                ++words;
                break;
            }
        at = end;
    }
    return words;
}

} // namespace kavrin
