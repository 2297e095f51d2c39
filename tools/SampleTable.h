#pragma once

#include "StringRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kavrin {

class CKavrinStrEditDoc;

// Realistic string tables of any size, the same for the same seed on every
// machine: game strings in blocks under many Array IDs, the 0x2400 group's run
// in the middle and a later short stretch of 0x2400 strings, texts with line
// breaks, backslashes and Windows-1252 letters, and added strings numbered from
// (0xE901, 36) at the end.
struct SampleShape {
    std::size_t count = 300;
    std::uint64_t seed = 1;
    // How many of the strings are added strings (at the end of the table);
    // none given: a few, about one in fifty.
    std::optional<std::size_t> added;
};

// Added strings follow the identifier sequence, which holds this many pairs
// before its Array ID would pass 16 bits.
inline constexpr std::size_t SAMPLE_MAX_ADDED = 24564;

// The number of added strings a shape gives: its own, or the default for its count.
std::size_t SampleAddedCount(const SampleShape& shape);

// The records of the table. The shape's added count must not exceed its count
// or SAMPLE_MAX_ADDED.
std::vector<StringRecord> MakeSampleRecords(const SampleShape& shape);

// Fills doc with the table as a complete load does: records, count, loaded.
void FillSampleTable(CKavrinStrEditDoc& doc, const SampleShape& shape);

} // namespace kavrin
