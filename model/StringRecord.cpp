#include "StringRecord.h"

#include <cassert>

namespace kavrin {

void SetRecordText(StringRecord& record, std::string_view text)
{
    assert(text.size() <= MAX_RECORD_TEXT);
    assert(text.find('\0') == std::string_view::npos);
    // A fresh string of exactly the text's size replaces the old one.
    record.pszText = std::string(text);
    record.nLength = static_cast<std::uint16_t>(text.size() + 1);
}

StringRecord MakeRecord(std::uint16_t arrayId, std::uint16_t stringIndex, std::string_view text)
{
    StringRecord record;
    record.nArrayId = arrayId;
    record.nStringIndex = stringIndex;
    SetRecordText(record, text);
    return record;
}

} // namespace kavrin
