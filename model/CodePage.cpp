/*
 * Converts texts between single-byte code pages and Unicode. A CodePage only points at one of the
 * tables in CODE_PAGE_TABLES, and two are equal when they share a table. Decoding is one array
 * lookup a byte and cannot fail. Encoding takes two stages: DecodeUtf8 or DecodeUtf16 turns the
 * input into code points and notes the first malformed one, then Encode maps each to a byte or
 * refuses the text. Positions in refusals count characters from 1, not bytes or UTF-16 units.
 */
#include "CodePage.h"

#include "CodePageTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace kavrin {

namespace {

const CodePageTable* FindTable(int number)
{
    for (const CodePageTable& table : CODE_PAGE_TABLES)
        if (table.number == number)
            return &table;
    return nullptr;
}

// "windows-1251", "cp1251" and "1251" all give 1251; 0 for anything else.
int NumberInName(std::string_view name)
{
    std::string lower(name);
    // Through unsigned char, because std::tolower is undefined for the negative values a plain
    // char can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view digits = lower;
    for (const std::string_view prefix : {"windows-", "cp"})
        if (digits.starts_with(prefix)) {
            digits.remove_prefix(prefix.size());
            // One prefix at most: "windows-cp1251" keeps its "cp" and so gives 0.
            break;
        }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must reach the end of the name: "1251x" gives 0, as do an empty name and a number
    // too large for an int.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// "\"é\" (U+00E9)", or "(U+0085)" for a character that does not show.
std::string ShownChar(char32_t ch)
{
    // Room enough: "U+", at most eight hex digits and the final NUL make 11.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    std::string shown;
    // A surrogate or a value beyond U+10FFFF has no valid UTF-8 form, so only its number is shown.
    if (ch >= 0x20 && !(ch >= 0xD800 && ch <= 0xDFFF) && ch <= 0x10FFFF) {
        shown = "\"";
        AppendUtf8(shown, ch);
        shown += "\" ";
    }
    return shown + "(" + code + ")";
}

// What a decoder gives for the next character of its input.
struct Decoded {
    char32_t ch = 0;
    bool valid = true; // false for malformed input
};

constexpr char32_t invalidChar = 0xFFFFFFFF;

// Collects the characters that decodeNext gives until the input ends.
template <typename DecodeNext> DecodedText DecodeChars(std::size_t inputSize, DecodeNext decodeNext)
{
    DecodedText result;
    // An upper bound, since every character takes at least one unit of input.
    result.chars.reserve(inputSize);
    std::size_t consumed = 0;
    // decodeNext takes consumed by reference and must move it on, or the loop would not end.
    // Position counts characters: in UTF-8, a bad byte after a two-byte "é" is at index 2 but is
    // reported as character 2.
    for (std::size_t position = 1; consumed < inputSize; ++position) {
        const Decoded next = decodeNext(consumed);
        if (!next.valid) {
            result.malformedAt = position;
            return result;
        }
        result.chars.push_back(next.ch);
    }
    return result;
}

} // namespace

// Needs 1252 to be among the tables: the other members use m_table without a null check.
CodePage::CodePage() : m_table(FindTable(1252)) {}

std::span<const CodePage> CodePage::All()
{
    static const std::array<CodePage, CODE_PAGE_COUNT> pages = [] {
        // A CodePage has no empty state, so the array starts as nine copies of the default or
        // however many tables there are, and each is then replaced in table order.
        std::array<CodePage, CODE_PAGE_COUNT> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = CodePage(CODE_PAGE_TABLES[i]);
        return all;
    }();
    return pages;
}

std::optional<CodePage> CodePage::FromNumber(int number)
{
    if (const CodePageTable* table = FindTable(number))
        return CodePage(*table);
    return std::nullopt;
}

std::optional<CodePage> CodePage::FromName(std::string_view name) { return FromNumber(NumberInName(name)); }

int CodePage::Number() const { return m_table->number; }
std::string_view CodePage::Name() const { return m_table->name; }
std::string_view CodePage::Title() const { return m_table->title; }
std::string_view CodePage::Language() const { return m_table->language; }

std::string CodePage::Label() const { return std::string(Language()) + " (" + std::string(Title()) + ")"; }

char32_t CodePage::Decode(unsigned char byte) const { return m_table->chars[byte]; }

const char16_t* CodePage::Chars() const { return m_table->chars.data(); }

std::optional<unsigned char> CodePage::Encode(char32_t ch) const
{
    if (ch < 0x80)
        return static_cast<unsigned char>(ch);
    const auto& upper = m_table->upperByChar;
    // The search needs upperByChar sorted by character. It stops at the first entry not below ch,
    // which may be another character, hence the comparison after it.
    const auto found = std::lower_bound(upper.begin(), upper.end(), ch,
                                        [](const CodePageTable::CharByte& entry, char32_t c) { return entry.ch < c; });
    if (found == upper.end() || found->ch != ch)
        return std::nullopt;
    return found->byte;
}

std::u16string CodePage::DecodeToUtf16(std::string_view bytes) const
{
    std::u16string out;
    // Exact: the table holds each character as a single UTF-16 unit, so unit i of the result is
    // byte i of the input.
    out.reserve(bytes.size());
    for (const char c : bytes)
        out.push_back(m_table->chars[static_cast<unsigned char>(c)]);
    return out;
}

std::string CodePage::DecodeToUtf8(std::string_view bytes) const
{
    std::string out;
    // Only a lower bound: a character from U+0080 on takes two or three bytes.
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, Decode(static_cast<unsigned char>(c)));
    return out;
}

