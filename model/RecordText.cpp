#include "RecordText.h"

#include "StringRecord.h"

namespace kavrin {

namespace {

// Each LF, alone or after a CR, becomes CR LF; a lone CR is kept.
std::string WithLineBreaks(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            out.push_back('\r');
        out.push_back(bytes[i]);
    }
    return out;
}

EncodeResult ToRecordText(EncodeResult encoded)
{
    if (!encoded.ok())
        return encoded;
    encoded.bytes = WithLineBreaks(encoded.bytes);
    encoded.error = CheckRecordText(encoded.bytes);
    return encoded;
}

// Calls emit for each character of bytes, a line break CR LF as one '\n'.
template <typename Emit> void ForEachShownChar(std::string_view bytes, Emit emit)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            emit(U'\n');
            ++i;
        } else {
            emit(DecodeCodePageByte(static_cast<unsigned char>(bytes[i])));
        }
    }
}

} // namespace

std::string CheckRecordText(std::string_view bytes)
{
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return "The text cannot be stored: it holds a NUL character (U+0000) at character " + std::to_string(nul + 1)
               + ".";
    if (bytes.size() > MAX_RECORD_TEXT)
        return "The text is too long: it takes " + std::to_string(bytes.size())
               + " characters (a line break takes two), and a string holds at most "
               + std::to_string(MAX_RECORD_TEXT) + ".";
    return {};
}

EncodeResult RecordTextFromUtf8(std::string_view utf8) { return ToRecordText(EncodeUtf8ToCodePage(utf8)); }

EncodeResult RecordTextFromUtf16(std::u16string_view utf16) { return ToRecordText(EncodeUtf16ToCodePage(utf16)); }

std::string RecordTextToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    ForEachShownChar(bytes, [&](char32_t ch) { AppendUtf8(out, ch); });
    return out;
}

std::u16string RecordTextToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    ForEachShownChar(bytes, [&](char32_t ch) { out.push_back(static_cast<char16_t>(ch)); });
    return out;
}

} // namespace kavrin
