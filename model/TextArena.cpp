#include "TextArena.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace kavrin {

namespace {
// Edits add a text at a time: a block takes many of them.
constexpr std::size_t editBlockSize = 64 * 1024;
} // namespace

void CTextArena::Reserve(std::size_t size)
{
    if (static_cast<std::size_t>(m_end - m_free) >= size)
        return;
    m_blocks.reserve(m_blocks.size() + 1);
    CLargeBuffer& block = m_blocks.emplace_back(std::max(size, editBlockSize) + TEXT_BLOCK_SLACK);
    m_free = block.Data();
    m_end = m_free + block.Capacity() - TEXT_BLOCK_SLACK;
}

const char* CTextArena::Store(std::string_view text)
{
    Reserve(text.size() + 1);
    char* const stored = m_free;
    if (!text.empty()) // an empty view may have no data pointer
        std::memcpy(stored, text.data(), text.size());
    stored[text.size()] = '\0';
    m_free += text.size() + 1;
    return stored;
}

void CTextArena::Adopt(CLargeBuffer block)
{
    assert(block.Capacity() - block.Size() >= TEXT_BLOCK_SLACK);
    m_blocks.reserve(m_blocks.size() + 1);
    // Placed before the block that Store fills, which stays the last one.
    m_blocks.insert(m_blocks.end() - (m_free ? 1 : 0), std::move(block));
}

} // namespace kavrin
