#include "CodePage.h"

#include <array>
#include <cstdio>

namespace kavrin {

namespace {

// Bytes 0x80..0x9F; all other bytes map to the code point of the same value.
constexpr std::array<char32_t, 32> bytes80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string DescribeChar(char32_t ch)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    std::string shown;
    if (ch >= 0x20 && !(ch >= 0xD800 && ch <= 0xDFFF) && ch <= 0x10FFFF) {
        shown = "\"";
        AppendUtf8(shown, ch);
        shown += "\" ";
    }
    return "the character " + shown + "(" + code + ")";
}

// What a decoder gives for the next character of its input.
struct Decoded {
    char32_t ch = 0;
    bool valid = true; // false for malformed input
};

constexpr char32_t invalidChar = 0xFFFFFFFF;

// Collects the characters that decodeNext gives until the input ends.
template <typename DecodeNext> DecodedText Decode(std::size_t inputSize, DecodeNext decodeNext)
{
    DecodedText result;
    result.chars.reserve(inputSize);
    std::size_t consumed = 0;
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

EncodeResult Encode(const DecodedText& text)
{
    EncodeResult result;
    if (text.malformedAt) {
        result.error = MalformedTextMessage(text.malformedAt);
        return result;
    }
    result.bytes.reserve(text.chars.size());
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        const char32_t ch = text.chars[i];
        const std::optional<unsigned char> byte = ch == 0 ? std::nullopt : EncodeCodePageChar(ch);
        if (!byte) {
            result.error = UnstorableCharMessage(ch, i + 1);
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
    }
    return result;
}

} // namespace

char32_t DecodeCodePageByte(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? bytes80To9F[byte - 0x80] : char32_t(byte);
}

std::optional<unsigned char> EncodeCodePageChar(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    for (std::size_t i = 0; i < bytes80To9F.size(); ++i)
        if (bytes80To9F[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::u16string DecodeCodePageToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        out.push_back(static_cast<char16_t>(DecodeCodePageByte(static_cast<unsigned char>(c))));
    return out;
}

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

std::string DecodeCodePageToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, DecodeCodePageByte(static_cast<unsigned char>(c)));
    return out;
}

std::string UnstorableCharMessage(char32_t ch, std::size_t position)
{
    // A NUL would end the text in the file: no code page helps with that.
    if (ch == 0)
        return "The text cannot be stored: character " + std::to_string(position)
               + " is a NUL character (U+0000), which a text cannot hold.";
    return "The text cannot be stored: " + DescribeChar(ch) + " at character " + std::to_string(position)
           + " is not in the string file's code page (Windows-1252).";
}

std::string MalformedTextMessage(std::size_t position)
{
    return "The text is not valid Unicode at character " + std::to_string(position) + ".";
}

EncodeResult EncodeUtf16ToCodePage(std::u16string_view text) { return Encode(DecodeUtf16(text)); }

EncodeResult EncodeUtf8ToCodePage(std::string_view text) { return Encode(DecodeUtf8(text)); }

DecodedText DecodeUtf16(std::u16string_view text)
{
    return Decode(text.size(), [&](std::size_t& i) -> Decoded {
        const char32_t unit = text[i++];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
            return {0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00U)};
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return {invalidChar, false};
        return {unit};
    });
}

DecodedText DecodeUtf8(std::string_view text)
{
    return Decode(text.size(), [&](std::size_t& i) -> Decoded {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80)
            return {lead};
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
            return {invalidChar, false};
        }
        for (int k = 0; k < extra; ++k) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                return {invalidChar, false};
            ch = (ch << 6) | (static_cast<unsigned char>(text[i++]) & 0x3FU);
        }
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (ch < smallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
            return {invalidChar, false};
        return {ch};
    });
}

} // namespace kavrin
