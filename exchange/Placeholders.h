#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrin::exchange {

// The printf placeholders of a text (%d, %s, %5.2f, %-3lu, %1$s, %% ...), in
// the order they stand. The game formats its texts with printf, so a
// translation must keep the placeholders of its source text.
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

} // namespace kavrin::exchange
