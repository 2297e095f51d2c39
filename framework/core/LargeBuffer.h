#pragma once

#include <cstddef>
#include <memory>

namespace kavrin {

// Large blocks come aligned to a large page, so that all of them can be
// mapped with large pages; both kinds come from operator new.
struct LargeBufferFree {
    bool aligned = false;
    void operator()(char* p) const noexcept;
};

// One block of memory for a whole file or for many texts at once, not
// cleared: every byte is written before it is read. A block of a few
// megabytes and more asks the kernel for large pages, so that it is mapped
// with a few hundred faults instead of ten thousand.
class CLargeBuffer {
public:
    CLargeBuffer() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit CLargeBuffer(std::size_t capacity);

    [[nodiscard]] char* Data() const { return m_data.get(); }
    // The bytes in use, from the start; at most Capacity().
    [[nodiscard]] std::size_t Size() const { return m_size; }
    [[nodiscard]] std::size_t Capacity() const { return m_capacity; }
    void SetSize(std::size_t size);

private:
    std::unique_ptr<char[], LargeBufferFree> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Asks for large pages for the whole large pages inside [data, data + size):
// for memory that came from elsewhere (a vector's storage). Only advice; a
// kernel without them ignores it.
void AdviseLargePages(void* data, std::size_t size) noexcept;

} // namespace kavrin
