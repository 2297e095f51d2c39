#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

// The placeholders of a text: where the game puts a value in, so that a
// translation must keep them. The game formats its texts with printf (%d,
// %s, %5.2f, %-3lu, %1$s, %% ...); texts that came from other tools carry
// %1-style and {0}-style markers too. One finder for the exchange formats
// (which mark a C format string and warn of changed placeholders at an
// import) and the checks of a translation against its original.

// The printf directives of a text, in the order they stand.
struct Placeholders {
    std::vector<std::string> directives; // each as written, %% included
    bool onlyDirectives = true;          // every % of the text starts one
};

[[nodiscard]] Placeholders FindPlaceholders(std::string_view text);

// A text gettext should check as a C format string: it has a placeholder,
// and every % in it starts one (a lone "100%" is no format string).
[[nodiscard]] bool IsCFormat(std::string_view text);

// The placeholders that take an argument, %% left out: what a translation
// must keep.
[[nodiscard]] std::vector<std::string> ArgumentPlaceholders(std::string_view text);

// Every marker of a text as written, in the order they stand: the printf
// directives (%% included), %1-style markers (a % and digits that start no
// directive) and {0}-style ones ({ digits, then , or : and a format, }).
[[nodiscard]] std::vector<std::u16string> FormatMarkers(std::u16string_view text);

// Where each of those markers stands: its first code unit and its length.
struct MarkerSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};
[[nodiscard]] std::vector<MarkerSpan> FormatMarkerSpans(std::u16string_view text);

} // namespace kavrin
