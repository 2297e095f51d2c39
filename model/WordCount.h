#pragma once

#include "CodePage.h"

#include <cstddef>
#include <string_view>

namespace kavrin {

// The words of a text as translators count them, by the rules of
// translate-toolkit's pocount, so that a count here is the count their tools
// quote: a <br> tag is a line break and other XML tags are left out, a full
// stop between two characters that are not digits is taken with them as a
// space, and the runs between white space are the words, each with the
// punctuation at its ends taken off (a run of punctuation alone is none).
// The text as the text box shows it.
[[nodiscard]] std::size_t CountWords(std::u16string_view text);
// The same for a string's bytes, in page: counted on the bytes themselves,
// for the words of a million strings at once.
[[nodiscard]] std::size_t CountWords(std::string_view bytes, CodePage page);

} // namespace kavrin
