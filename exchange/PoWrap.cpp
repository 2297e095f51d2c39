#include "PoWrap.h"

#include "CodePage.h"
#include "WidthLineBreaks.h"

#include <unilbrk.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace kavrin::exchange {

namespace {

// gettext's page width, less the closing quote, counted from the column of
// a continued line's opening quote.
constexpr int PAGE_WIDTH = 79;
constexpr int TEXT_WIDTH = PAGE_WIDTH - 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// gettext's C format parser, as far as where its directives stand: for
// each byte of the value, whether a line break before it is prohibited
// because it continues a directive. The parser reads the directives from
// the start and stops at the first it does not accept (or at one that mixes
// numbered and unnumbered arguments); those before it keep their marks.
class DirectiveSpans {
public:
    DirectiveSpans(std::string_view value, bool translated) : m_value(value), m_translated(translated) {}

    // Empty when no byte is inside a directive.
    std::vector<char> InsideMarks()
    {
        std::vector<char> inside;
        for (std::size_t i = 0; i < m_value.size();) {
            if (m_value[i++] != '%')
                continue;
            const std::size_t start = i - 1;
            if (!Directive(i))
                break;
            if (inside.empty())
                inside.resize(m_value.size());
            std::memset(inside.data() + start + 1, 1, i - start);
            ++i;
        }
        return inside;
    }

private:
    [[nodiscard]] char At(std::size_t i) const { return i < m_value.size() ? m_value[i] : '\0'; }

    // Reads a number followed by '$' at i; 0 when there is none there (i
    // unmoved), SIZE_MAX for "0$", which no argument has.
    std::size_t ArgumentNumber(std::size_t& i) const
    {
        std::size_t j = i;
        std::size_t number = 0;
        while (IsDigit(At(j)))
            number = number * 10 + static_cast<std::size_t>(At(j++) - '0');
        if (j == i || At(j) != '$')
            return 0;
        i = j + 1;
        return number == 0 ? SIZE_MAX : number;
    }

    // An argument taken by number (or not): a string cannot take both kinds.
    bool TakeArgument(std::size_t number)
    {
        bool& mine = number ? m_numbered : m_unnumbered;
        const bool other = number ? m_unnumbered : m_numbered;
        mine = true;
        return !other;
    }

    // A width or precision: digits, or '*' with an argument number of its own.
    bool Amount(std::size_t& i)
    {
        if (At(i) != '*') {
            while (IsDigit(At(i)))
                ++i;
            return true;
        }
        ++i;
        const std::size_t number = ArgumentNumber(i);
        return number != SIZE_MAX && TakeArgument(number);
    }

    bool Match(std::size_t& i, std::string_view word) const
    {
        if (m_value.substr(std::min(i, m_value.size()), word.size()) != word)
            return false;
        i += word.size();
        return true;
    }

    // <PRId64> and the other ISO C 99 macros, from the '<'; i ends on the '>'.
    bool InttypesMacro(std::size_t& i) const
    {
        ++i;
        if (!Match(i, "PRI") || std::string_view("diouxX").find(At(i)) == std::string_view::npos)
            return false;
        ++i;
        if (!Match(i, "MAX") && !Match(i, "PTR")) {
            if (!Match(i, "LEAST"))
                Match(i, "FAST");
            if (!Match(i, "8") && !Match(i, "16") && !Match(i, "32") && !Match(i, "64"))
                return false;
        }
        return At(i) == '>';
    }

    // The directive whose '%' stands before i; i ends on its last byte.
    bool Directive(std::size_t& i)
    {
        const std::size_t number = ArgumentNumber(i);
        if (number == SIZE_MAX)
            return false;
        while (std::string_view(" +-#0'").find(At(i)) != std::string_view::npos || (m_translated && At(i) == 'I'))
            ++i;
        if (!Amount(i))
            return false;
        if (At(i) == '.' && !Amount(++i))
            return false;
        bool takesArgument = true;
        if (At(i) == '<') {
            if (!InttypesMacro(i))
                return false;
        } else {
            while (std::string_view("hlLqjzZt").find(At(i)) != std::string_view::npos)
                ++i;
            const char conversion = At(i);
            if (!conversion || std::string_view("%mcCsSidouxXeEfFgGaApn").find(conversion) == std::string_view::npos)
                return false;
            takesArgument = conversion != '%' && conversion != 'm';
        }
        return !takesArgument || TakeArgument(number);
    }

