#pragma once

#include "LargeBuffer.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kavrin {

// Every block of texts has this many bytes behind its last text that may be
// read (never used), so that a short text can be read in four steps of
// sixteen bytes whatever its length, without a byte-wise tail.
inline constexpr std::size_t TEXT_BLOCK_SLACK = 64;

// Texts in a few large blocks, each text followed by its NUL. Texts are only
// ever added; a block is freed only with the whole arena, so a pointer into
// one holds until then.
class CTextArena {
public:
    CTextArena() = default;
    CTextArena(CTextArena&&) noexcept = default;
    CTextArena& operator=(CTextArena&&) noexcept = default;
    CTextArena(const CTextArena&) = delete;
    CTextArena& operator=(const CTextArena&) = delete;

    // A copy of text with a NUL behind it. Throws std::bad_alloc, and then
    // holds what it held.
    const char* Store(std::string_view text);
    // Keeps a block whose bytes were filled elsewhere (a file's texts); it
    // has TEXT_BLOCK_SLACK bytes to spare behind its Size().
    void Adopt(CLargeBuffer block);
    // Room for at least size bytes of texts in one block, before Store is
    // called for them.
    void Reserve(std::size_t size);

private:
    std::vector<CLargeBuffer> m_blocks;
    char* m_free = nullptr; // the unused rest of the last block that Store fills
    char* m_end = nullptr;
};

} // namespace kavrin
