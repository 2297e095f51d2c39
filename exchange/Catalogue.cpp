#include "Catalogue.h"

#include <algorithm>
#include <cstring>

namespace kavrin::exchange {

namespace {

// A block's size, unless a text needs more: a translation's texts in a few
// dozen blocks, each given back whole.
constexpr std::size_t BLOCK_BYTES = std::size_t{1} << 20;

} // namespace

std::string_view CKeptBytes::Copy(std::string_view text)
{
    if (text.empty())
        return {};
    if (m_left < text.size()) {
        const std::size_t size = std::max(BLOCK_BYTES, text.size());
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_free = m_blocks.back().get();
        m_left = size;
    }
    char* const copy = m_free;
    std::memcpy(copy, text.data(), text.size());
    m_free += text.size();
    m_left -= text.size();
    return {copy, text.size()};
}

void CKeptBytes::Adopt(std::unique_ptr<char[]> block)
{
    m_blocks.reserve(m_blocks.size() + 1);
    m_blocks.push_back(std::move(block));
}

void CKeptBytes::Keep(std::unique_ptr<std::string> bytes)
{
    m_kept.reserve(m_kept.size() + 1);
    m_kept.push_back(std::move(bytes));
}

} // namespace kavrin::exchange
