#pragma once

#include "IndexIterator.h"
#include "LargeBuffer.h"
#include "TextArena.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace kavrin {

// One text of a batch: the position of the record it is for, and the text.
struct BatchText {
    std::size_t position = 0;
    std::string_view text;
};

// Texts for many records at once (Replace All, an import, and the undo step of
// either), each with the position of its record: the texts in one block, each
// followed by its NUL and laid out as the table keeps texts, so that the
// table can take the block as it is instead of copying every text. Two
// arrays and one block, however many texts: no allocation per text.
class CTextBatch {
public:
    CTextBatch() = default;
    // The texts given, copied (tables of texts in code).
    CTextBatch(std::initializer_list<BatchText> texts);
    CTextBatch(CTextBatch&& other) noexcept;
    CTextBatch& operator=(CTextBatch&& other) noexcept;
    CTextBatch(const CTextBatch& other);
    CTextBatch& operator=(const CTextBatch& other);

    // Room for count texts of bytes characters in all, before they are added.
    void Reserve(std::size_t count, std::size_t bytes);
    // Throws std::bad_alloc, and then holds what it held.
    void Add(std::size_t position, std::string_view text);
    // Room for a text of at most size bytes behind the last one, for a text
    // made in place (then added with AddWritten) instead of copied in; it
    // holds until the next call that adds or reserves. Throws
    // std::bad_alloc, and then holds what it held.
    [[nodiscard]] char* Room(std::size_t size);
    // The text of length bytes written at the last Room, for the record at
    // position.
    void AddWritten(std::size_t position, std::size_t length);

    [[nodiscard]] std::size_t size() const { return m_positions.size(); }
    [[nodiscard]] bool empty() const { return m_positions.empty(); }
    [[nodiscard]] std::size_t Position(std::size_t i) const { return m_positions[i]; }
    [[nodiscard]] std::span<const std::uint32_t> Positions() const { return m_positions; }
    [[nodiscard]] std::string_view Text(std::size_t i) const
    {
        return {m_texts.Data() + m_starts[i], m_lengths[i]};
    }
    [[nodiscard]] BatchText operator[](std::size_t i) const { return {Position(i), Text(i)}; }
    // The bytes of every text, their NULs included, as a table counts them.
    [[nodiscard]] std::size_t TextBytes() const { return m_textBytes; }

    using const_iterator = CIndexIterator<CTextBatch, BatchText>;
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }

    // The same positions and texts in the same order.
    friend bool operator==(const CTextBatch& a, const CTextBatch& b);

    // For the table: where the texts lie, and the block itself, handed over
    // (the batch keeps its positions and offsets, and no texts).
    [[nodiscard]] std::size_t Start(std::size_t i) const { return m_starts[i]; }
    [[nodiscard]] std::size_t Length(std::size_t i) const { return m_lengths[i]; }
    [[nodiscard]] const char* TextData() const { return m_texts.Data(); }
    [[nodiscard]] CLargeBuffer TakeTexts();
    // Texts that already stand in a block, each followed by its NUL: the
    // batch takes the block and keeps where each text begins.
    void AdoptTexts(CLargeBuffer texts);
    void AddStored(std::size_t position, std::size_t start, std::size_t length);

private:
    void Grow(std::size_t bytes);

    std::vector<std::uint32_t> m_positions; // a table's count is 32 bits wide
    std::vector<std::size_t> m_starts;      // where each text begins in m_texts
    std::vector<std::uint16_t> m_lengths;   // each text's characters (a record's are 16 bits)
    std::size_t m_textBytes = 0;
    CLargeBuffer m_texts;                   // Size(): the bytes used from the start
};

} // namespace kavrin
