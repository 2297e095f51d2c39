#pragma once

#include "LargeBuffer.h"
#include "StringRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavrin {

// Every block of texts has this many bytes behind its last text that may be
// read (never used), so that a short text can be read in four steps of
// sixteen bytes whatever its length, without a byte-wise tail.
inline constexpr std::size_t TEXT_BLOCK_SLACK = 64;

// Texts in a few large blocks, each text followed by its NUL. Each block
// counts the bytes of the texts in it that are still in use: a block whose
// texts are all released is freed at once, and a block can be handed out
// whole, so that a pointer into a block holds until its last text is
// released, the block handed out, or the arena freed.
class CTextArena {
public:
    CTextArena() = default;
    CTextArena(CTextArena&& other) noexcept;
    CTextArena& operator=(CTextArena&& other) noexcept;
    CTextArena(const CTextArena&) = delete;
    CTextArena& operator=(const CTextArena&) = delete;

    // A copy of text with a NUL behind it, in use. Throws std::bad_alloc, and
    // then holds what it held.
    const char* Store(std::string_view text);
    // Keeps a block whose bytes were filled elsewhere (a file's texts, a batch
    // of texts), holding liveBytes bytes of texts in use; it has
    // TEXT_BLOCK_SLACK bytes to spare behind its Size(). Cannot fail after
    // ReserveBlocks(1).
    void Adopt(CLargeBuffer block, std::size_t liveBytes) noexcept;
    // Room for one more block in the list of blocks, so that Adopt cannot fail.
    void ReserveBlocks(std::size_t more);
    // Room for at least size bytes of texts in one block, before Store is
    // called for them.
    void Reserve(std::size_t size);

    // The text of length bytes (its NUL included) at text is no longer in
    // use. Gives the bytes of texts its block held, when that frees the
    // block (they are given back), else 0. A text in no block (a record's
    // empty default) is passed over.
    std::size_t Release(const char* text, std::size_t length) noexcept;

    // The block that holds text, when liveBytes are all it holds in use and
    // Store does not fill it: taken out of the arena and given whole, with
    // the bytes of the texts it had stored that were no longer in use in
    // deadBytes. Otherwise an empty block, and the arena stays as it was.
    [[nodiscard]] CLargeBuffer TakeBlockHolding(const char* text, std::size_t liveBytes,
                                                std::size_t& deadBytes) noexcept;
    // Gives back the bytes of texts no longer in use: the live texts of each
    // block slid to its start in the order they lie in (a block whose texts
    // the records do not hold in that order or its reverse has its live
    // texts copied into a block of their own instead), and the pages behind
    // them returned to the system. The records follow their texts. Gives the
    // dead bytes given back; where memory for a copy cannot be had, those
    // blocks stay as they were.
    std::size_t Compact(std::vector<StringRecord>& records) noexcept;
    // The same pass, which on the way takes the texts of the records at
    // positions (ascending) out of their blocks: each is handed to take
    // (which must not throw) before its bytes are reused, and is no longer
    // in the arena; its record still points where it stood, for the caller
    // to point elsewhere at once. The pages the pass has left behind go back
    // as it goes, so that the texts taken out, copied elsewhere by take, need
    // no more memory than they held here. Only where every text to take lies
    // in a block whose texts the records hold in ascending order; otherwise
    // nothing changes and it gives none.
    std::optional<std::size_t> CompactTakingOut(std::vector<StringRecord>& records,
                                                std::span<const std::uint32_t> positions,
                                                const std::function<void(std::size_t position)>& take) noexcept;
    // Whether text lies in the same block as other.
    [[nodiscard]] bool SameBlock(const char* text, const char* other) const noexcept;

private:
    struct Block {
        CLargeBuffer buffer;
        std::size_t stored = 0; // bytes of texts put in it
        std::size_t live = 0;   // of them, still in use
    };
    // The block that holds p, or m_blocks.end().
    [[nodiscard]] std::vector<Block>::iterator BlockOf(const char* p) noexcept;
    [[nodiscard]] std::vector<Block>::const_iterator BlockOf(const char* p) const noexcept;
    // The live texts of the blocks marked to copy, into one new block.
    std::size_t CopyOut(std::vector<StringRecord>& records, const std::vector<std::size_t>& blockOf,
                        const std::vector<bool>& copy);
    void Insert(Block block) noexcept;

    std::vector<Block> m_blocks; // by address
    char* m_fill = nullptr;      // the block that Store fills, and its unused rest
    char* m_free = nullptr;
    char* m_end = nullptr;
};

} // namespace kavrin
