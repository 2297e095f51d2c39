#include "PoReader.h"

#include "CodePage.h"
#include "ExchangeEncoding.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>

namespace kavrin::exchange {

namespace {

constexpr int END = -1;
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsOctal(int c) { return c >= '0' && c <= '7'; }

int HexValue(int c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the UTF-8 character at bytes[at], or 0 where the bytes are
// none.
std::size_t Utf8CharLength(std::string_view bytes, std::size_t at)
{
    // The two-byte characters most texts hold, at once.
    if (const auto lead = static_cast<unsigned char>(bytes[at]); lead >= 0xC2 && lead < 0xE0 && at + 1 < bytes.size())
        if ((static_cast<unsigned char>(bytes[at + 1]) & 0xC0) == 0x80)
            return 2;
    std::size_t end = at;
    return NextUtf8Char(bytes, end) ? end - at : 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// A C string's view of text: gettext reads a comment or a header no
// further than a NUL.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The words of a comment: a reference's apart by white space, flags also
// by commas.
bool Separates(char c, bool commaToo)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || (commaToo && c == ',');
}

std::size_t WordStart(std::string_view text, std::size_t at, bool commaToo)
{
    while (at < text.size() && Separates(text[at], commaToo))
        ++at;
    return at;
}

std::size_t WordEnd(std::string_view text, std::size_t at, bool commaToo)
{
    while (at < text.size() && !Separates(text[at], commaToo))
        ++at;
    return at;
}

std::uint64_t Hash(std::string_view text, std::uint64_t seed) { return XXH3_64bits_withSeed(text.data(), text.size(), seed); }

} // namespace

CPoReader::CPoReader(std::string_view bytes)
    : m_bytes(bytes), m_texts(std::make_unique_for_overwrite<char[]>(bytes.size() + 1)), m_out(m_texts.get())
{
    if (IsUtf16(bytes)) {
        Fail(1, "the file is UTF-16; save it as UTF-8");
        return;
    }
    if (m_bytes.starts_with(UTF8_BOM))
        m_at = UTF8_BOM.size();
    Advance();
}

// Get's way past a line break, or a backslash that may join two lines.
int CPoReader::GetBreakOrBackslash()
{
    auto loneCrAt = [this](std::size_t at) {
        return at < m_bytes.size() && m_bytes[at] == '\r' && (at + 1 >= m_bytes.size() || m_bytes[at + 1] != '\n');
    };
    for (;;) {
        m_lastAt = m_at;
        m_lastLine = m_line;
        if (m_at >= m_bytes.size())
            return END;
        int c = static_cast<unsigned char>(m_bytes[m_at]);
        if (loneCrAt(m_at))
            c = '\n';
        ++m_at;
        if (c == '\n') {
            ++m_line;
            return c;
        }
        if (c == '\\' && m_at < m_bytes.size() && (m_bytes[m_at] == '\n' || loneCrAt(m_at))) {
            ++m_at;
            ++m_line;
            continue;
        }
        return c;
    }
}

// As gettext's lexer gives a byte back: but a backslash that ends the file
// (gettext looked past it for a line break, found the end and forgets what
// was given back from then on) is gone.
void CPoReader::Unget()
{
    if (m_lastAt + 1 == m_bytes.size() && m_bytes[m_lastAt] == '\\')
        return;
    m_at = m_lastAt;
    m_line = m_lastLine;
}

bool CPoReader::Fail(std::size_t line, std::string message)
{
    if (!m_problem)
        m_problem = PoProblem{line, std::move(message)};
    m_token.kind = Kind::failed;
    return false;
}

// The byte after a backslash in a string, and those that belong to it.
int CPoReader::ControlSequence()
{
    int c = Get();
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'b': return '\b';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'v': return '\v';
    case 'a': return '\a';
    case '\\':
    case '"': return c;
    default: break;
    }
    // A byte's value, of which gettext keeps the low eight bits.
    unsigned value = 0;
    if (IsOctal(c)) {
        for (int digits = 1;; ++digits) {
            value = value * 8 + static_cast<unsigned>(c - '0');
            if (digits == 3)
                break;
            c = Get();
            if (!IsOctal(c)) {
                Unget();
                break;
            }
        }
        return static_cast<unsigned char>(value);
    }
    if (c == 'x') {
        c = Get();
        if (HexValue(c) >= 0) {
            while (HexValue(c) >= 0) {
                value = value * 16 + static_cast<unsigned>(HexValue(c));
                c = Get();
            }
            Unget();
            return static_cast<unsigned char>(value);
        }
    }
    Unget();
    Fail(m_line, "invalid control sequence");
    return ' ';
}

// The length of the character whose first byte c was read last: once the
// header has named UTF-8 (or ASCII), gettext reads the file's bytes as its
// characters and refuses what is none (0 then, with the problem).
std::size_t CPoReader::RawCharLength(int c)
{
    if (c < 0x80 || m_charset == Charset::unknown)
        return 1;
    const std::size_t length = m_charset == Charset::utf8 ? Utf8CharLength(m_bytes, m_at - 1) : 0;
    if (length == 0)
        Fail(m_line, "invalid multibyte sequence");
    return length;
}

// A byte read as it stands (not from an escape) into a string, with the
// rest of its character.
bool CPoReader::TakeRawByte(int c)
{
    const std::size_t length = RawCharLength(c);
    if (length == 0)
        return false;
    std::memcpy(m_out, m_bytes.data() + m_at - 1, length);
    m_out += length;
    m_at += length - 1;
    return true;
}

// Where the bytes from at that need only copying end: before a quote, a
// backslash or a line break (and, for a comment, only before the last two),
// or before a byte beyond ASCII that the charset does not take.
std::size_t CPoReader::PlainRun(std::size_t at, bool inString) const
{
    // Eight bytes at a time while none of them is one to stop at: the high
    // bit of each byte that may be one (exact for the first of them).
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    const auto holds = [](std::uint64_t word, char c) {
        const std::uint64_t x = word ^ (ones * static_cast<unsigned char>(c));
        return (x - ones) & ~x & highs;
    };
    const bool beyondAsciiStops = inString && m_charset != Charset::unknown;
    while (at < m_bytes.size()) {
        while (m_bytes.size() - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, m_bytes.data() + at, 8);
            const std::uint64_t stops = holds(word, '\\') | holds(word, '\n') | holds(word, '\r')
                                        | (inString ? holds(word, '"') : 0) | (beyondAsciiStops ? word & highs : 0);
            if (stops == 0) {
                at += 8;
                continue;
            }
            // The bytes before the first that may stop the run, at once.
            if constexpr (std::endian::native == std::endian::little)
                at += static_cast<std::size_t>(std::countr_zero(stops)) / 8;
            break;
        }
        if (at == m_bytes.size())
            break;
        const auto c = static_cast<unsigned char>(m_bytes[at]);
        if (c == '\\' || c == '\n' || c == '\r' || (c == '"' && inString))
            break;
        if (c >= 0x80 && beyondAsciiStops) {
            const std::size_t length = m_charset == Charset::utf8 ? Utf8CharLength(m_bytes, at) : 0;
            if (length == 0)
                break;
            at += length;
            continue;
        }
        ++at;
    }
    return at;
}

