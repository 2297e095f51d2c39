#include "StringRecord.h"

#include "TextArena.h"

#include <cassert>
#include <mutex>

namespace kavrin {

namespace {

// Kept for the whole run and reachable to the end, so that a leak checker
// finds nothing lost.
struct LooseTexts {
    std::mutex lock;
    CTextArena arena;
};

LooseTexts& TheLooseTexts()
{
    static LooseTexts* const texts = new LooseTexts;
    return *texts;
}

} // namespace

void SetRecordText(StringRecord& record, std::string_view text)
{
    assert(text.size() <= MAX_RECORD_TEXT);
    assert(text.find('\0') == std::string_view::npos);
    LooseTexts& loose = TheLooseTexts();
    const std::lock_guard guard(loose.lock);
    record.pszText = loose.arena.Store(text);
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
