#include "StringTable.h"

#include <cassert>
#include <utility>

namespace kavrin {

CStringTable::CStringTable(std::vector<StringRecord> records) : m_records(std::move(records)) { CountRecords(); }

CStringTable::CStringTable(CStringTable&& other) noexcept { *this = std::move(other); }

CStringTable& CStringTable::operator=(CStringTable&& other) noexcept
{
    if (this != &other) {
        m_records = std::exchange(other.m_records, {});
        m_nStringCount = std::exchange(other.m_nStringCount, 0);
    }
    return *this;
}

void CStringTable::Insert(std::size_t at, StringRecord record)
{
    assert(at <= m_records.size());
    m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
    CountRecords();
}

StringRecord CStringTable::Erase(std::size_t at)
{
    assert(at < m_records.size());
    StringRecord record = std::move(m_records[at]);
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    CountRecords();
    return record;
}

IndexRange CStringTable::SwapAddedPairs(std::size_t from, std::span<Identifier> pairs)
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

} // namespace kavrin