EncodeResult CodePage::Encode(const DecodedText& text) const
{
    EncodeResult result;
    // Must come first: chars then holds only what precedes the malformed character, and encoding
    // it would pass a cut-off text as a success.
    if (text.malformedAt) {
        result.Refuse(MalformedTextRefusal(text.malformedAt));
        return result;
    }
    result.bytes.reserve(text.chars.size());
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t ch = text.chars[i];
        // NUL is stopped here because the single-character Encode gives byte 0 for it.
        const std::optional<unsigned char> byte = ch == 0 ? std::nullopt : Encode(ch);
        if (!byte) {
            result.Refuse(UnstorableCharRefusal(ch, i + 1));
            // The bytes encoded so far stay in the result, so callers must ask ok() before using
            // them.
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
    }
    return result;
}

EncodeResult CodePage::EncodeUtf16(std::u16string_view text) const { return Encode(DecodeUtf16(text)); }

EncodeResult CodePage::EncodeUtf8(std::string_view text) const { return Encode(DecodeUtf8(text)); }

std::string CodePage::UnstorableCharMessage(char32_t ch, std::size_t position) const
{
    return UnstorableCharRefusal(ch, position).Text();
}

CMessage CodePage::UnstorableCharRefusal(char32_t ch, std::size_t position) const
{
    // A NUL would end the text in the file: no code page helps with that.
    if (ch == 0)
        return {"RecordText",
                KAVRIN_TRANSLATABLE("RecordText",
                                    "The text cannot be stored: character %1 is a NUL character (U+0000), which a "
                                    "text cannot hold."),
                {std::to_string(position)}};
    return {"RecordText",
            KAVRIN_TRANSLATABLE("RecordText", "The text cannot be stored: the character %1 at character %2 is not in "
                                              "the string file's code page (%3)."),
            {ShownChar(ch), std::to_string(position), std::string(Title())}};
}

// U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9. Nothing is checked here: the caller must
// not pass a surrogate or a value beyond U+10FFFF.
void AppendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::u16string Utf16Of(std::u32string_view chars)
{
    std::u16string out;
    out.reserve(chars.size());
    for (const char32_t ch : chars) {
        if (ch < 0x10000) {
            out.push_back(static_cast<char16_t>(ch));
        } else {
            // Less 0x10000, 20 bits remain, ten for each half: U+1F600 leaves 0xF600, which gives
            // D83D and DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string MalformedTextMessage(std::size_t position) { return MalformedTextRefusal(position).Text(); }

CMessage MalformedTextRefusal(std::size_t position)
{
    return {"RecordText", KAVRIN_TRANSLATABLE("RecordText", "The text is not valid Unicode at character %1."),
            {std::to_string(position)}};
}

DecodedText DecodeUtf16(std::u16string_view text)
{
    return DecodeChars(text.size(), [&](std::size_t& i) -> Decoded {
        const char32_t unit = text[i++];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // The size check covers a high surrogate at the very end of the text. The low half is
        // consumed only when the pair is whole.
        if (high && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
            return {0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00U)};
        // What is left here is a surrogate without its partner: a high one not followed by a low
        // one, or a low one on its own.
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return {invalidChar, false};
        return {unit};
    });
}

std::optional<char32_t> NextUtf8Char(std::string_view text, std::size_t& at)
{
    // Works on a copy, so that at stays unmoved on every failure. The caller must make sure that
    // at is within the text.
    std::size_t i = at;
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        at = i;
        return lead;
    }
    int extra = 0;
    char32_t ch = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        ch = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        ch = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        ch = lead & 0x07U;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character.
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29,
        // which is U+00E9.
        ch = (ch << 6) | (static_cast<unsigned char>(text[i++]) & 0x3FU);
    }
    // The smallest character that needs so many continuation bytes. C0 80 decodes to 0 with one of
    // them, below 0x80, and is refused as overlong.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (ch < smallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return std::nullopt;
    at = i;
    return ch;
}

DecodedText DecodeUtf8(std::string_view text)
{
    return DecodeChars(text.size(), [&](std::size_t& i) -> Decoded {
        if (const std::optional<char32_t> ch = NextUtf8Char(text, i))
            return {*ch};
        // NextUtf8Char leaves i unmoved on failure, while a decoder for DecodeChars is to consume
        // something at each call.
        ++i;
        return {invalidChar, false};
    });
}

} // namespace kavrin
