#pragma once

#include "CodePage.h"
#include "StringKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavrin::exchange {

// How a string's text travels in every translation format, as UTF-8 that XML
// 1.0, PO and CSV can all hold: a line break (CR LF) is a newline; a lone CR
// or LF, or any other control byte below 0x20 but the tab, is its control
// picture, U+2400 plus the byte (a lone CR is ␍, a lone LF ␊, as the text box
// shows them); every other byte is decoded from the code page.
[[nodiscard]] std::string ExchangeTextFromRecord(CodePage page, std::string_view bytes);
// The same appended to out.
void AppendExchangeText(std::string& out, CodePage page, std::string_view bytes);

// A translation's text back as a record's bytes: a newline, CR LF or lone CR
// is a line break, a control picture U+2401 to U+241F its byte, and every
// other character is encoded in the code page. Refused as the editor refuses
// a text (a NUL, also as U+2400, a character outside the code page, a
// backslash before "n", a text too long), with the editor's message.
[[nodiscard]] EncodeResult RecordTextFromExchange(CodePage page, std::string_view utf8);
// The same written to out, which has room for RecordTextRoom(utf8) bytes,
// without a string of its own: the bytes written, or none when the text is
// refused (RecordTextFromExchange then says why).
[[nodiscard]] std::size_t RecordTextRoom(std::string_view utf8);
[[nodiscard]] std::optional<std::size_t> WriteRecordTextFromExchange(CodePage page, std::string_view utf8, char* out);
// Whether utf8 comes to exactly a string's text, bytes, by those rules; as
// RecordTextFromExchange(page, utf8).bytes == bytes for a text a string can
// hold, without making the bytes.
[[nodiscard]] bool EncodesTo(CodePage page, std::string_view utf8, std::string_view bytes);

// A string's key as a translation file carries it: as written, or with
// its percent escapes decoded (translate-toolkit writes the # of "#N" in a
// reference or a CSV location as %23).
[[nodiscard]] std::optional<StringKey> ParseExchangeKey(std::string_view text);
// The text with each %XX (two hexadecimal digits) as its byte.
[[nodiscard]] std::string PercentDecoded(std::string_view text);

} // namespace kavrin::exchange
