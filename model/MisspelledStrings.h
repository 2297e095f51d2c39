#pragma once

#include "CodePage.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace kavrin {

class CSpeller;
class CStringTable;

// A string's text holds a word the dictionary does not know: the words its
// spelling looks at (SpellableWords) in the text as the text box shows it.
[[nodiscard]] bool HasMisspelledWord(CSpeller& speller, CodePage page, std::string_view text);

// Gives a dictionary handle for one thread's work; none when the dictionary
// cannot be opened.
using SpellerMaker = std::function<std::unique_ptr<CSpeller>()>;

// Which of the strings at positions (in order) have a misspelt word: their
// positions, in order. A large list is checked in parts on threads of their
// own, each with a handle of its own from open; checked counts the strings
// done as the work goes on. None when stop was asked for, or a handle could
// not be opened.
[[nodiscard]] std::optional<std::vector<std::uint32_t>>
FindMisspelledStrings(const CStringTable& table, CodePage page, const std::vector<std::uint32_t>& positions,
                      const SpellerMaker& open, std::stop_token stop = {},
                      std::atomic<std::size_t>* checked = nullptr);

} // namespace kavrin
