#include "TextArena.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace kavrin {

namespace {
// Edits add a text at a time: a block takes many of them.
constexpr std::size_t editBlockSize = 64 * 1024;
} // namespace

CTextArena::CTextArena(CTextArena&& other) noexcept { *this = std::move(other); }

CTextArena& CTextArena::operator=(CTextArena&& other) noexcept
{
    if (this != &other) {
        m_blocks = std::exchange(other.m_blocks, {});
        m_fill = std::exchange(other.m_fill, nullptr);
        m_free = std::exchange(other.m_free, nullptr);
        m_end = std::exchange(other.m_end, nullptr);
    }
    return *this;
}

std::vector<CTextArena::Block>::iterator CTextArena::BlockOf(const char* p) noexcept
{
    auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), p, [](const char* q, const Block& block) {
        return std::less<const char*>()(q, block.buffer.Data());
    });
    if (after == m_blocks.begin())
        return m_blocks.end();
    const auto found = after - 1;
    const char* const begin = found->buffer.Data();
    return std::less<const char*>()(p, begin + found->buffer.Capacity()) ? found : m_blocks.end();
}

std::vector<CTextArena::Block>::const_iterator CTextArena::BlockOf(const char* p) const noexcept
{
    return const_cast<CTextArena*>(this)->BlockOf(p);
}

void CTextArena::Insert(Block block) noexcept
{
    // Room was reserved: the insertion moves blocks, never allocates.
    assert(m_blocks.size() < m_blocks.capacity());
    const auto at = std::upper_bound(m_blocks.begin(), m_blocks.end(), block.buffer.Data(),
                                     [](const char* q, const Block& b) { return std::less<const char*>()(q, b.buffer.Data()); });
    m_blocks.insert(at, std::move(block));
}

void CTextArena::ReserveBlocks(std::size_t more) { m_blocks.reserve(m_blocks.size() + more); }

void CTextArena::Reserve(std::size_t size)
{
    if (static_cast<std::size_t>(m_end - m_free) >= size)
        return;
    ReserveBlocks(1);
    CLargeBuffer buffer(std::max(size, editBlockSize) + TEXT_BLOCK_SLACK);
    char* const data = buffer.Data();
    const std::size_t room = buffer.Capacity() - TEXT_BLOCK_SLACK;
    Insert({std::move(buffer), 0, 0});
    // The block filled before stays until its texts go, as any other does.
    m_fill = data;
    m_free = data;
    m_end = data + room;
}

const char* CTextArena::Store(std::string_view text)
{
    Reserve(text.size() + 1);
    char* const stored = m_free;
    if (!text.empty()) // an empty view may have no data pointer
        std::memcpy(stored, text.data(), text.size());
    stored[text.size()] = '\0';
    m_free += text.size() + 1;
    Block& block = *BlockOf(m_fill);
    block.stored += text.size() + 1;
    block.live += text.size() + 1;
    block.buffer.SetSize(static_cast<std::size_t>(m_free - m_fill));
    return stored;
}

void CTextArena::Adopt(CLargeBuffer block, std::size_t liveBytes) noexcept
{
    assert(block.Capacity() - block.Size() >= TEXT_BLOCK_SLACK);
    Insert({std::move(block), liveBytes, liveBytes});
}

std::size_t CTextArena::Release(const char* text, std::size_t length) noexcept
{
    const auto block = BlockOf(text);
    if (block == m_blocks.end())
        return 0;
    assert(block->live >= length);
    block->live -= length;
    if (block->live > 0 || block->buffer.Data() == m_fill)
        return 0;
    const std::size_t stored = block->stored;
    m_blocks.erase(block);
    return stored;
}

CLargeBuffer CTextArena::TakeBlockHolding(const char* text, std::size_t liveBytes, std::size_t& deadBytes) noexcept
{
    const auto block = BlockOf(text);
    if (block == m_blocks.end() || block->live != liveBytes || block->buffer.Data() == m_fill)
        return {};
    deadBytes = block->stored - block->live;
    CLargeBuffer taken = std::move(block->buffer);
    m_blocks.erase(block);
    return taken;
}

namespace {

// The order a block's texts lie in, seen from the records in table order.
struct BlockOrder {
    const char* last = nullptr;
    bool ascending = true;
    bool descending = true;
    char* cursor = nullptr; // where the next text slides to
};

// The pages wholly inside [from, to) go back to the system; reading them
// later gives zeros.
void ReturnPages(char* from, char* to) noexcept
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) / page * page;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

} // namespace

std::size_t CTextArena::Compact(std::vector<StringRecord>& records) noexcept
{
    return CompactTakingOut(records, {}, {}).value_or(0);
}