// Copies the plain bytes from where the reading stands into the texts
// (when they are kept), and reads past them.
void CPoReader::TakePlainRun(bool inString, bool keep)
{
    const std::size_t end = PlainRun(m_at, inString);
    if (keep) {
        std::memcpy(m_out, m_bytes.data() + m_at, end - m_at);
        m_out += end - m_at;
    }
    m_at = end;
}

CPoReader::Token CPoReader::Failed(std::size_t line, std::string message)
{
    Fail(line, std::move(message));
    Token token;
    token.kind = Kind::failed;
    return token;
}

CPoReader::Token CPoReader::Identifier()
{
    // Most words stand whole in the file: they are read where they stand.
    const std::size_t start = m_at - 1;
    while (m_at < m_bytes.size() && (IsLetter(m_bytes[m_at]) || IsDigit(m_bytes[m_at])))
        ++m_at;
    std::string joined;
    std::string_view word = m_bytes.substr(start, m_at - start);
    if (m_at < m_bytes.size() && m_bytes[m_at] == '\\') {
        joined = word;
        for (;;) {
            const int c = Get(); // perhaps after a backslash that joins two lines
            if (!IsLetter(c) && !IsDigit(c)) {
                Unget();
                break;
            }
            joined += static_cast<char>(c);
            while (m_at < m_bytes.size() && (IsLetter(m_bytes[m_at]) || IsDigit(m_bytes[m_at])))
                joined += m_bytes[m_at++];
        }
        word = joined;
    }
    Token token;
    token.obsolete = m_obsolete;
    token.line = m_line;
    if (!m_previous) {
        if (word == "domain")
            token.kind = Kind::domain;
        else if (word == "msgid")
            token.kind = Kind::msgid;
        else if (word == "msgid_plural")
            token.kind = Kind::msgidPlural;
        else if (word == "msgstr")
            token.kind = Kind::msgstr;
        else if (word == "msgctxt")
            token.kind = Kind::msgctxt;
    } else {
        if (word == "msgid")
            token.kind = Kind::prevMsgid;
        else if (word == "msgid_plural")
            token.kind = Kind::prevMsgidPlural;
        else if (word == "msgctxt")
            token.kind = Kind::prevMsgctxt;
    }
    if (token.kind == Kind::end)
        return Failed(m_line, "keyword \"" + std::string(word) + "\" unknown");
    return token;
}

