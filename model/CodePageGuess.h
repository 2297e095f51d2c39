#pragma once

#include "CodePage.h"
#include "StringRecord.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// The guess, offered to the user only where the texts read wrong in the code
// page they are shown in (current) and right in the guess: where, shown in
// current, they hold words that no text in its languages would (a C1
// control or a stand-in for an undefined byte, letters of two scripts in one
// word, a sign between two letters, a capital after a small letter, a word
// of Latin letters none of which is plain ASCII in a Latin code page), and
// read in the guess they hold fewer than half as many. None otherwise: a
// file that reads right is left alone whatever the detector says of it.
[[nodiscard]] std::optional<CodePage> SuggestCodePage(std::span<const StringRecord> records, CodePage current);

// How many words of texts read wrong in page, by the rules above.
[[nodiscard]] std::size_t CountOddWords(std::span<const std::string_view> texts, CodePage page);

// The detector's name for a charset as one of our code pages: WINDOWS-125x as
// it stands, and the ISO 8859 parts whose letters sit where a Windows code
// page has them (-2 Central European, -7 Greek, -8 Hebrew, -9 Turkish, -13
// Baltic). None for any other name.
[[nodiscard]] std::optional<CodePage> CodePageForCharset(std::string_view charset);

} // namespace kavrin
