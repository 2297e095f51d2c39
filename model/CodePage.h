#pragma once

#include "Message.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kavrin {

struct CodePageTable;

// The outcome of turning a text into code-page bytes: the bytes, or a message
// that names the first character that cannot be stored.
struct EncodeResult {
    std::string bytes;
    std::string error; // empty on success; in English
    // The refusal, for the window to show in the user's language.
    [[nodiscard]] CMessage Refusal() const { return refusal.Empty() ? CMessage(error) : refusal; }
    void Refuse(CMessage message)
    {
        error = message.Text();
        refusal = std::move(message);
    }
    [[nodiscard]] bool ok() const { return error.empty(); }

    CMessage refusal; // set by Refuse, with error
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
// The UTF-8 character that starts at text[at], at moved past it; none (at
// unmoved) where the bytes are not one: an overlong form, a surrogate, a
// code point beyond U+10FFFF, a sequence cut short.
std::optional<char32_t> NextUtf8Char(std::string_view text, std::size_t& at);

// Texts are bytes in the code page of the system the game runs on: one of the
// single-byte Windows code pages 1250 to 1258 (a multi-byte one could give a
// backslash as the trail byte of a character, which the file would read as
// an escape). Each byte is exactly one character: a byte the code page
// leaves undefined is the C1 control of the same number (0x80-0x9F) or the
// private-use character U+F700 plus the byte, so every byte survives a round
// trip. A small value: copy it freely.
class CodePage {
public:
    // Windows-1252, the code page of a file nobody has chosen another for.
    CodePage();

    static CodePage Windows1252() { return {}; }
    // 1250 ... 1258, in that order.
    static std::span<const CodePage> All();
    // By "windows-1251", "cp1251" or "1251", in any case; none for another name.
    static std::optional<CodePage> FromName(std::string_view name);
    static std::optional<CodePage> FromNumber(int number);

    [[nodiscard]] int Number() const;
    [[nodiscard]] std::string_view Name() const;     // "windows-1251"
    [[nodiscard]] std::string_view Title() const;    // "Windows-1251"
    [[nodiscard]] std::string_view Language() const; // "Cyrillic"
    [[nodiscard]] std::string Label() const;         // "Cyrillic (Windows-1251)"

    [[nodiscard]] char32_t Decode(unsigned char byte) const;
    // The character of every byte, 256 of them in the order of the bytes: for
    // a caller that decodes many.
    [[nodiscard]] const char16_t* Chars() const;
    // The byte for a character, or none when the code page cannot hold it.
    [[nodiscard]] std::optional<unsigned char> Encode(char32_t ch) const;

    [[nodiscard]] std::u16string DecodeToUtf16(std::string_view bytes) const;
    [[nodiscard]] std::string DecodeToUtf8(std::string_view bytes) const;
    // A NUL, a character outside the code page, or malformed input is refused.
    [[nodiscard]] EncodeResult EncodeUtf16(std::u16string_view text) const;
    [[nodiscard]] EncodeResult EncodeUtf8(std::string_view text) const;
    [[nodiscard]] EncodeResult Encode(const DecodedText& text) const;

    // The message of that refusal, for encoders that add rules of their own:
    // a NUL, or a character this code page cannot hold, at position (from 1).
    [[nodiscard]] std::string UnstorableCharMessage(char32_t ch, std::size_t position) const;
    [[nodiscard]] CMessage UnstorableCharRefusal(char32_t ch, std::size_t position) const;

    friend bool operator==(CodePage a, CodePage b) { return a.m_table == b.m_table; }

private:
    explicit CodePage(const CodePageTable& table) : m_table(&table) {}

    const CodePageTable* m_table;
};

std::string MalformedTextMessage(std::size_t position);
CMessage MalformedTextRefusal(std::size_t position);

// Appends ch as UTF-8 to out.
void AppendUtf8(std::string& out, char32_t ch);
// Characters as UTF-16, those beyond U+FFFF as surrogate pairs.
std::u16string Utf16Of(std::u32string_view chars);

} // namespace kavrin