CPoReader::Token CPoReader::Lex()
{
    Token token;
    for (;;) {
        int c = Get();
        switch (c) {
        case END:
            token.kind = Kind::end;
            token.line = m_line;
            return token;
        case '\n':
            m_obsolete = m_previous = false;
            continue;
        case ' ':
        case '\t':
        case '\r':
        case '\f':
        case '\v':
            continue;
        case '#': {
            // gettext reads the byte after '#' (and after "#~") as a
            // character of the file's charset, the comment's others as
            // they come.
            c = Get();
            if (RawCharLength(c) == 0)
                return m_token;
            if (c == '~') {
                m_obsolete = true;
                c = Get();
                if (RawCharLength(c) == 0)
                    return m_token;
                if (c == '|')
                    m_previous = true;
                else
                    Unget();
                continue;
            }
            if (c == '|') {
                m_previous = true;
                continue;
            }
            // Only references and flags tell of a message: the other
            // comments are read past.
            const bool kept = c == ':' || c == ',' || c == '!';
            const char* const start = m_out;
            for (; c != END && c != '\n'; c = Get()) {
                if (kept)
                    *m_out++ = static_cast<char>(c);
                TakePlainRun(false, kept);
            }
            token.text = std::string_view(start, static_cast<std::size_t>(m_out - start));
            token.kind = Kind::comment;
            token.obsolete = m_obsolete;
            token.line = m_line;
            m_obsolete = false;
            return token;
        }
        case '"': {
            const char* const start = m_out;
            for (;;) {
                TakePlainRun(true, true);
                c = Get();
                if (c == END)
                    return Failed(m_line, "end-of-file within string");
                if (c == '\n')
                    return Failed(m_line, "end-of-line within string");
                if (c == '"')
                    break;
                if (c == '\\') {
                    *m_out++ = static_cast<char>(ControlSequence());
                    if (m_problem)
                        return m_token;
                } else if (!TakeRawByte(c)) {
                    return m_token;
                }
            }
            token.text = std::string_view(start, static_cast<std::size_t>(m_out - start));
            // gettext keeps a message's context apart from its id with EOT.
            if (const std::size_t eot = token.text.find('\x04');
                eot != std::string_view::npos && token.text.substr(0, eot).find('\0') == std::string_view::npos)
                return Failed(m_line, "context separator <EOT> within string");
            token.kind = m_previous ? Kind::prevString : Kind::string;
            token.obsolete = m_obsolete;
            token.line = m_line;
            return token;
        }
        case '[':
        case ']':
            token.kind = c == '[' ? Kind::open : Kind::close;
            token.obsolete = m_obsolete;
            token.line = m_line;
            return token;
        default:
            break;
        }
        if (IsLetter(c))
            return Identifier();
        if (IsDigit(c)) {
            token.kind = Kind::number;
            for (; IsDigit(c); c = Get())
                token.number = token.number > (LONG_MAX - 9) / 10 ? LONG_MAX : token.number * 10 + (c - '0');
            Unget();
            token.obsolete = m_obsolete;
            token.line = m_line;
            return token;
        }
        token.kind = Kind::other;
        token.line = m_line;
        return token;
    }
}

void CPoReader::Advance()
{
    if (m_token.kind != Kind::failed)
        m_token = Lex();
}

