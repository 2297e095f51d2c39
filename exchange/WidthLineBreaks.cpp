#include "WidthLineBreaks.h"

#include "CodePage.h"

#include <unilbrk.h>
#include <uniwidth.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::exchange {

namespace {

// One character of each line breaking class the Latin, Greek and Cyrillic
// letters, digits and punctuation have: AL, NU, IS, EX, QU, OP, CL, CP, HY,
// BA, BB, B2, PR, PO, SY, IN, GL, NS. A character breaks as the one of them
// whose breaks beside each of them it shares.
constexpr std::array<char32_t, 18> REPRESENTATIVES = {
    U'a', U'0', U',', U'!', U'"', U'(', U'}', U')', U'-', 0x2013, 0x00B4, 0x2014, U'\\', U'%', U'/', 0x2026, 0x00A0, 0x203C};
constexpr std::size_t CLASSES = REPRESENTATIVES.size();

// The characters answered here: the blocks of those scripts' letters and
// punctuation, without their combining marks, controls, line and paragraph
// separators and invisible characters, which the Unicode line breaking
// treats otherwise than by pairs.
bool InRepertoire(char32_t c)
{
    return (c >= 0x21 && c <= 0x7E) || (c >= 0xA0 && c <= 0x2AF) || (c >= 0x370 && c <= 0x377)
           || (c >= 0x37A && c <= 0x37F) || (c >= 0x384 && c <= 0x3FF && c != 0x38B && c != 0x38D && c != 0x3A2)
           || (c >= 0x400 && c <= 0x482) || (c >= 0x48A && c <= 0x52F) || (c >= 0x2010 && c <= 0x2027)
           || (c >= 0x2030 && c <= 0x205E) || (c >= 0x20A0 && c <= 0x20C0) || (c >= 0x2100 && c <= 0x218B);
}
constexpr char32_t REPERTOIRE_END = 0x218C;

// Whether libunistring breaks before the second of two characters, alone
// or after a space, for each pair asked: each pair on a line of its own, so
// that each starts as a text does.
class Probes {
public:
    void Ask(char32_t first, bool space, char32_t second)
    {
        AppendUtf8(m_text, first);
        if (space)
            m_text += ' ';
        m_at.push_back(m_text.size());
        AppendUtf8(m_text, second);
        m_text += '\n';
    }

    [[nodiscard]] std::string Answers() const
    {
        std::string breaks(m_text.size(), '\0');
        u8_possible_linebreaks(reinterpret_cast<const std::uint8_t*>(m_text.data()), m_text.size(), "UTF-8",
                               breaks.data());
        std::string answers;
        answers.reserve(m_at.size());
        for (const std::size_t at : m_at)
            answers += breaks[at] == UC_BREAK_POSSIBLE ? '1' : '0';
        return answers;
    }

private:
    std::string m_text;
    std::vector<std::size_t> m_at;
};

// How a character breaks beside each representative, after and before it,
// without and with a space between.
std::string BreaksBeside(char32_t c)
{
    Probes probes;
    for (const char32_t other : REPRESENTATIVES)
        for (const bool space : {false, true}) {
            probes.Ask(other, space, c);
            probes.Ask(c, space, other);
        }
    return probes.Answers();
}

// The pair table of the classes, as libunistring breaks them.
struct PairTable {
    static constexpr std::uint8_t ADJACENT = 1; // a break may come between the two
    static constexpr std::uint8_t SPACED = 2;   // ... when spaces stand between them
    static constexpr std::size_t START = CLASSES; // the row before the first character: no break there

    std::array<std::string, CLASSES> beside; // each representative's BreaksBeside
    // By the class of the last character that is no space and the class of
    // the next: ADJACENT and SPACED.
    std::array<std::array<std::uint8_t, CLASSES>, CLASSES + 1> breaks{};

    PairTable()
    {
        for (std::size_t i = 0; i < CLASSES; ++i)
            beside[i] = BreaksBeside(REPRESENTATIVES[i]);
        // BreaksBeside's order: for each other, without a space (other then
        // c, c then other), then with one.
        for (std::size_t first = 0; first < CLASSES; ++first)
            for (std::size_t second = 0; second < CLASSES; ++second)
                breaks[first][second] = static_cast<std::uint8_t>((beside[second][4 * first] == '1' ? ADJACENT : 0)
                                                                  | (beside[second][4 * first + 2] == '1' ? SPACED : 0));
    }
};

const PairTable& Pairs()
{
    static const PairTable table;
    return table;
}

constexpr std::int8_t UNKNOWN = -2;
constexpr std::int8_t OUTSIDE = -1;
constexpr std::int8_t SPACE = CLASSES + 1;

// A character's class (OUTSIDE for one not answered here) and columns.
struct Character {
    std::int8_t type = UNKNOWN;
    std::int8_t width = 0;
};

// Each character's class and columns, worked out the first time this
// thread meets it.
class CharacterClasses {
public:
    CharacterClasses() : m_of(REPERTOIRE_END) { m_of[' '] = {SPACE, 1}; }

