#pragma once

#include "CodePage.h"
#include "StringRecord.h"

#include <optional>
#include <span>
#include <string_view>

namespace kavrin {

// Which code page a table's texts look like, by freedesktop's charset
// detector (uchardet). Only the texts that hold a byte of 0x80 or more are
// looked at: the mostly English texts of a game would otherwise drown what
// the few translated letters say. None when the detector cannot tell, when
// no text holds such a byte, or when what it names is not one of our code
// pages. A guess is only ever shown: the code page is the user's choice.
// The detector reads some 5 MB a second, so it is given no more than
// GUESS_SAMPLE_BYTES of such texts, some hundreds of lines, which say plenty:
// a large translated file opens as quickly as a small one.
inline constexpr std::size_t GUESS_SAMPLE_BYTES = 32 * 1024;
[[nodiscard]] std::optional<CodePage> GuessCodePage(std::span<const StringRecord> records);

// The detector's name for a charset as one of our code pages: WINDOWS-125x as
// it stands, and the ISO 8859 parts whose letters sit where a Windows code
// page has them (-2 Central European, -7 Greek, -8 Hebrew, -9 Turkish, -13
// Baltic). None for any other name.
[[nodiscard]] std::optional<CodePage> CodePageForCharset(std::string_view charset);

} // namespace kavrin
