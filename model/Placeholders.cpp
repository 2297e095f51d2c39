/*
 * Finds format markers by scanning a text from left to right: printf directives in byte texts, and
 * in UTF-16 texts also numbered percent signs and braces. The parsing helpers are templates on the
 * character type, so both kinds of text follow the same directive rules. A parser gives the
 * marker's length counted from its first character, or 0 for none; the scans then jump over the
 * whole marker or move on by one character.
 */
#include "Placeholders.h"

namespace kavrin {

namespace {

template <typename Char>
bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

template <typename Char>
bool IsOneOf(Char c, std::string_view set)
{
    // The bound is tested before the cast, which would cut U+0164 down to 0x64 and take it for the
    // letter d.
    return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

template <typename Char>
std::size_t SkipDigits(std::basic_string_view<Char> text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

template <typename Char>
bool StartsWith(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii)
{
    // Needs at <= text.size(), or the unsigned difference wraps.
    if (text.size() - at < ascii.size())
        return false;
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (text[at + i] != Char(ascii[i]))
            return false;
    return true;
}

// The length of the printf directive that starts with the % at text[at], or
// 0 when none does: %[argument$][flags][width][.precision][length]conversion.
template <typename Char>
std::size_t DirectiveLength(std::basic_string_view<Char> text, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == Char('%'))
        return 2;
    // Digits are an argument number only when $ follows. Otherwise i stays put, so in %08d the 0
    // is then read as a flag and the 8 as the width.
    if (const std::size_t digits = SkipDigits(text, i); digits > i && digits < text.size() && text[digits] == Char('$'))
        i = digits + 1;
    while (i < text.size() && IsOneOf(text[i], "-+ #0'"))
        ++i;
    if (i < text.size() && text[i] == Char('*'))
        ++i;
    else
        i = SkipDigits(text, i);
    if (i < text.size() && text[i] == Char('.')) {
        ++i;
        if (i < text.size() && text[i] == Char('*'))
            ++i;
        else
            i = SkipDigits(text, i);
    }
    // The two-letter lengths come first: if h were tried before hh, %hhd would stop at its second
    // h and give 0.
    for (std::string_view length : {"hh", "ll", "h", "l", "L", "j", "z", "t"})
        if (StartsWith(text, i, length)) {
            i += length.size();
            break;
        }
    if (i < text.size() && IsOneOf(text[i], "diouxXeEfFgGaAcsp"))
        return i + 1 - at;
    return 0;
}

// The length of a {0}-style marker at text[at], or 0: { digits [, or :
// anything but braces] }.
template <typename Char>
std::size_t BraceMarkerLength(std::basic_string_view<Char> text, std::size_t at)
{
    const std::size_t digits = SkipDigits(text, at + 1);
    if (digits == at + 1 || digits >= text.size())
        return 0;
    // In {0:N2} the scan runs from the colon to the closing brace and gives 6; another opening
    // brace before that ends it with 0.
    std::size_t end = digits;
    if (text[end] == Char(',') || text[end] == Char(':'))
        while (end < text.size() && text[end] != Char('}') && text[end] != Char('{'))
            ++end;
    return end < text.size() && text[end] == Char('}') ? end + 1 - at : 0;
}

} // namespace

Placeholders FindPlaceholders(std::string_view text)
{
    Placeholders found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        const std::size_t length = DirectiveLength(text, at);
        if (length == 0) {
            found.onlyDirectives = false;
            // Steps over this % alone, so a directive that starts soon after it is still found.
            ++at;
            continue;
        }
        found.directives.emplace_back(text.substr(at, length));
        at += length;
    }
    return found;
}

bool IsCFormat(std::string_view text)
{
    const Placeholders found = FindPlaceholders(text);
    return found.onlyDirectives && !found.directives.empty();
}

// Drops %%, which takes no argument, and keeps the rest in text order. The loop keeps the
// temporary result alive, so its strings can be moved out.
std::vector<std::string> ArgumentPlaceholders(std::string_view text)
{
    std::vector<std::string> arguments;
    for (std::string& directive : FindPlaceholders(text).directives)
        if (directive != "%%")
            arguments.push_back(std::move(directive));
    return arguments;
}

std::vector<MarkerSpan> FormatMarkerSpans(std::u16string_view text)
{
    std::vector<MarkerSpan> markers;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        if (text[at] == u'%') {
            length = DirectiveLength(text, at);
            // A % that starts no directive still counts together with digits after it: "%1!" gives
            // a marker of length 2, while a bare % comes to 1 and is dropped below.
            if (length == 0)
                length = SkipDigits(text, at + 1) - at;
            if (length == 1)
                length = 0;
        } else if (text[at] == u'{') {
            length = BraceMarkerLength(text, at);
        }
        if (length == 0) {
            ++at;
            continue;
        }
        markers.push_back({at, length});
        at += length;
    }
    return markers;
}

std::vector<std::u16string> FormatMarkers(std::u16string_view text)
{
    std::vector<std::u16string> markers;
    for (const MarkerSpan& marker : FormatMarkerSpans(text))
        markers.emplace_back(text.substr(marker.start, marker.length));
    return markers;
}

} // namespace kavrin
