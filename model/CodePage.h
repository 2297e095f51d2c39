#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

// Texts are bytes in the game's code page, Windows-1252, decoded by the
// WHATWG table in which every byte is exactly one character (the five bytes
// the code page leaves undefined map to the C1 controls of the same value),
// so every byte survives a round trip.

char32_t DecodeCodePageByte(unsigned char byte);
// The byte for a character, or none when the code page cannot hold it.
std::optional<unsigned char> EncodeCodePageChar(char32_t ch);

std::u16string DecodeCodePageToUtf16(std::string_view bytes);
std::string DecodeCodePageToUtf8(std::string_view bytes);

// The outcome of turning a text into code-page bytes: the bytes, or a message
// that names the first character that cannot be stored.
struct EncodeResult {
    std::string bytes;
    std::string error; // empty on success
    [[nodiscard]] bool ok() const { return error.empty(); }
};

// A text's characters (code points), decoded from UTF-8 or UTF-16; for
// malformed input, the 1-based position of the first character that is not
// valid Unicode.
struct DecodedText {
    std::u32string chars;
    std::size_t malformedAt = 0; // 0: the whole text is valid
};
DecodedText DecodeUtf16(std::u16string_view text);
DecodedText DecodeUtf8(std::string_view text);

// A NUL, a character outside the code page, or malformed input is refused.
EncodeResult EncodeUtf16ToCodePage(std::u16string_view text);
EncodeResult EncodeUtf8ToCodePage(std::string_view text);

// The messages of those refusals, for encoders that add rules of their own:
// a NUL, or a character the code page cannot hold, at position (from 1).
std::string UnstorableCharMessage(char32_t ch, std::size_t position);
std::string MalformedTextMessage(std::size_t position);

// Appends ch as UTF-8 to out.
void AppendUtf8(std::string& out, char32_t ch);

} // namespace kavrin
