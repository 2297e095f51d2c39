/*
 * Finds printf directives in a text by a single scan from left to right. DirectiveLength measures
 * the one at a given %, FindPlaceholders collects them, and the remaining functions judge or
 * filter its result. Only the form is checked, not whether flags and length suit the conversion.
 */
#include "Placeholders.h"

#include <cctype>

namespace kavrin::exchange {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The length of the directive that starts with the % at text[at], or 0 when
// none does: %[argument$][flags][width][.precision][length]conversion.
std::size_t DirectiveLength(std::string_view text, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '%')
        return 2;
    // Digits are an argument number only before a $. Otherwise i stays put and they are read again
    // below: in %05d the 0 is a flag and the 5 the width.
    if (const std::size_t digits = SkipDigits(text, i); digits > i && digits < text.size() && text[digits] == '$')
        i = digits + 1;
    while (i < text.size() && std::string_view("-+ #0'").find(text[i]) != std::string_view::npos)
        ++i;
    if (i < text.size() && text[i] == '*')
        ++i;
    else
        i = SkipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && text[i] == '*')
            ++i;
        else
            i = SkipDigits(text, i);
    }
    // The two-letter lengths go first, or "h" would match in %hhd and leave an h where the
    // conversion is due.
    for (std::string_view length : {"hh", "ll", "h", "l", "L", "j", "z", "t"})
        if (text.substr(i, length.size()) == length) {
            i += length.size();
            break;
        }
    if (i < text.size() && std::string_view("diouxXeEfFgGaAcsp").find(text[i]) != std::string_view::npos)
        return i + 1 - at;
    return 0;
}

} // namespace

Placeholders FindPlaceholders(std::string_view text)
{
    Placeholders found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        const std::size_t length = DirectiveLength(text, at);
        if (length == 0) {
            found.onlyDirectives = false;
            // Moves on by one character only, so a % within the failed stretch gets its own try:
            // "%5%d" still yields %d.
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
    // A text without any % leaves onlyDirectives true, hence the second test.
    return found.onlyDirectives && !found.directives.empty();
}

std::vector<std::string> ArgumentPlaceholders(std::string_view text)
{
    std::vector<std::string> arguments;
    for (std::string& directive : FindPlaceholders(text).directives)
        if (directive != "%%")
            arguments.push_back(std::move(directive));
    return arguments;
}

} // namespace kavrin::exchange
