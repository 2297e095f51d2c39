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
    char* p = nullptr;
    if (capacity >= largePageThreshold) {
        const std::size_t rounded = RoundUp(capacity, largePage);
        p = static_cast<char*>(std::aligned_alloc(largePage, rounded));
        if (p) {
            m_capacity = rounded;
            AdviseLargePages(p, rounded);
        }
    } else {
        p = static_cast<char*>(std::malloc(capacity));
    }
    if (!p)
        throw std::bad_alloc();
    m_data.reset(p);
}

void CLargeBuffer::SetSize(std::size_t size)
{
    assert(size <= m_capacity);
    m_size = size;
}

void AdviseLargePages(void* data, std::size_t size) noexcept
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = RoundUp(begin, largePage);
    const std::uintptr_t last = (begin + size) / largePage * largePage;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace kavrin
