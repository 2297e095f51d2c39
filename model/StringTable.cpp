/*
 * Keeps a table's records in one array and their texts in an arena, counting the text bytes the
 * records use (live) and those they have dropped (dead). An edit stores its text with StoreRecord,
 * then passes the record to Insert or ReplaceText, which count it. Dropped texts stay until
 * Reclaim copies the live ones to a new arena; a stored record not yet in the table is left out of
 * that copy, so it must go in first.
 */
#include "StringTable.h"

#include <cassert>
#include <new>
#include <utility>

namespace kavrin {

namespace {
std::size_t TextBytesOf(const std::vector<StringRecord>& records)
{
    std::size_t bytes = 0;
    for (const StringRecord& record : records)
        bytes += record.nLength;
    return bytes;
}
} // namespace

CStringTable::CStringTable(std::vector<StringRecord> records) : m_records(std::move(records))
{
    CountRecords();
    CopyTextsToOneBlock();
}

// The records already point into the buffer, so it is adopted without copying a text; textBytes is
// the sum of their nLength, NULs included.
CStringTable::CStringTable(std::vector<StringRecord> records, CLargeBuffer texts, std::size_t textBytes)
    : m_records(std::move(records)), m_liveBytes(textBytes)
{
    assert(textBytes == TextBytesOf(m_records));
    CountRecords();
    m_texts.Adopt(std::move(texts));
}

CStringTable::CStringTable(const CStringTable& other) : CStringTable(other.m_records) {}

CStringTable& CStringTable::operator=(const CStringTable& other)
{
    // The copy is complete before it is moved in, so a failed allocation leaves this table as it
    // was.
    if (this != &other)
        *this = CStringTable(other);
    return *this;
}

CStringTable::CStringTable(CStringTable&& other) noexcept { *this = std::move(other); }

CStringTable& CStringTable::operator=(CStringTable&& other) noexcept
{
    if (this != &other) {
        m_records = std::exchange(other.m_records, {});
        m_nStringCount = std::exchange(other.m_nStringCount, 0);
        m_texts = std::exchange(other.m_texts, {});
        m_liveBytes = std::exchange(other.m_liveBytes, 0);
        m_deadBytes = std::exchange(other.m_deadBytes, 0);
    }
    return *this;
}

void CStringTable::CopyTextsToOneBlock()
{
    // The records keep their place; only where their texts are changes.
    const std::size_t bytes = TextBytesOf(m_records);
    CTextArena texts;
    texts.Reserve(bytes);
    for (StringRecord& record : m_records)
        record.pszText = texts.Store(TextOf(record));
    // The old arena is replaced only now, because the loop reads the texts from it.
    m_texts = std::move(texts);
    m_liveBytes = bytes;
    m_deadBytes = 0;
}

StringRecord CStringTable::StoreRecord(Identifier pair, std::string_view text)
{
    assert(text.size() <= MAX_RECORD_TEXT);
    StringRecord record;
    record.nArrayId = pair.nArrayId;
    record.nStringIndex = pair.nStringIndex;
    record.pszText = m_texts.Store(text);
    record.nLength = static_cast<std::uint16_t>(text.size() + 1);
    return record;
}

void CStringTable::Insert(std::size_t at, const StringRecord& stored)
{
    assert(at <= m_records.size());
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(at), stored);
    m_liveBytes += stored.nLength;
    CountRecords();
}

// The pair in stored is ignored. With 100 bytes live, replacing a text of 11 bytes by one of 21
// leaves 110 live and adds 11 dead.
void CStringTable::ReplaceText(std::size_t at, const StringRecord& stored) noexcept
{
    assert(at < m_records.size());
    StringRecord& record = m_records[at];
    m_deadBytes += record.nLength;
    m_liveBytes += stored.nLength;
    m_liveBytes -= record.nLength;
    record.pszText = stored.pszText;
    record.nLength = stored.nLength;
}

void CStringTable::Erase(std::size_t at) noexcept
{
    assert(at < m_records.size());
    m_deadBytes += m_records[at].nLength;
    m_liveBytes -= m_records[at].nLength;
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    CountRecords();
}

// Each differing pair is exchanged, so pairs comes back holding the old ones. At least
// pairs.size() added strings must stand from there on. Changes at 5 and 8 give first 5 and end 9,
// whatever lies between.
IndexRange CStringTable::SwapAddedPairs(std::size_t from, std::span<Identifier> pairs) noexcept
{
    IndexRange changed;
    std::size_t next = 0;
    // The walk ends at the last added string that takes a pair: on a large
    // table the game strings behind the added ones are not visited.
    for (std::size_t i = from; next < pairs.size(); ++i) {
        assert(i < m_records.size());
        StringRecord& record = m_records[i];
        if (IsGameString(record))
            continue;
        Identifier& pair = pairs[next++];
        const Identifier old = IdentifierOf(record);
        if (old == pair)
            continue;
        record.nArrayId = pair.nArrayId;
        record.nStringIndex = pair.nStringIndex;
        pair = old;
        if (changed.empty())
            changed.first = i;
        changed.end = i + 1;
    }
    return changed;
}

void CStringTable::ReclaimIfWasteful() noexcept
{
    // With 100 bytes live, 51 dead start the copy and 50 do not; with none live, one dead byte is
    // enough.
    if (m_deadBytes > m_liveBytes / 2)
        Reclaim();
}

void CStringTable::Reclaim() noexcept
{
    if (m_deadBytes == 0)
        return;
    try {
        CopyTextsToOneBlock();
    } catch (const std::bad_alloc&) {
        // The dead bytes stay until there is memory to spare; nothing is lost.
    }
}

} // namespace kavrin
