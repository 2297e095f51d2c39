#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace kavrin {

// The one place that decides whether a text can be stored in a string and
// turns what a user typed into a record's bytes, so that the form and the
// command-line tool accept and refuse exactly the same texts.

// Why the code-page bytes cannot be a record's text (a NUL, or more than
// MAX_RECORD_TEXT bytes), or an empty string when they can.
[[nodiscard]] std::string CheckRecordText(std::string_view bytes);

// A text as the user gave it, turned into a record's bytes: each LF or CR LF
// becomes the line break CR LF (a lone CR stays), every character is encoded
// in the code page. Refused, naming the first bad character, for a NUL or a
// character outside the code page; refused as well when it is too long.
[[nodiscard]] EncodeResult RecordTextFromUtf8(std::string_view utf8);
[[nodiscard]] EncodeResult RecordTextFromUtf16(std::u16string_view utf16);

// A record's text for showing: each line break CR LF as a single newline, a
// lone CR or LF as itself, every byte decoded from the code page.
[[nodiscard]] std::string RecordTextToUtf8(std::string_view bytes);
[[nodiscard]] std::u16string RecordTextToUtf16(std::string_view bytes);

} // namespace kavrin
