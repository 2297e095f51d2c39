#include "StringRecord.h"

#include <cassert>
#include <cstring>

namespace kavrin {

StringRecord::StringRecord(const StringRecord& other)
    : nStringIndex(other.nStringIndex), nArrayId(other.nArrayId)
{
    SetRecordText(*this, TextOf(other));
}

StringRecord& StringRecord::operator=(const StringRecord& other)
{
    if (this != &other) {
        nStringIndex = other.nStringIndex;
        nArrayId = other.nArrayId;
        SetRecordText(*this, TextOf(other));
    }
    return *this;
}

void SetRecordText(StringRecord& record, std::string_view text)
{
    assert(text.size() <= MAX_RECORD_TEXT);
    assert(text.find('\0') == std::string_view::npos);
    auto buffer = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    if (!text.empty()) // an empty text may come from a record that has no buffer
        std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    record.pszText = std::move(buffer);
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
