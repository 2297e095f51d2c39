/*
 * Allocates one uncleared block, plainly when small and in whole large pages from the threshold
 * up, and returns it through the matching delete. The kernel is advised about large blocks before
 * their first use.
 */
#include "LargeBuffer.h"

#include <cassert>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace kavrin {

namespace {
constexpr std::size_t largePage = std::size_t{2} << 20;
// Below this, the last large page would be mostly padding.
constexpr std::size_t largePageThreshold = 4 * largePage;

std::size_t RoundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }
} // namespace

CLargeBuffer::CLargeBuffer(std::size_t capacity) : m_capacity(capacity)
{
    if (capacity == 0)
        return;
    if (capacity < largePageThreshold) {
        m_data.reset(static_cast<char*>(::operator new(capacity)));
        return;
    }
    // A request for 9 MiB becomes 10 MiB, and Capacity() then reports the rounded figure.
    const std::size_t rounded = RoundUp(capacity, largePage);
    m_data = std::unique_ptr<char[], LargeBufferFree>(static_cast<char*>(::operator new(rounded, std::align_val_t{largePage})),
                                           LargeBufferFree{true});
    m_capacity = rounded;
    AdviseLargePages(m_data.get(), rounded);
}

void LargeBufferFree::operator()(char* p) const noexcept
{
    // Memory from the aligned operator new must go back through the aligned delete; mixing the two
    // is undefined behaviour.
    if (aligned)
        ::operator delete(p, std::align_val_t{largePage});
    else
        ::operator delete(p);
}

void CLargeBuffer::SetSize(std::size_t size)
{
    assert(size <= m_capacity);
    m_size = size;
}

void AdviseLargePages(void* data, std::size_t size) noexcept
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds inwards: 6 MiB starting at address 3 MiB gives 4 to 8 MiB, so memory outside the
    // range is not advised.
    const std::uintptr_t first = RoundUp(begin, largePage);
    const std::uintptr_t last = (begin + size) / largePage * largePage;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace kavrin
