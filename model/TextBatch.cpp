/*
 * Gathers texts back to back in one growing block, while three parallel arrays hold each text's
 * record position, start and length. A text is either copied in (Add) or written in place (Room,
 * then AddWritten), and both ways end in AddStored, which alone appends to the arrays. A block
 * filled elsewhere comes in whole through AdoptTexts and is then described text by text with
 * AddStored. TakeTexts hands the block out and leaves the arrays.
 */
#include "TextBatch.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace kavrin {

CTextBatch::CTextBatch(const CTextBatch& other)
{
    Reserve(other.size(), other.TextBytes());
    for (const BatchText text : other)
        Add(text.position, text.text);
}

CTextBatch::CTextBatch(std::initializer_list<BatchText> texts)
{
    for (const BatchText text : texts)
        Add(text.position, text.text);
}

CTextBatch::CTextBatch(CTextBatch&& other) noexcept { *this = std::move(other); }

CTextBatch& CTextBatch::operator=(CTextBatch&& other) noexcept
{
    if (this != &other) {
        m_positions = std::exchange(other.m_positions, {});
        m_starts = std::exchange(other.m_starts, {});
        m_lengths = std::exchange(other.m_lengths, {});
        m_textBytes = std::exchange(other.m_textBytes, 0);
        m_texts = std::exchange(other.m_texts, {});
    }
    return *this;
}

// The copy is complete before this batch changes, so running out of memory on the way leaves it as
// it was.
CTextBatch& CTextBatch::operator=(const CTextBatch& other)
{
    if (this != &other)
        *this = CTextBatch(other);
    return *this;
}

// count is the total the arrays are to hold, while bytes come on top of what the block already
// uses.
void CTextBatch::Reserve(std::size_t count, std::size_t bytes)
{
    m_positions.reserve(count);
    m_starts.reserve(count);
    m_lengths.reserve(count);
    if (m_texts.Capacity() < m_texts.Size() + bytes + TEXT_BLOCK_SLACK)
        Grow(m_texts.Size() + bytes + TEXT_BLOCK_SLACK);
}

void CTextBatch::Grow(std::size_t bytes)
{
    // Starts are offsets, not pointers, so they still hold after the texts move here; a pointer
    // from Room or a view from Text does not.
    CLargeBuffer grown(bytes);
    if (m_texts.Size() > 0)
        std::memcpy(grown.Data(), m_texts.Data(), m_texts.Size());
    grown.SetSize(m_texts.Size());
    m_texts = std::move(grown);
}

void CTextBatch::Add(std::size_t position, std::string_view text)
{
    char* const room = Room(text.size());
    if (!text.empty()) // an empty view may have no data pointer
        std::memcpy(room, text.data(), text.size());
    AddWritten(position, text.size());
}

char* CTextBatch::Room(std::size_t size)
{
    assert(size < UINT16_MAX);
    // With 50 of 100 bytes used, a text of 5 needs 50 + 5 + 1 + 64 = 120, so the block grows to
    // 200: doubling keeps the number of copies low.
    const std::size_t need = m_texts.Size() + size + 1 + TEXT_BLOCK_SLACK;
    if (m_texts.Capacity() < need)
        Grow(std::max(need, m_texts.Capacity() * 2));
    // Each array has its place before anything is added, so that running
    // out of memory leaves the batch as it was.
    if (m_positions.size() == m_positions.capacity() || m_starts.size() == m_starts.capacity()
        || m_lengths.size() == m_lengths.capacity())
        Reserve(std::max<std::size_t>(16, m_positions.size() * 2), 0);
    return m_texts.Data() + m_texts.Size();
}

void CTextBatch::AddWritten(std::size_t position, std::size_t length)
{
    // Room must have come first, for at least length bytes: it made the places that the NUL here
    // and the three appends in AddStored use.
    const std::size_t start = m_texts.Size();
    m_texts.Data()[start + length] = '\0';
    m_texts.SetSize(start + length + 1);
    AddStored(position, start, length);
}

void CTextBatch::AdoptTexts(CLargeBuffer texts)
{
    assert(empty());
    m_texts = std::move(texts);
}

void CTextBatch::AddStored(std::size_t position, std::size_t start, std::size_t length)
{
    assert(start + length < m_texts.Capacity() && m_texts.Data()[start + length] == '\0');
    m_positions.push_back(static_cast<std::uint32_t>(position));
    m_starts.push_back(start);
    m_lengths.push_back(static_cast<std::uint16_t>(length));
    m_textBytes += length + 1;
}

CLargeBuffer CTextBatch::TakeTexts()
{
    m_textBytes = 0;
    return std::exchange(m_texts, {});
}

bool operator==(const CTextBatch& a, const CTextBatch& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](BatchText x, BatchText y) {
               return x.position == y.position && x.text == y.text;
           });
}

} // namespace kavrin
