#pragma once

#include <cstddef>
#include <functional>

namespace kavrin {

// The threads a large scan of the table is shared out among: a few, so that
// a search or a check of a million strings answers at once; more would crowd
// the machine for little gain.
[[nodiscard]] unsigned ScanThreadCount();

// Below this many items, work is quicker done on one thread than shared out.
inline constexpr std::size_t PARALLEL_WORK_SIZE = 1 << 16;

// How many parts RunInParts cuts count items into: one below
// PARALLEL_WORK_SIZE, else one for each of threads.
[[nodiscard]] std::size_t PartCount(std::size_t count, unsigned threads);

// Runs run(part, first, end) on each part of the items 0 to count, in order
// of the parts, the last part on this thread and the others on threads of
// their own, all at the same time; returns once all are done. run gives
// false when it stopped before its end; then so does RunInParts.
bool RunInParts(std::size_t count, unsigned threads,
                const std::function<bool(std::size_t part, std::size_t first, std::size_t end)>& run);

} // namespace kavrin