    // By the character, below REPERTOIRE_END; UNKNOWN until Learn.
    [[nodiscard]] Character* Table() { return m_of.data(); }

    static Character Learn(char32_t c)
    {
        if (!InRepertoire(c))
            return {OUTSIDE, 0};
        const PairTable& pairs = Pairs();
        const std::string beside = BreaksBeside(c);
        for (std::size_t i = 0; i < CLASSES; ++i)
            if (pairs.beside[i] == beside)
                // libunistring counts no columns for a control character.
                return {static_cast<std::int8_t>(i), static_cast<std::int8_t>(std::max(0, uc_width(c, "UTF-8")))};
        return {OUTSIDE, 0};
    }

private:
    std::vector<Character> m_of;
};

// What NextChar gives for bytes that are no UTF-8.
constexpr char32_t NO_CHARACTER = 0x110000;

// The character at at, at moved behind it (a plain value rather than an
// optional, which the loop would store and load again a byte at a time).
char32_t NextChar(std::string_view bytes, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Two bytes, as the letters of these scripts take.
    if (lead >= 0xC2 && lead < 0xE0 && at + 1 < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[at + 1]);
        if ((next & 0xC0) == 0x80) {
            at += 2;
            return static_cast<char32_t>(((lead & 0x1FU) << 6) | (next & 0x3FU));
        }
    }
    return NextUtf8Char(bytes, at).value_or(NO_CHARACTER);
}

} // namespace

bool WidthLineBreaks(std::string_view bytes, int width, int start, const char* overrides, char* breaks)
{
    thread_local CharacterClasses classes;
    Character* const known = classes.Table();
    const PairTable& pairs = Pairs();
    std::memset(breaks, UC_BREAK_PROHIBITED, bytes.size());
    // The Unicode line breaking by the pair table: the class of the last
    // character that is no space, and whether spaces followed it.
    std::size_t last = PairTable::START;
    unsigned spaces = 0;
    // libunistring's fitting of the pieces between breaks into the width:
    // a break goes where the piece that overflows the line starts.
    std::size_t pieceStart = SIZE_MAX;
    int column = start;
    int pieceWidth = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t first = at;
        const char32_t c = NextChar(bytes, at);
        if (c >= REPERTOIRE_END)
            return false;
        if (known[c].type == UNKNOWN)
            known[c] = CharacterClasses::Learn(c);
        const Character character = known[c];
        char possible = UC_BREAK_PROHIBITED;
        if (character.type == SPACE) {
            spaces = 1;
        } else {
            if (character.type == OUTSIDE)
                return false;
            const auto type = static_cast<std::size_t>(character.type);
            if ((pairs.breaks[last][type] >> spaces) & PairTable::ADJACENT)
                possible = UC_BREAK_POSSIBLE;
            last = type;
            spaces = 0;
        }
        if (overrides && overrides[first] != UC_BREAK_UNDEFINED)
            possible = overrides[first];
        if (possible == UC_BREAK_PROHIBITED) {
            pieceWidth += character.width;
            continue;
        }
        if ((possible == UC_BREAK_POSSIBLE || possible == UC_BREAK_MANDATORY) && pieceStart != SIZE_MAX
            && column + pieceWidth > width) {
            breaks[pieceStart] = UC_BREAK_POSSIBLE;
            column = 0;
        }
        if (possible == UC_BREAK_MANDATORY) {
            breaks[first] = UC_BREAK_MANDATORY;
            pieceStart = SIZE_MAX;
            column = 0;
            pieceWidth = 0;
            continue;
        }
        if (possible == UC_BREAK_POSSIBLE) {
            pieceStart = first;
            column += pieceWidth;
            pieceWidth = 0;
        }
        pieceWidth += character.width;
    }
    if (pieceStart != SIZE_MAX && column + pieceWidth > width)
        breaks[pieceStart] = UC_BREAK_POSSIBLE;
    return true;
}

} // namespace kavrin::exchange
