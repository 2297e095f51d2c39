#include "ExchangeText.h"

#include "CodePageCache.h"
#include "RecordText.h"
#include "StringRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace kavrin::exchange {

namespace {

constexpr char32_t CONTROL_PICTURES = U'\u2400';

bool IsControlByte(unsigned char byte) { return byte < 0x20 && byte != '\t'; }

// Of the eight bytes at bytes, the high bit of each that may not be from
// 0x20 to 0x7F: none when all are, and exact for the first that is not.
std::uint64_t NotPrintableAscii(const char* bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return (word | ((word - ones * 0x20) & ~word)) & highs;
}

bool IsPrintableAscii(const char* bytes) { return NotPrintableAscii(bytes) == 0; }

// Where the bytes from 0x20 to 0x7F that start at text[at] end: eight at a
// time, to the first other byte.
std::size_t PrintableAsciiEnd(std::string_view text, std::size_t at)
{
    while (text.size() - at >= 8) {
        if (const std::uint64_t stops = NotPrintableAscii(text.data() + at); stops != 0) {
            static_assert(std::endian::native == std::endian::little);
            return at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
        }
        at += 8;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x20 && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

} // namespace

std::string ExchangeTextFromRecord(CodePage page, std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    AppendExchangeText(out, page, bytes);
    return out;
}

namespace {

// What each byte of a code page becomes in an exchange text, but the CR of
// a CR LF: at most three bytes of UTF-8.
struct ExchangeBytes {
    struct Char {
        char bytes[4];
        unsigned char size;
    };
    std::array<Char, 256> ofByte{};

    explicit ExchangeBytes(CodePage page)
    {
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<unsigned char>(byte);
            std::string utf8;
            if (IsControlByte(b))
                AppendUtf8(utf8, CONTROL_PICTURES + b);
            else if (b < 0x80)
                utf8 = static_cast<char>(b);
            else
                AppendUtf8(utf8, page.Decode(b));
            Char& one = ofByte[b];
            one.size = static_cast<unsigned char>(utf8.size());
            std::memcpy(one.bytes, utf8.data(), utf8.size());
        }
    }
};

// What is made of a code page once (Table(page)): the last page asked for
// in this thread is kept, so that the cache's lock is taken once per page
// and thread.
template <typename Table> const Table& TableOf(CodePage page)
{
    thread_local std::optional<CodePage> lastPage;
    thread_local const Table* last = nullptr;
    if (!lastPage || *lastPage != page) {
        static CCodePageCache<Table> cache;
        last = &cache.Get(page, [](CodePage p) { return Table(p); });
        lastPage = page;
    }
    return *last;
}

} // namespace

void AppendExchangeText(std::string& out, CodePage page, std::string_view bytes)
{
    const auto& table = TableOf<ExchangeBytes>(page);
    const std::size_t start = out.size();
    // Each byte is at most three of UTF-8, each copied four bytes wide (or
    // eight at a time where they are plain).
    out.resize(start + 3 * bytes.size() + 8);
    char* const first = out.data() + start;
    char* at = first;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Eight printable ASCII bytes at a time, as they are.
        while (bytes.size() - i >= 8 && IsPrintableAscii(bytes.data() + i)) {
            std::memcpy(at, bytes.data() + i, 8);
            at += 8;
            i += 8;
        }
        if (i == bytes.size())
            break;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            *at++ = '\n';
            ++i;
            continue;
        }
        const ExchangeBytes::Char& one = table.ofByte[byte];
        std::memcpy(at, one.bytes, 4);
        at += one.size;
    }
    out.resize(start + static_cast<std::size_t>(at - first));
    static_assert(CONTROL_PICTURES + '\r' == LONE_CR_MARK && CONTROL_PICTURES + '\n' == LONE_LF_MARK,
                  "the text box's marks are the control pictures of CR and LF");
}

namespace {

// Where turning an exchange text into bytes stopped, and why.
struct EncodeStop {
    std::size_t position = 0; // from 1, as the text box counts: a line break is one character
    char32_t ch = 0;          // the character no byte stands for (a NUL, one outside the code page)
    bool malformed = false;   // the UTF-8 is not valid there
    bool toldTo = false;      // emit asked to stop
};

// The byte each character below FAST_CHARS stands for in a record text
// (NO_BYTE: none), as EncodeEach finds it for any character: a control
// picture its control byte, a NUL and U+2400 none, any other the code
// page's byte. Every character of the nine code pages and the control
// pictures are below it.
constexpr char32_t FAST_CHARS = 0x2500;
constexpr std::uint16_t NO_BYTE = 0x100;

std::optional<unsigned char> ByteOf(CodePage page, char32_t ch)
{
    if (ch > CONTROL_PICTURES && ch < CONTROL_PICTURES + 0x20)
        return static_cast<unsigned char>(ch - CONTROL_PICTURES);
    if (ch != 0 && ch != CONTROL_PICTURES)
        return page.Encode(ch);
    return std::nullopt;
}

struct RecordBytes {
    std::array<std::uint16_t, FAST_CHARS> ofChar{};