std::optional<std::size_t> CTextArena::CompactTakingOut(std::vector<StringRecord>& records,
                                                        std::span<const std::uint32_t> positions,
                                                        const std::function<void(std::size_t position)>& take) noexcept
{
    constexpr std::size_t NONE = SIZE_MAX;
    std::vector<std::size_t> blockOf;
    std::vector<BlockOrder> order;
    std::vector<bool> taking; // blocks that texts are taken out of
    try {
        blockOf.resize(records.size());
        order.resize(m_blocks.size());
        taking.resize(m_blocks.size());
    } catch (...) {
        return positions.empty() ? std::optional<std::size_t>(0) : std::nullopt;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto block = BlockOf(records[i].pszText);
        blockOf[i] = block == m_blocks.end() ? NONE : static_cast<std::size_t>(block - m_blocks.begin());
        if (blockOf[i] == NONE)
            continue;
        BlockOrder& seen = order[blockOf[i]];
        if (seen.last) {
            seen.ascending = seen.ascending && records[i].pszText > seen.last;
            seen.descending = seen.descending && records[i].pszText < seen.last;
        }
        seen.last = records[i].pszText;
    }
    for (const std::uint32_t position : positions) {
        const std::size_t b = blockOf[position];
        if (b == NONE || !order[b].ascending)
            return std::nullopt;
        taking[b] = true;
    }
    // From here on nothing fails.
    std::vector<bool> copy(m_blocks.size(), false);
    std::vector<char*> returned(m_blocks.size(), nullptr); // the pages before it went back
    std::size_t given = 0;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        Block& block = m_blocks[b];
        copy[b] = block.stored > block.live && !order[b].ascending && !order[b].descending;
        order[b].cursor = block.buffer.Data();
        returned[b] = block.buffer.Data();
    }
    const auto moving = [&](std::size_t b) { return !copy[b] && (taking[b] || m_blocks[b].stored > m_blocks[b].live); };
    // Sliding each text to the cursor of its block moves it only to lower
    // addresses, over bytes already passed: in address order, that is
    // table order for an ascending block and its reverse for a descending one.
    const auto slide = [&](std::size_t i) {
        StringRecord& record = records[i];
        std::memmove(order[blockOf[i]].cursor, record.pszText, record.nLength);
        record.pszText = order[blockOf[i]].cursor;
        order[blockOf[i]].cursor += record.nLength;
    };
    // Between a block's cursor and the end of the text just passed lie only
    // bytes no text needs: their pages go back a megabyte at a time.
    const auto returnPassed = [&](std::size_t b, const char* passed) {
        char* const from = std::max(order[b].cursor, returned[b]);
        if (passed - from >= (1 << 20)) {
            ReturnPages(from, const_cast<char*>(passed));
            returned[b] = const_cast<char*>(passed);
        }
    };
    std::size_t next = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t b = blockOf[i];
        if (b == NONE || !order[b].ascending || !moving(b))
            continue;
        const char* const passed = records[i].pszText + records[i].nLength;
        if (next < positions.size() && positions[next] == i) {
            take(i);
            m_blocks[b].stored -= records[i].nLength;
            m_blocks[b].live -= records[i].nLength;
            ++next;
        } else {
            slide(i);
        }
        if (taking[b])
            returnPassed(b, passed);
    }
    for (std::size_t i = records.size(); i-- > 0;)
        if (blockOf[i] != NONE && !order[blockOf[i]].ascending && order[blockOf[i]].descending && moving(blockOf[i]))
            slide(i);
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        Block& block = m_blocks[b];
        if (!moving(b))
            continue;
        given += block.stored - block.live;
        block.stored = block.live;
        char* const data = block.buffer.Data();
        const auto used = static_cast<std::size_t>(order[b].cursor - data);
        block.buffer.SetSize(used);
        if (data == m_fill)
            m_free = order[b].cursor;
        else
            ReturnPages(data + used + TEXT_BLOCK_SLACK, data + block.buffer.Capacity());
    }
    try {
        given += CopyOut(records, blockOf, copy);
    } catch (...) {
        // Those blocks keep their dead bytes until there is memory to spare.
    }
    // A block whose texts were all taken out goes, as one whose texts were
    // all released does.
    if (!positions.empty())
        std::erase_if(m_blocks, [this](const Block& block) { return block.live == 0 && block.buffer.Data() != m_fill; });
    return given;
}

std::size_t CTextArena::CopyOut(std::vector<StringRecord>& records, const std::vector<std::size_t>& blockOf,
                                const std::vector<bool>& copy)
{
    std::size_t bytes = 0;
    std::size_t given = 0;
    for (std::size_t b = 0; b < m_blocks.size(); ++b)
        if (copy[b]) {
            bytes += m_blocks[b].live;
            given += m_blocks[b].stored - m_blocks[b].live;
        }
    if (bytes == 0)
        return 0;
    // Everything that allocates first: the records are repointed only once
    // nothing can fail.
    CLargeBuffer moved(bytes + TEXT_BLOCK_SLACK);
    std::vector<Block> kept;
    kept.reserve(m_blocks.size() + 1);
    char* cursor = moved.Data();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (blockOf[i] == SIZE_MAX || !copy[blockOf[i]])
            continue;
        std::memcpy(cursor, records[i].pszText, records[i].nLength);
        records[i].pszText = cursor;
        cursor += records[i].nLength;
    }
    moved.SetSize(static_cast<std::size_t>(cursor - moved.Data()));
    // The blocks copied from go; so does the one Store fills, if it was one.
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        if (!copy[b])
            kept.push_back(std::move(m_blocks[b]));
        else if (m_blocks[b].buffer.Data() == m_fill)
            m_fill = m_free = m_end = nullptr;
    }
    m_blocks = std::move(kept);
    Adopt(std::move(moved), bytes);
    return given;
}

bool CTextArena::SameBlock(const char* text, const char* other) const noexcept
{
    const auto block = BlockOf(text);
    return block != m_blocks.end() && block == BlockOf(other);
}

} // namespace kavrin
