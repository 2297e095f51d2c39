#pragma once

#include "CodePage.h"

#include <optional>
#include <string_view>

namespace kavrin {

// Where a string of a translation stands against the original-language
// file's string with the same key.
enum class TranslationState {
    untranslated, // its text is the original's, and the original's is not empty
    translated,   // its text differs (or the original's is empty: nothing to translate)
    onlyHere,     // the original has no string with its key (one the mod added)
};

// The state of text (bytes in page) against original (bytes in
// originalPage; none when the original has no such key). The texts are
// compared as characters, each decoded with its own file's code page, so
// that the same words in two code pages are the same text.
[[nodiscard]] TranslationState StateAgainstOriginal(std::string_view text, CodePage page,
                                                    std::optional<std::string_view> original,
                                                    CodePage originalPage);

} // namespace kavrin
