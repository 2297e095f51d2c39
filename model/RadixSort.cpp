/*
 * A counting sort by bits 32 to 47, then by bits 48 to 63; the second pass is stable, so it keeps
 * the first's order.
 */
#include "RadixSort.h"

#include <cstddef>
#include <utility>

namespace kavrin {

void SortByHighHalf(std::vector<std::uint64_t>& values)
{
    std::vector<std::uint64_t> sorted(values.size());
    for (const int shift : {32, 48}) {
        std::vector<std::size_t> start(std::size_t{1} << 16, 0);
        for (const std::uint64_t v : values)
            ++start[(v >> shift) & 0xFFFF];
        std::size_t at = 0;
        // Counts 2, 0, 3 become first positions 0, 2, 2.
        for (std::size_t& s : start)
            at += std::exchange(s, at);
        for (const std::uint64_t v : values)
            sorted[start[(v >> shift) & 0xFFFF]++] = v;
        values.swap(sorted);
    }
}

} // namespace kavrin
