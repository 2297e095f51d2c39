#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrin {

// One string of the table, keyed by its Array ID and String Index.
// pszText holds the text's characters; a line break is CR LF. Its terminating
// NUL is the string's own, so the text with its NUL is exactly nLength bytes.
struct StringRecord {
    std::uint16_t nStringIndex = 0;
    std::uint16_t nArrayId = 0;
    std::string pszText;
    std::uint16_t nLength = 1; // characters + 1 for the NUL
};

// The longest text a record can hold: nLength is 16 bits and counts the NUL.
inline constexpr std::size_t MAX_RECORD_TEXT = 0xFFFF - 1;

// Gives the record its own exact-size copy of text and sets nLength to match.
// The caller keeps text within MAX_RECORD_TEXT characters and free of NUL.
void SetRecordText(StringRecord& record, std::string_view text);

StringRecord MakeRecord(std::uint16_t arrayId, std::uint16_t stringIndex, std::string_view text);

} // namespace kavrin