bool CPoReader::Expect(Kind kind, bool obsolete)
{
    if (m_token.kind == Kind::failed)
        return false;
    if (m_token.kind != kind)
        return Fail(m_token.line, "syntax error");
    if (m_token.obsolete != obsolete)
        return Fail(m_token.line, "inconsistent use of #~");
    return true;
}

// One or more strings of kind, joined into into (when given): each
// string's text stands right behind the one before, as nothing else is
// read between them.
bool CPoReader::Strings(Kind kind, bool obsolete, std::string_view* into)
{
    do {
        if (!Expect(kind, obsolete))
            return false;
        if (into && into->empty()) {
            *into = m_token.text;
        } else if (into) {
            assert(into->data() + into->size() == m_token.text.data());
            *into = std::string_view(into->data(), into->size() + m_token.text.size());
        }
        Advance();
    } while (m_token.kind == kind);
    return m_token.kind != Kind::failed;
}

// A keyword and the strings after it.
bool CPoReader::Field(Kind keyword, Kind strings, bool obsolete, std::string_view* into)
{
    if (!Expect(keyword, obsolete))
        return false;
    Advance();
    return Strings(strings, obsolete, into);
}

bool CPoReader::PluralForms(bool obsolete, PoMessage& message)
{
    std::string_view other;
    for (long index = 0; m_token.kind == Kind::msgstr; ++index) {
        const std::size_t line = m_token.line;
        Advance();
        if (!Expect(Kind::open, obsolete))
            return false;
        Advance();
        if (!Expect(Kind::number, obsolete))
            return false;
        const long number = m_token.number;
        Advance();
        if (!Expect(Kind::close, obsolete))
            return false;
        Advance();
        other = {};
        if (!Strings(Kind::string, obsolete, index == 0 ? &message.str : &other))
            return false;
        if (number != index)
            return Fail(line, index == 0 ? "first plural form has nonzero index" : "plural form has wrong index");
    }
    return m_token.kind != Kind::failed;
}

bool CPoReader::Message(PoMessage& message)
{
    const bool obsolete = m_token.obsolete;
    message = PoMessage{};
    message.domain = m_domain;
    message.fuzzy = m_fuzzy;
    message.reference = m_reference;
    message.obsolete = obsolete;
    m_fuzzy = false;
    m_reference = {};
    const bool previousContext = m_token.kind == Kind::prevMsgctxt;
    if (previousContext && !Field(Kind::prevMsgctxt, Kind::prevString, obsolete, nullptr))
        return false;
    if (previousContext || m_token.kind == Kind::prevMsgid) {
        if (!Field(Kind::prevMsgid, Kind::prevString, obsolete, nullptr))
            return false;
        if (m_token.kind == Kind::prevMsgidPlural && !Field(Kind::prevMsgidPlural, Kind::prevString, obsolete, nullptr))
            return false;
    }
    if (m_token.kind == Kind::msgctxt && !Field(Kind::msgctxt, Kind::string, obsolete, &message.context.emplace()))
        return false;
    message.line = m_token.line;
    if (!Field(Kind::msgid, Kind::string, obsolete, &message.id))
        return false;
    if (m_token.kind == Kind::msgstr) {
        if (!Expect(Kind::msgstr, obsolete))
            return false;
        Advance();
        if (m_token.kind == Kind::open)
            return Fail(message.line, "missing 'msgid_plural' section");
        if (!Strings(Kind::string, obsolete, &message.str))
            return false;
    } else if (m_token.kind == Kind::msgidPlural) {
        if (!Field(Kind::msgidPlural, Kind::string, obsolete, nullptr))
            return false;
        message.plural = true;
        if (m_token.kind != Kind::msgstr)
            return Fail(message.line, "missing 'msgstr[]' section");
        if (!PluralForms(obsolete, message))
            return false;
    } else {
        return Fail(message.line, "missing 'msgstr' section");
    }
    // As gettext, with the token after the message already read.
    if (message.IsHeader())
        SetCharset(message.str);
    Remember(message);
    return m_token.kind != Kind::failed;
}

