#pragma once

#include "CodePage.h"

#include <array>
#include <cstdint>

namespace kavrin {

// What the character of a byte is in a code page, as far as telling whether
// a text reads right in it goes: from the regular expression engine's own
// Unicode tables.
struct CharacterNature {
    enum class Kind : std::uint8_t {
        separator, // space, ASCII punctuation or digit: between words
        letter,
        mark,      // a combining mark: part of the letter before it
        joiner,    // inside a word in any language: an apostrophe, a hyphen, a quote, a middle dot
        symbol,    // any other character: a superscript, a sign, punctuation of its own
        stray,     // a C1 control or a stand-in for an undefined byte: never in a text
    };
    enum class Script : std::uint8_t { none, latin, greek, cyrillic, hebrew, arabic, other };

    Kind kind = Kind::separator;
    Script script = Script::none;
    bool upper = false; // an upper-case letter
    bool ascii = false; // a byte below 0x80
};

using CharacterNatures = std::array<CharacterNature, 256>;

// The nature of every byte's character in page; worked out once a code page.
[[nodiscard]] const CharacterNatures& CharacterNaturesOf(CodePage page);

} // namespace kavrin