    explicit RecordBytes(CodePage page)
    {
        for (char32_t ch = 0; ch < FAST_CHARS; ++ch) {
            const std::optional<unsigned char> byte = ByteOf(page, ch);
            ofChar[ch] = byte ? *byte : NO_BYTE;
        }
    }
};

// NextUtf8Char, with the two- and three-byte characters of the code pages
// read here, inline.
[[gnu::always_inline]] inline std::optional<char32_t> NextChar(std::string_view utf8, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const auto trail = [&](std::size_t k) { return static_cast<unsigned char>(utf8[at + k]) ^ 0x80U; };
    if (lead >= 0xC2 && lead < 0xE0 && at + 1 < utf8.size() && trail(1) < 0x40) {
        const auto ch = static_cast<char32_t>((lead & 0x1FU) << 6 | trail(1));
        at += 2;
        return ch;
    }
    if (lead >= 0xE0 && lead < 0xF0 && at + 2 < utf8.size() && trail(1) < 0x40 && trail(2) < 0x40) {
        const auto ch = static_cast<char32_t>((lead & 0x0FU) << 12 | trail(1) << 6 | trail(2));
        if (ch >= 0x800 && (ch < 0xD800 || ch > 0xDFFF)) {
            at += 3;
            return ch;
        }
    }
    return NextUtf8Char(utf8, at);
}

// Hands the bytes of the record text that utf8 stands for to out: runs of
// plain ASCII at once (out.Run), every other byte by itself (out.Byte).
// Stops at the first character no byte stands for, or when out returns
// false.
template <typename Out> std::optional<EncodeStop> EncodeEach(CodePage page, std::string_view utf8, Out& out)
{
    const auto& table = TableOf<RecordBytes>(page);
    std::size_t position = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::size_t plain = PrintableAsciiEnd(utf8, at); plain > at) {
            if (!out.Run(utf8.data() + at, plain - at))
                return EncodeStop{position + 1, 0, false, true};
            position += plain - at;
            at = plain;
            if (at == utf8.size())
                break;
        }
        ++position;
        const std::optional<char32_t> ch = NextChar(utf8, at);
        if (!ch)
            return EncodeStop{position, 0, true, false};
        if (*ch == U'\n' || *ch == U'\r') {
            if (*ch == U'\r' && at < utf8.size() && utf8[at] == '\n')
                ++at;
            if (!out.Run("\r\n", 2))
                return EncodeStop{position, 0, false, true};
            continue;
        }
        std::optional<unsigned char> byte;
        if (*ch < FAST_CHARS) {
            if (const std::uint16_t fast = table.ofChar[*ch]; fast != NO_BYTE)
                byte = static_cast<unsigned char>(fast);
        } else {
            byte = ByteOf(page, *ch);
        }
        if (!byte)
            return EncodeStop{position, *ch == CONTROL_PICTURES ? 0 : *ch, false, false};
        if (!out.Byte(static_cast<char>(*byte)))
            return EncodeStop{position, 0, false, true};
    }
    return std::nullopt;
}

// The bytes appended to a string.
struct AppendTo {
    std::string& bytes;
    bool Run(const char* some, std::size_t size)
    {
        bytes.append(some, size);
        return true;
    }
    bool Byte(char byte)
    {
        bytes += byte;
        return true;
    }
};

// The bytes compared with those expected, as they come.
struct CompareWith {
    std::string_view expected;
    std::size_t matched = 0;
    bool Run(const char* some, std::size_t size)
    {
        if (expected.size() - matched < size || std::memcmp(expected.data() + matched, some, size) != 0)
            return false;
        matched += size;
        return true;
    }
    bool Byte(char byte)
    {
        if (matched == expected.size() || expected[matched] != byte)
            return false;
        ++matched;
        return true;
    }
};

// The bytes written into room for at most most of them.
struct WriteInto {
    char* out;
    std::size_t most;
    std::size_t written = 0;
    bool Run(const char* some, std::size_t size)
    {
        if (most - written < size)
            return false;
        std::memcpy(out + written, some, size);
        written += size;
        return true;
    }
    bool Byte(char byte)
    {
        if (written == most)
            return false;
        out[written++] = byte;
        return true;
    }
};

} // namespace

EncodeResult RecordTextFromExchange(CodePage page, std::string_view utf8)
{
    EncodeResult result;
    result.bytes.reserve(utf8.size());
    AppendTo out{result.bytes};
    if (const std::optional<EncodeStop> stop = EncodeEach(page, utf8, out)) {
        result.error = stop->malformed ? MalformedTextMessage(stop->position)
                                       : page.UnstorableCharMessage(stop->ch, stop->position);
        return result;
    }
    result.error = CheckRecordText(result.bytes);
    return result;
}

std::size_t RecordTextRoom(std::string_view utf8) { return std::min(2 * utf8.size(), MAX_RECORD_TEXT); }

std::optional<std::size_t> WriteRecordTextFromExchange(CodePage page, std::string_view utf8, char* out)
{
    WriteInto into{out, RecordTextRoom(utf8)};
    if (EncodeEach(page, utf8, into))
        return std::nullopt;
    // No character stands for a NUL; a backslash before "n" would be read
    // back as a line break.
    const std::string_view written(out, into.written);
    for (std::size_t at = written.find('\\'); at != std::string_view::npos; at = written.find('\\', at + 1))
        if (at + 1 < written.size() && written[at + 1] == 'n')
            return std::nullopt;
    return into.written;
}

bool EncodesTo(CodePage page, std::string_view utf8, std::string_view bytes)
{
    CompareWith compare{bytes};
    return !EncodeEach(page, utf8, compare) && compare.matched == bytes.size();
}

std::optional<StringKey> ParseExchangeKey(std::string_view text)
{
    // The text as written wins: escapes are decoded only when it is no key by itself.
    if (std::optional<StringKey> key = ParseKey(text))
        return key;
    return text.find('%') == std::string_view::npos ? std::nullopt : ParseKey(PercentDecoded(text));
}

std::string PercentDecoded(std::string_view text)
{
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // %23 gives 2 * 16 + 3 = 35, the #. The result is not decoded again: %2523 comes out
            // as %23.
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace kavrin::exchange
