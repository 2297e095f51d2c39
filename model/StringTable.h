#pragma once

#include "Identifiers.h"
#include "StringRecord.h"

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
// The open document holds one and changes it only through its Apply; a table
// read from a second file (to compare or import from) needs no document.
class CStringTable {
public:
    CStringTable() = default;
    explicit CStringTable(std::vector<StringRecord> records);
    CStringTable(const CStringTable&) = default;
    CStringTable& operator=(const CStringTable&) = default;
    // A table moved from is left empty, its count with it.
    CStringTable(CStringTable&& other) noexcept;
    CStringTable& operator=(CStringTable&& other) noexcept;
    ~CStringTable() = default;

    [[nodiscard]] const std::vector<StringRecord>& Records() const { return m_records; }
    // A reference, so that the document can show the count under its own name.
    [[nodiscard]] const std::uint32_t& Count() const { return m_nStringCount; }
    [[nodiscard]] bool Empty() const { return m_records.empty(); }
    [[nodiscard]] const StringRecord& operator[](std::size_t i) const { return m_records[i]; }
    [[nodiscard]] auto begin() const { return m_records.begin(); }
    [[nodiscard]] auto end() const { return m_records.end(); }

    // The same records, pairs and texts, in the same order: the same file.
    friend bool operator==(const CStringTable& a, const CStringTable& b) { return a.m_records == b.m_records; }

    // The steps the edits are made of.

    // The record at `at`, to change its text or pair in place.
    [[nodiscard]] StringRecord& RecordAt(std::size_t at) { return m_records[at]; }
    // Puts `record` at `at`; the records from there on move one place back.
    void Insert(std::size_t at, StringRecord record);
    // Takes the record at `at` out and gives it back; the records behind it
    // move one place up.
    StringRecord Erase(std::size_t at);
    // Gives the added strings from `from` on, in table order, the pairs in
    // `pairs`, one each, and leaves their old pairs in `pairs`: the same call
    // again puts them back. Game strings keep theirs. There must be at least as
    // many added strings there as pairs. Gives the records whose pair changed.
    IndexRange SwapAddedPairs(std::size_t from, std::span<Identifier> pairs);

private:
    void CountRecords() { m_nStringCount = static_cast<std::uint32_t>(m_records.size()); }

    std::vector<StringRecord> m_records;
    std::uint32_t m_nStringCount = 0;
};

} // namespace kavrin
