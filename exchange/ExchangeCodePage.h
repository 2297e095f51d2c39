#pragma once

#include "CodePage.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kavrin::exchange {

// The code page a table's texts are decoded with and translations encoded
// in. The formats take it as a value so that each file can have its own; the
// game's Windows-1252 is the one there is.
class CodePage {
public:
    [[nodiscard]] char32_t Decode(unsigned char byte) const { return DecodeCodePageByte(byte); }
    [[nodiscard]] std::optional<unsigned char> Encode(char32_t ch) const { return EncodeCodePageChar(ch); }
    [[nodiscard]] std::string UnstorableCharMessage(char32_t ch, std::size_t position) const
    {
        return kavrin::UnstorableCharMessage(ch, position);
    }
};

} // namespace kavrin::exchange
