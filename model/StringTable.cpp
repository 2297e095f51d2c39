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

CStringTable::CStringTable(std::vector<StringRecord> records, CLargeBuffer texts, std::size_t textBytes)
    : m_records(std::move(records)), m_liveBytes(textBytes)
{
    assert(textBytes == TextBytesOf(m_records));
    CountRecords();
    m_texts.ReserveBlocks(1);
    m_texts.Adopt(std::move(texts), textBytes);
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

void CStringTable::ReplaceText(std::size_t at, const StringRecord& stored) noexcept
{
    assert(at < m_records.size());
    StringRecord& record = m_records[at];
    ReleaseText(record);
    m_liveBytes += stored.nLength;
    record.pszText = stored.pszText;
    record.nLength = stored.nLength;
}

void CStringTable::Erase(std::size_t at) noexcept
{
    assert(at < m_records.size());
    ReleaseText(m_records[at]);
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    CountRecords();
}

void CStringTable::ReleaseText(const StringRecord& record) noexcept
{
    m_liveBytes -= record.nLength;
    m_deadBytes += record.nLength;
    m_deadBytes -= m_texts.Release(record.pszText, record.nLength);
}

CTextBatch CStringTable::OldTextsOf(const CTextBatch& batch, bool& taken)
{
    // Positions that each come once can be put back in any order: the old
    // texts keep the batch's, so that a block of them lies in table order
    // (or its reverse) and a compaction slides it in place. Otherwise they
    // go back in the opposite order, the first old text last.
    bool ascending = true;
    bool descending = true;
    std::size_t liveBytes = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        liveBytes += m_records[batch.Position(i)].nLength;
        if (i > 0) {
            ascending = ascending && batch.Position(i) > batch.Position(i - 1);
            descending = descending && batch.Position(i) < batch.Position(i - 1);
        }
    }
    const bool unique = ascending || descending;
    const auto each = [&](auto take) {
        if (unique)
            for (std::size_t i = 0; i < batch.size(); ++i)
                take(batch.Position(i));
        else
            for (std::size_t i = batch.size(); i-- > 0;)
                take(batch.Position(i));
    };
    // The old texts are one block of the table when they are all it holds:
    // then the block itself becomes the batch, with no text copied. That is
    // what undoing and redoing a batch finds, the block a batch brought with
    // it still holding just its texts.
    const char* const first = batch.empty() ? nullptr : m_records[batch.Position(0)].pszText;
    bool wholeBlock = unique && first;
    for (std::size_t i = 1; i < batch.size() && wholeBlock; ++i)
        wholeBlock = m_texts.SameBlock(m_records[batch.Position(i)].pszText, first);
    CTextBatch old;
    if (wholeBlock) {
        old.Reserve(batch.size(), 0);
        std::size_t dead = 0;
        CLargeBuffer block = m_texts.TakeBlockHolding(first, liveBytes, dead);
        if (block.Data()) {
            const char* const base = block.Data();
            old.AdoptTexts(std::move(block));
            each([&](std::size_t position) {
                const StringRecord& record = m_records[position];
                old.AddStored(position, static_cast<std::size_t>(record.pszText - base), record.nLength - 1u);
            });
            m_deadBytes -= dead;
            taken = true;
            return old;
        }
    }
    old.Reserve(batch.size(), liveBytes);
    // Where the bytes the old texts leave would make the table wasteful
    // enough to be compacted at once, they are copied out as their blocks
    // are compacted, the pages they leave behind given back as the copies
    // grow: the old texts then take no more memory than they did. A large
    // Replace All on a file as read takes its old texts out of the file's
    // buffer so.
    const bool compactsAnyway = m_deadBytes + liveBytes > (m_liveBytes - liveBytes + batch.TextBytes()) / 2;
    if (ascending && compactsAnyway) {
        const std::optional<std::size_t> given = m_texts.CompactTakingOut(
            m_records, batch.Positions(), [&](std::size_t position) { old.Add(position, TextOf(m_records[position])); });
        if (given) {
            m_deadBytes -= *given;
            taken = true;
            return old;
        }
    }
    each([&](std::size_t position) { old.Add(position, TextOf(m_records[position])); });
    return old;
}

CTextBatch CStringTable::ReplaceTexts(CTextBatch batch)
{
    if (batch.empty())
        return batch;
    m_texts.ReserveBlocks(1);
    bool taken = false;
    CTextBatch old = OldTextsOf(batch, taken);
    // From here on nothing can fail.
    const std::size_t incomingBytes = batch.TextBytes();
    CLargeBuffer texts = batch.TakeTexts();
    const char* const base = texts.Data();
    m_texts.Adopt(std::move(texts), incomingBytes);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        StringRecord& record = m_records[batch.Position(i)];
        if (taken)
            m_liveBytes -= record.nLength; // went into old, out of the blocks
        else
            ReleaseText(record);
        record.pszText = base + batch.Start(i);
        record.nLength = static_cast<std::uint16_t>(batch.Length(i) + 1);
        m_liveBytes += record.nLength;
    }
    return old;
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
    if (m_deadBytes > 0)
        m_deadBytes -= m_texts.Compact(m_records);
}

} // namespace kavrin
