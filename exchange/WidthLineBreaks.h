#pragma once

#include <string_view>

namespace kavrin::exchange {

// Where libunistring's ulc_width_linebreaks breaks a line of UTF-8 text for
// the page width, its first character at column start, with overrides (a
// UC_BREAK_ value for each byte, UC_BREAK_UNDEFINED where the Unicode line
// breaking decides) and nothing to leave room for at the end: breaks gets
// UC_BREAK_POSSIBLE before each character a line starts with,
// UC_BREAK_PROHIBITED elsewhere, as libunistring gives it.
//
// Answered without libunistring's pass over every character for a line of
// the letters, digits and punctuation of the Latin, Greek and Cyrillic
// scripts: the Unicode line breaking of those comes down to a table of
// pairs of their classes, which is asked of libunistring itself (once for
// the table, once for each character the first time it is seen), and their
// columns are libunistring's, kept for each character. False, with breaks
// unset, for a line holding any other character: ask libunistring then.
bool WidthLineBreaks(std::string_view bytes, int width, int start, const char* overrides, char* breaks);

} // namespace kavrin::exchange
