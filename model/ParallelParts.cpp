/*
 * Cuts a range of items into consecutive parts, runs a callback on them at the same time and
 * reports whether all of them reached their end.
 */
#include "ParallelParts.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kavrin {

// hardware_concurrency may give 0 when the count is not known; the clamp makes that 1.
unsigned ScanThreadCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

std::size_t PartCount(std::size_t count, unsigned threads)
{
    return count < PARALLEL_WORK_SIZE ? 1 : std::max(1u, threads);
}

bool RunInParts(std::size_t count, unsigned threads,
                const std::function<bool(std::size_t part, std::size_t first, std::size_t end)>& run)
{
    const std::size_t parts = PartCount(count, threads);
    // Not vector<bool>: its flags share bytes, and threads setting neighbouring ones would race.
    std::vector<char> done(parts, 0);
    {
        // Leaving this scope joins the workers, so done is complete before it is read.
        std::vector<std::jthread> workers;
        for (std::size_t part = 0; part < parts; ++part) {
            // Each part ends where the next starts: 10 items in 3 parts give 0-3, 3-6 and 6-10.
            const std::size_t first = count * part / parts;
            const std::size_t end = count * (part + 1) / parts;
            auto work = [&, part, first, end] { done[part] = run(part, first, end) ? 1 : 0; };
            if (part + 1 < parts)
                workers.emplace_back(work);
            else
                work();
        }
    }
    return std::find(done.begin(), done.end(), 0) == done.end();
}

} // namespace kavrin
