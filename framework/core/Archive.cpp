#include "Archive.h"

#include <algorithm>
#include <cassert>

namespace kavrin {

namespace {
constexpr std::size_t bufferSize = 256 * 1024;
// A save writes the file in few large writes.
constexpr std::size_t storeBufferSize = 1024 * 1024;
constexpr std::size_t smallestBuffer = 64;

// A small file needs no more buffer than its own size: many small reads stay cheap.
std::size_t BufferSizeFor(const CFile& file, CArchive::Mode mode)
{
    const std::uintmax_t size = file.Size();
    if (mode == CArchive::Mode::store)
        return storeBufferSize;
    if (size == 0 || size >= bufferSize)
        return bufferSize;
    return std::max(static_cast<std::size_t>(size) + 1, smallestBuffer);
}
} // namespace

CArchive::CArchive(CFile& file, Mode mode)
    : m_file(file), m_mode(mode), m_capacity(BufferSizeFor(file, mode))
{
    m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
    m_cur = m_buffer.get();
    m_end = m_mode == Mode::store ? m_buffer.get() + m_capacity : m_buffer.get();
}

std::uint64_t CArchive::Remaining() const
{
    const std::uint64_t size = m_file.Size();
    const std::uint64_t position = Position();
    return size > position ? size - position : 0;
}

void CArchive::SetItem(std::string_view kind, std::uint64_t number)
{
    if (m_itemKind != kind)
        m_itemKind.assign(kind);
    m_itemNumber = number;
}

void CArchive::WriteBytes(const char* data, std::size_t size)
{
    while (size > 0) {
        if (m_cur == m_end)
            Flush();
        const std::size_t n = std::min(size, static_cast<std::size_t>(m_end - m_cur));
        std::memcpy(m_cur, data, n);
        m_cur += n;
        data += n;
        size -= n;
    }
}

void CArchive::Flush()
{
    const auto used = static_cast<std::size_t>(m_cur - m_buffer.get());
    if (used > 0)
        m_file.Write(m_buffer.get(), used);
    m_base += used;
    m_cur = m_buffer.get();
}

CArchive& CArchive::operator>>(char& value)
{
    if (m_cur == m_end)
        FillBuffer(1);
    value = *m_cur++;
    return *this;
}

bool CArchive::ReadMore()
{
    // Keep the unread tail at the front of the buffer and read behind it.
    const auto left = static_cast<std::size_t>(m_end - m_cur);
    const auto consumed = static_cast<std::size_t>(m_cur - m_buffer.get());
    std::memmove(m_buffer.get(), m_cur, left);
    m_base += consumed;
    m_cur = m_buffer.get();
    m_end = m_cur + left;
    if (left == m_capacity)
        GrowBuffer(); // a buffer sized for a small file that has grown since

    const std::size_t n = m_file.Read(m_end, m_capacity - left);
    m_end += n;
    return n > 0;
}

void CArchive::GrowBuffer()
{
    const auto left = static_cast<std::size_t>(m_end - m_cur);
    m_capacity = std::max(bufferSize, 2 * m_capacity);
    auto bigger = std::make_unique_for_overwrite<char[]>(m_capacity);
    std::memcpy(bigger.get(), m_cur, left);
    m_buffer = std::move(bigger);
    m_cur = m_buffer.get();
    m_end = m_cur + left;
}

void CArchive::FillBuffer(std::size_t needed)
{
    while (static_cast<std::size_t>(m_end - m_cur) < needed)
        if (!ReadMore())
            FailEndOfFile();
}

std::optional<std::string_view> CArchive::ReadUntil(char stop, std::size_t limit)
{
    // The bytes gather in the buffer, which always has room for limit + 1 of
    // them: a text never needs a second buffer.
    assert(limit < bufferSize);
    std::size_t searched = 0; // bytes from m_cur on that hold no stop byte
    for (;;) {
        const auto available = static_cast<std::size_t>(m_end - m_cur);
        const auto* found = static_cast<const char*>(std::memchr(m_cur + searched, stop, available - searched));
        const std::size_t length = found ? static_cast<std::size_t>(found - m_cur) : available;
        if (length > limit) {
            // Leave the position where the limit was passed, for the message.
            m_cur += limit + 1;
            return std::nullopt;
        }
        if (found) {
            const std::string_view bytes(m_cur, length);
            m_cur += length + 1;
            return bytes;
        }
        searched = available; // the unread bytes stay in front of what is read next
        if (!ReadMore())
            FailEndOfFile();
    }
}

CLargeBuffer CArchive::ReadRest(std::size_t spare)
{
    const auto left = static_cast<std::size_t>(m_end - m_cur);
    const std::uint64_t readSoFar = m_base + static_cast<std::uint64_t>(m_end - m_buffer.get());
    const std::uint64_t size = m_file.Size();
    // Where the size is not known (standard input), the buffer grows as the bytes come.
    std::size_t capacity = left + static_cast<std::size_t>(size > readSoFar ? size - readSoFar : 0);
    if (size == 0)
        capacity = std::max<std::size_t>(capacity, bufferSize);
    CLargeBuffer rest(capacity + spare);
    if (left > 0)
        std::memcpy(rest.Data(), m_cur, left);
    std::size_t used = left;
    for (;;) {
        if (used + spare == rest.Capacity()) {
            // At the size the file had: one more read tells whether it grew.
            char probe[4096];
            const std::size_t n = m_file.Read(probe, sizeof probe);
            if (n == 0)
                break;
            CLargeBuffer bigger(std::max(2 * rest.Capacity(), used + n + spare));
            std::memcpy(bigger.Data(), rest.Data(), used);
            std::memcpy(bigger.Data() + used, probe, n);
            used += n;
            rest = std::move(bigger);
            continue;
        }
        const std::size_t n = m_file.Read(rest.Data() + used, rest.Capacity() - spare - used);
        if (n == 0)
            break;
        used += n;
    }
    rest.SetSize(used);
    m_base = Position() + used;
    m_cur = m_end = m_buffer.get();
    return rest;
}

void CArchive::Fail(const std::string& what) const { FailAt(Position(), what); }

void CArchive::FailAt(std::uint64_t offset, const std::string& what) const
{
    std::string message = "Cannot read " + DisplayName(m_file.Path()) + ": ";
    if (!m_itemKind.empty())
        message += m_itemKind + " " + std::to_string(m_itemNumber) + " ";
    message += what + " (byte offset " + std::to_string(offset) + ").";
    throw CArchiveException(message);
}

void CArchive::FailEndOfFile() const
{
    FailEndOfFileAt(m_base + static_cast<std::uint64_t>(m_end - m_buffer.get()));
}

void CArchive::FailEndOfFileAt(std::uint64_t fileSize) const
{
    std::string message = "Cannot read " + DisplayName(m_file.Path()) + ": the file ends";
    if (!m_itemKind.empty())
        message += " inside " + m_itemKind + " " + std::to_string(m_itemNumber) + ",";
    message += " at byte offset " + std::to_string(fileSize) + ". It is damaged or not a string file.";
    throw CArchiveException(message);
}

void CArchive::Close()
{
    if (IsStoring()) {
        Flush();
        m_file.Commit();
    }
}

} // namespace kavrin
