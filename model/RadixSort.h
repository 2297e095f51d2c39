#pragma once

#include <cstdint>
#include <vector>

namespace kavrin {

// Sorts values by their high 32 bits, keeping the order of values with the
// same high half (a stable radix sort, two passes of 16 bits): linear in
// their number, and in memory order, where a comparison sort of a million
// keyed positions would take many times as long. The low half is what the
// key was made for, a table position most often.
void SortByHighHalf(std::vector<std::uint64_t>& values);

} // namespace kavrin