void CPoReader::TakeComment(std::string_view comment)
{
    const std::string_view text = UpToNul(comment);
    if (text.starts_with(':')) {
        for (std::size_t at = 1; at < text.size() && m_reference.empty();) {
            const std::size_t start = WordStart(text, at, false);
            if (start == text.size())
                break;
            const std::size_t end = WordEnd(text, start, false);
            if (text[start] == '@')
                m_reference = text.substr(start, end - start);
            at = end;
        }
    } else if (text.starts_with(',') || text.starts_with('!')) {
        // As for gettext, the last flags line before a message tells
        // whether it is fuzzy.
        m_fuzzy = false;
        for (std::size_t at = 1; at < text.size();) {
            const std::size_t start = WordStart(text, at, true);
            if (start == text.size())
                break;
            const std::size_t end = WordEnd(text, start, true);
            if (text.substr(start, end - start) == "fuzzy")
                m_fuzzy = true;
            at = end;
        }
    }
}

// The charset the header names, as gettext finds it: what follows
// "charset=" up to a space, tab or newline.
void CPoReader::SetCharset(std::string_view header)
{
    header = UpToNul(header);
    const std::size_t at = header.find("charset=");
    if (at == std::string_view::npos)
        return;
    const std::string_view rest = header.substr(at + 8);
    const std::string_view charset = rest.substr(0, rest.find_first_of(" \t\n"));
    if (EqualsIgnoringCase(charset, "UTF-8"))
        m_charset = Charset::utf8;
    else if (EqualsIgnoringCase(charset, "ASCII") || EqualsIgnoringCase(charset, "US-ASCII")
             || EqualsIgnoringCase(charset, "ANSI_X3.4-1968"))
        m_charset = Charset::ascii;
    // A template's placeholder, an empty name, and UTF-8 misspelt: gettext
    // takes the bytes as they are, and the import reads them as UTF-8.
    else if (!charset.empty() && charset != "CHARSET" && !EqualsIgnoringCase(charset, "utf8"))
        Fail(0, "the file is in " + std::string(charset)
                    + ", and translations are read as UTF-8: save it as UTF-8 and import it again.");
}

void CPoReader::Remember(const PoMessage& message)
{
    const std::uint64_t domain = Hash(message.domain, message.context ? 1 : 2);
    const std::uint64_t context = Hash(message.context ? *message.context : std::string_view(), domain);
    const XXH128_hash_t hash = XXH3_128bits_withSeed(message.id.data(), message.id.size(), context);
    m_seen.push_back({{hash.high64, hash.low64}, message.line});
}

// The later of two messages the same is wrong; the first of those is told.
// Each identity is looked for in a table of those before it (open, twice
// as large as their count) as it is put in.
void CPoReader::FindDuplicates()
{
    std::size_t size = 16;
    while (size < 2 * m_seen.size())
        size *= 2;
    std::vector<std::uint32_t> slots(size, 0); // 1 + the index of the identity there, 0 for none
    std::size_t duplicate = SIZE_MAX;
    for (std::size_t i = 0; i < m_seen.size(); ++i) {
        const auto& [identity, line] = m_seen[i];
        for (std::size_t slot = identity.second & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (slots[slot] == 0) {
                slots[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            if (m_seen[slots[slot] - 1].first == identity) {
                duplicate = std::min(duplicate, line);
                break;
            }
        }
    }
    if (duplicate != SIZE_MAX && (!m_problem || duplicate < m_problem->line)) {
        m_problem.reset();
        Fail(duplicate, "duplicate message definition");
    }
    m_seen.clear();
    m_seen.shrink_to_fit();
}

bool CPoReader::Next(PoMessage& message)
{
    while (!m_ended) {
        switch (m_token.kind) {
        case Kind::failed:
        case Kind::end:
            m_ended = true;
            FindDuplicates();
            return false;
        case Kind::comment:
            TakeComment(m_token.text);
            Advance();
            break;
        case Kind::domain:
            Advance();
            if (m_token.kind != Kind::string) {
                Fail(m_token.line, "syntax error");
                break;
            }
            m_domain = UpToNul(m_token.text);
            // Comments before a domain directive are not of the next message.
            m_fuzzy = false;
            m_reference = {};
            Advance();
            break;
        case Kind::msgctxt:
        case Kind::msgid:
        case Kind::prevMsgctxt:
        case Kind::prevMsgid:
            if (Message(message))
                return true;
            break;
        default:
            Fail(m_token.line, "syntax error");
            break;
        }
    }
    return false;
}

} // namespace kavrin::exchange
