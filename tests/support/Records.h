#pragma once

#include "StringRecord.h"

#include <cstdint>
#include <string_view>

namespace kavrin::test {

// A record for a test table: its identifier pair and its text.
inline StringRecord Rec(std::uint16_t arrayId, std::uint16_t stringIndex, std::string_view text = {})
{
    return MakeRecord(arrayId, stringIndex, text);
}

} // namespace kavrin::test