    std::string_view m_value;
    bool m_translated;
    bool m_numbered = false;
    bool m_unnumbered = false;
};

constexpr char EscapeLetter(char c)
{
    switch (c) {
    case '\a': return 'a';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    case '\v': return 'v';
    case '\\': return '\\';
    case '"': return '"';
    default: return 0;
    }
}

// Whether each byte needs escaping, by the byte.
constexpr std::array<bool, 256> NEEDS_ESCAPE = [] {
    std::array<bool, 256> needs{};
    for (int c = 0; c < 256; ++c)
        needs[static_cast<std::size_t>(c)] = EscapeLetter(static_cast<char>(c)) != 0;
    return needs;
}();

// Whether any of the eight bytes at bytes may need escaping: a quote, a
// backslash or a byte below 0x0E (of which those from \a on do).
bool MayNeedEscape(const char* bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    const std::uint64_t quotes = word ^ (ones * '"');
    const std::uint64_t backslashes = word ^ (ones * '\\');
    const std::uint64_t found = ((word - ones * 0x0E) & ~word) | ((quotes - ones) & ~quotes)
                                | ((backslashes - ones) & ~backslashes);
    return (found & highs) != 0;
}

// Where the next byte from at that needs escaping stands (value.size()
// when none does).
std::size_t NextToEscape(std::string_view value, std::size_t at)
{
    while (value.size() - at >= 8 && !MayNeedEscape(value.data() + at))
        at += 8;
    while (at < value.size() && !NEEDS_ESCAPE[static_cast<unsigned char>(value[at])])
        ++at;
    return at;
}

// The most columns bytes (UTF-8) can take: its characters when each takes
// at most one column (none of them is wide in East Asian terms), else its
// bytes, of which a character takes at least as many as its columns.
std::size_t MostColumns(std::string_view bytes)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if ((lead & 0xC0) == 0x80)
            continue;
        ++chars;
        if (lead < 0xE1)
            continue; // below U+1000
        // U+1000 and beyond: narrow where no wide block lies.
        std::size_t at = i;
        const std::optional<char32_t> ch = NextUtf8Char(bytes, at);
        if (!ch || !((*ch >= 0x1160 && *ch < 0x2300) || (*ch >= 0x2400 && *ch < 0x2460) || (*ch >= 0xE000 && *ch < 0xF900)
                     || *ch < 0x1100))
            return bytes.size();
    }
    return chars;
}

// Appends value[from, to) escaped.
void AppendEscaped(std::string& out, std::string_view value, std::size_t from, std::size_t to)
{
    while (from < to) {
        const std::size_t plain = std::min(NextToEscape(value, from), to);
        out.append(value.substr(from, plain - from));
        if (plain == to)
            break;
        out += '\\';
        out += EscapeLetter(value[plain]);
        from = plain + 1;
    }
}

// One line of the value as it stands between the quotes, with what the line
// breaking must know of each byte.
struct Portion {
    std::string bytes;
    // UC_BREAK_PROHIBITED where no break may come before the character that
    // starts at the byte (the line breaking reads it there only); empty
    // while there is none, as in most lines.
    std::string overrides;
    std::string breaks; // the line breaking's answer

    void Escape(std::string_view value, std::size_t from, std::size_t to, const std::vector<char>& inside)
    {
        bytes.clear();
        overrides.clear();
        while (from < to) {
            // A run that needs neither escapes nor overrides.
            std::size_t plain = std::min(NextToEscape(value, from), to);
            if (!inside.empty())
                plain = std::min<std::size_t>(
                    plain, std::find(inside.begin() + static_cast<std::ptrdiff_t>(from), inside.end(), 1) - inside.begin());
            bytes.append(value.substr(from, plain - from));
            if (plain == to)
                break;
            if (!inside.empty() && inside[plain])
                Prohibit(bytes.size());
            if (const char letter = EscapeLetter(value[plain])) {
                bytes += '\\';
                Prohibit(bytes.size());
                bytes += letter;
            } else {
                bytes += value[plain];
            }
            from = plain + 1;
        }
        // No break just before the "\n" that ends a line.
        if (!bytes.empty() && value[to - 1] == '\n')
            Prohibit(bytes.size() - 2);
        if (!overrides.empty())
            overrides.resize(bytes.size(), static_cast<char>(UC_BREAK_UNDEFINED));
    }

