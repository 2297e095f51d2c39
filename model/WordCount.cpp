#include "WordCount.h"

#include "CharacterClasses.h"
#include "RecordText.h"
#include "RegexPattern.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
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

// What each character is to the count, looked up for every one.
enum WordKind : std::uint8_t { letter, white, punctuation };

const std::array<std::uint8_t, 0x10000>& WordKinds()
{
    static const std::array<std::uint8_t, 0x10000> kinds = [] {
        std::array<std::uint8_t, 0x10000> table{};
        for (char32_t ch = 0; ch < table.size(); ++ch)
            table[ch] = IsWhiteSpace(ch) ? white : letter;
        for (const char16_t ch : PUNCTUATION)
            table[ch] = punctuation;
        return table;
    }();
    return kinds;
}

bool IsDecimalDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// The kinds of a code page's bytes, worked out once for each code page.
const std::array<std::uint8_t, 256>& WordKindsOf(CodePage page)
{
    static std::mutex mutex;
    static std::array<std::optional<std::array<std::uint8_t, 256>>, 16> known;
    thread_local int lastPage = 0;
    thread_local const std::array<std::uint8_t, 256>* last = nullptr;
    if (page.Number() == lastPage)
        return *last;
    const std::lock_guard lock(mutex);
    std::optional<std::array<std::uint8_t, 256>>& kinds = known[static_cast<std::size_t>(page.Number() - 1250) % known.size()];
    if (!kinds) {
        kinds.emplace();
        for (unsigned byte = 0; byte < 256; ++byte)
            (*kinds)[byte] = WordKinds()[page.Chars()[byte]];
    }
    lastPage = page.Number();
    last = &*kinds;
    return *last;
}

bool HasLoneBreak(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        else if (bytes[i] == '\r' || bytes[i] == '\n')
            return true;
    }
    return false;
}

// The runs between white space that hold more than punctuation, over count
// characters (charAt(i) the character, kindAt(i) its kind); a full stop
// between two characters that are not digits is taken with them as one
// space, from the start on ("end.Start" is "en tart").
template <typename CharAt, typename KindAt>
std::size_t CountRuns(std::size_t count, CharAt charAt, KindAt kindAt)
{
    std::size_t words = 0;
    bool inWord = false; // the run at hand holds more than punctuation
    for (std::size_t i = 0; i < count;) {
        std::uint8_t kind;
        if (i + 2 < count && charAt(i + 1) == u'.' && !IsDecimalDigit(charAt(i)) && !IsDecimalDigit(charAt(i + 2))) {
            kind = white;
            i += 3;
        } else {
            kind = kindAt(i++);
        }
        if (kind == white) {
            words += inWord ? 1 : 0;
            inWord = false;
        } else if (kind == letter) {
            inWord = true;
        }
    }
    return words + (inWord ? 1 : 0);
}

} // namespace

std::size_t CountWords(Text text)
{
    std::u16string untagged;
    if (text.find(u'<') != Text::npos) {
        static const CRegexPattern breakTag = Compiled(u"<br\\s*?/?>");
        static const CRegexPattern xmlTag =
            Compiled(u"<([\\w.:]+)(\\s([\\w.:]+=((\".*?\")|('.*?')))?)*/?>|</([\\w.]+)>");
        untagged = Replaced(Replaced(std::u16string(text), u'<', breakTag, u"\n"), u'<', xmlTag, u"");
        text = untagged;
    }
    const std::array<std::uint8_t, 0x10000>& kinds = WordKinds();
    return CountRuns(text.size(), [&](std::size_t i) { return text[i]; },
                     [&](std::size_t i) { return kinds[text[i]]; });
}

std::size_t CountWords(std::string_view bytes, CodePage page)
{
    // A text with a tag, or with a lone CR or LF (which the box shows as a
    // mark), is counted as the box shows it.
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return c == '<' || c == '\r' || c == '\n'; })
        && (bytes.find('<') != std::string_view::npos || HasLoneBreak(bytes)))
        return CountWords(RecordTextToUtf16(page, bytes, LoneBreaks::asMarks));
    // A line break CR LF is two white bytes here, one white character
    // there: the same count.
    const std::array<std::uint8_t, 256>& kinds = WordKindsOf(page);
    return CountRuns(bytes.size(), [&](std::size_t i) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[i])); },
                     [&](std::size_t i) { return kinds[static_cast<unsigned char>(bytes[i])]; });
}

} // namespace kavrin
