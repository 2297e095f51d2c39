#pragma once

#include <QString>

namespace kavrin {

struct RegexError;

// What the filter box and the find dialog say of a query they cannot use,
// in the window's language.

// "The regular expression is not valid: missing closing parenthesis (at
// character 5).": the engine's own words, the place counted from 1.
[[nodiscard]] QString RegexErrorText(const RegexError& error);
// A text that begins like an identifier pair but is none.
[[nodiscard]] QString NotAPairText();

} // namespace kavrin
