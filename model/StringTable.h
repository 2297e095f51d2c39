#pragma once

#include "Identifiers.h"
#include "LargeBuffer.h"
#include "StringRecord.h"
#include "TextArena.h"
#include "TextBatch.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kavrin {

// Which records an operation touched: from `first` up to, not including, `end`.
struct IndexRange {
    std::size_t first = 0;
    std::size_t end = 0;
    [[nodiscard]] bool empty() const { return first >= end; }
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

// The strings of one .str file, in file order, with their count. The table is
// the one place that keeps m_nStringCount equal to the number of records: every
// change below moves both together.
//
// The table owns its texts: the file's texts where the reader left them, in
// the one buffer the file was read into, the texts of single edits in an edit
// buffer that only grows, and the texts of a batch (Replace All, an import)
// in the batch's own block, which the table takes as it is. A replaced or
// removed text leaves dead bytes behind: a block whose texts are all dead is
// freed at once, and the others are given back (the live texts slid to the
// start of their block and the pages behind them returned) when they pass
// half of the live text bytes, and at a save. Nothing may keep a pointer into
// the texts across an edit or a save; an undo step holds its texts itself
// (a batch's old texts in one block: the very block they stood in, when they
// were all it held).
//
// The open document holds one and changes it only through its Apply; a table
// read from a second file (to compare or import from) needs no document.
class CStringTable {
public:
    CStringTable() = default;
    // Copies the records' texts into the table's own block.
    explicit CStringTable(std::vector<StringRecord> records);
    // Takes records whose texts lie in texts (what the reader made), and the
    // number of text bytes they hold, their NULs included.
    CStringTable(std::vector<StringRecord> records, CLargeBuffer texts, std::size_t textBytes);
    // A copy holds its texts in one block of its own.
    CStringTable(const CStringTable& other);
    CStringTable& operator=(const CStringTable& other);
    // A table moved from is left empty, its count with it.
    CStringTable(CStringTable&& other) noexcept;
    CStringTable& operator=(CStringTable&& other) noexcept;
    ~CStringTable() = default;

    [[nodiscard]] const std::vector<StringRecord>& Records() const { return m_records; }
    // A reference, so that the document can show the count under its own name.
    [[nodiscard]] const std::uint32_t& Count() const { return m_nStringCount; }
    [[nodiscard]] bool Empty() const { return m_records.empty(); }
    [[nodiscard]] std::size_t size() const { return m_records.size(); }
    [[nodiscard]] const StringRecord& operator[](std::size_t i) const { return m_records[i]; }
    [[nodiscard]] auto begin() const { return m_records.begin(); }
    [[nodiscard]] auto end() const { return m_records.end(); }
    // The bytes of the records' texts, their NULs included.
    [[nodiscard]] std::size_t TextBytes() const { return m_liveBytes; }
    // The bytes that replaced and removed texts left behind, not yet given back.
    [[nodiscard]] std::size_t DeadBytes() const { return m_deadBytes; }

    // The same records, pairs and texts, in the same order: the same file.
    friend bool operator==(const CStringTable& a, const CStringTable& b) { return a.m_records == b.m_records; }

    // The steps the edits are made of. Only StoreRecord and Insert allocate;
    // the rest cannot fail, so an edit can prepare everything first.

    // A record with a copy of text in the table's edit buffer, for Insert or
    // ReplaceText; until then no record of the table refers to it. Throws
    // std::bad_alloc and leaves the table as it was.
    [[nodiscard]] StringRecord StoreRecord(Identifier pair, std::string_view text);
    // Puts a record from StoreRecord at `at`; the records from there on move
    // one place back. Throws std::bad_alloc and leaves the table as it was.
    void Insert(std::size_t at, const StringRecord& stored);
    // The record at `at` takes the text of a record from StoreRecord; its pair stays.
    void ReplaceText(std::size_t at, const StringRecord& stored) noexcept;
    // The records at the batch's positions take its texts, one after the
    // other, the block of the batch's texts becoming one of the table's, and
    // their old texts come back as a batch in the opposite order: the same
    // call with it puts them back. Throws std::bad_alloc before anything
    // changes.
    [[nodiscard]] CTextBatch ReplaceTexts(CTextBatch batch);
    // Takes the record at `at` out; the records behind it move one place up.
    void Erase(std::size_t at) noexcept;
    // Gives the added strings from `from` on, in table order, the pairs in
    // `pairs`, one each, and leaves their old pairs in `pairs`: the same call
    // again puts them back. Game strings keep theirs. There must be at least as
    // many added strings there as pairs. Gives the records whose pair changed.
    IndexRange SwapAddedPairs(std::size_t from, std::span<Identifier> pairs) noexcept;

    // Gives the dead bytes back once they pass half of the live ones.
    void ReclaimIfWasteful() noexcept;
    // Gives every dead byte back. Where the memory for the new block cannot be
    // had, the table keeps the blocks it has.
    void Reclaim() noexcept;

private:
    void CountRecords() { m_nStringCount = static_cast<std::uint32_t>(m_records.size()); }
    // The record's text is no longer in use: its bytes are dead, or given
    // back with the block they stood in.
    void ReleaseText(const StringRecord& record) noexcept;
    // The texts the records at the batch's positions hold now, in the
    // opposite order; taken when they are no longer in the table's blocks
    // (they came as the one block they filled, or were taken out of theirs
    // as it was compacted).
    [[nodiscard]] CTextBatch OldTextsOf(const CTextBatch& batch, bool& taken);
    // Copies every text into one new block and frees the old ones.
    void CopyTextsToOneBlock();

    std::vector<StringRecord> m_records;
    std::uint32_t m_nStringCount = 0;
    CTextArena m_texts;
    std::size_t m_liveBytes = 0;
    std::size_t m_deadBytes = 0;
};

} // namespace kavrin
