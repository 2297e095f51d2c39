#pragma once

namespace kavrin {

// Classes of the characters the code pages hold, as translators' tools
// (translate-toolkit's checks and word count) tell them apart, so that the
// checks and word counts agree with theirs.

// White space: the ASCII controls for it, the separators, NEL and the
// no-break spaces.
[[nodiscard]] constexpr bool IsWhiteSpace(char32_t ch)
{
    if (ch > 0x20 && ch < 0x85) // the printable ASCII, at once
        return false;
    return (ch >= 0x09 && ch <= 0x0D) || (ch >= 0x1C && ch <= 0x20) || ch == 0x85 || ch == 0xA0 || ch == 0x1680
           || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F
           || ch == 0x3000;
}

// A digit of a number: 0 to 9, and the superscripts one, two and three.
[[nodiscard]] constexpr bool IsNumberDigit(char32_t ch)
{
    return (ch >= U'0' && ch <= U'9') || ch == 0xB9 || ch == 0xB2 || ch == 0xB3;
}

} // namespace kavrin