    // No break before the byte at.
    void Prohibit(std::size_t at)
    {
        if (overrides.size() <= at)
            overrides.resize(at + 1, static_cast<char>(UC_BREAK_UNDEFINED));
        overrides[at] = UC_BREAK_PROHIBITED;
    }

    [[nodiscard]] const char* Overrides() const { return overrides.empty() ? nullptr : overrides.data(); }

    // Where the lines break when the first starts at column start; false
    // when the portion fits as it is. A byte takes at least the columns of
    // its character in UTF-8, so a portion no longer in bytes than the room
    // it has needs no break.
    bool Break(int start)
    {
        if (start + static_cast<std::ptrdiff_t>(bytes.size()) <= TEXT_WIDTH)
            return false;
        breaks.resize(bytes.size());
        if (!WidthLineBreaks(bytes, TEXT_WIDTH, start, Overrides(), breaks.data())) {
            if (start + static_cast<std::ptrdiff_t>(MostColumns(bytes)) <= TEXT_WIDTH)
                return false;
            ulc_width_linebreaks(bytes.data(), bytes.size(), TEXT_WIDTH, start, 0, Overrides(), "UTF-8",
                                 breaks.data());
        }
        return std::memchr(breaks.data(), UC_BREAK_POSSIBLE, breaks.size()) != nullptr;
    }

    // The bytes, a quote, a newline and a quote at each break.
    void AppendBroken(std::string& out) const
    {
        std::size_t from = 0;
        for (std::size_t at; (at = FindBreak(from + 1)) < bytes.size(); from = at)
            out.append(bytes, from, at - from).append("\"\n\"");
        out.append(bytes, from, bytes.size() - from);
    }

    [[nodiscard]] std::size_t FindBreak(std::size_t from) const
    {
        if (from >= breaks.size())
            return breaks.size();
        const void* at = std::memchr(breaks.data() + from, UC_BREAK_POSSIBLE, breaks.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - breaks.data()) : breaks.size();
    }
};

} // namespace

void AppendPoString(std::string& out, std::string_view keyword, std::string_view value, PoDirectives directives)
{
    // Most texts are one short line: they fit beside the keyword.
    if (keyword.size() + 1 + value.size() <= TEXT_WIDTH && value.find('\n') == std::string_view::npos) {
        const std::size_t before = out.size();
        out.append(keyword).append(" \"");
        AppendEscaped(out, value, 0, value.size());
        // The keyword, its space and the escaped value, without the quotes.
        if (out.size() - before - 1 <= TEXT_WIDTH) {
            out += "\"\n";
            return;
        }
        out.resize(before);
    }
    const std::vector<char> inside = directives == PoDirectives::none || value.find('%') == std::string_view::npos
                                         ? std::vector<char>()
                                         : DirectiveSpans(value, directives == PoDirectives::translated).InsideMarks();
    thread_local Portion portion;
    bool firstLine = true;
    std::size_t from = 0;
    do {
        const std::size_t newline = value.find('\n', from);
        const std::size_t to = newline == std::string_view::npos ? value.size() : newline + 1;
        portion.Escape(value, from, to, inside);
        // Columns are counted from the opening quote of a continued line.
        int start = firstLine ? static_cast<int>(keyword.size()) + 1 : 0;
        // A value of several lines, or a keyword too wide, starts on the
        // next line whatever its breaks.
        const bool startsBelow = firstLine && !portion.bytes.empty() && (to < value.size() || start > TEXT_WIDTH);
        bool broken = !startsBelow && portion.Break(start);
        // A value that does not fit on the keyword's line starts on the next.
        if (firstLine && !portion.bytes.empty() && (startsBelow || broken)) {
            out.append(keyword).append(" \"\"\n");
            firstLine = false;
            start = 0;
            broken = portion.Break(start);
        }
        if (firstLine) {
            out.append(keyword).append(" ");
            firstLine = false;
        }
        out += '"';
        if (broken)
            portion.AppendBroken(out);
        else
            out += portion.bytes;
        out += "\"\n";
        from = to;
    } while (from < value.size());
}

} // namespace kavrin::exchange
