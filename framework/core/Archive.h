#pragma once

#include "File.h"
#include "LargeBuffer.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

// Raised by a loading archive when the file ends before a value is complete,
// or by Serialize (through CArchive::Fail) when the bytes cannot be a table.
// The message is a sentence that names the file, the item and the byte offset.
class CArchiveException {
public:
    explicit CArchiveException(std::string message) : m_message(std::move(message)) {}
    [[nodiscard]] const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

// A buffered little-endian archive over one file, either storing or loading.
// Whoever reads or writes through it names the item at hand (SetItem), so that
// an error says where in the file it happened.
class CArchive {
public:
    enum class Mode { store, load };

    CArchive(CFile& file, Mode mode);
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    [[nodiscard]] bool IsStoring() const { return m_mode == Mode::store; }
    [[nodiscard]] bool IsLoading() const { return m_mode == Mode::load; }
    [[nodiscard]] CFile& GetFile() const { return m_file; }

    // Number of bytes read or written so far: the offset of the next byte.
    [[nodiscard]] std::uint64_t Position() const { return m_base + static_cast<std::uint64_t>(m_cur - m_buffer.get()); }
    // Bytes of the file that have not been read yet, when the file's size is known.
    [[nodiscard]] std::uint64_t Remaining() const;

    // Names the item being read or written, for error messages ("string 12").
    void SetItem(std::string_view kind, std::uint64_t number);
    // The next item of the same kind: cheap enough for every string of a table.
    void SetItemNumber(std::uint64_t number) { m_itemNumber = number; }
    void ClearItem() { m_itemKind.clear(); }

    // Storing.
    CArchive& operator<<(std::uint32_t value) { return PutLittleEndian(value); }
    CArchive& operator<<(std::uint16_t value) { return PutLittleEndian(value); }
    CArchive& operator<<(char value) { return PutLittleEndian(static_cast<std::uint8_t>(value)); }
    void WriteBytes(const char* data, std::size_t size);
    // Room for size bytes at the current position, to be filled in place and
    // then taken with Advance: a writer of many small items needs no call per
    // byte. size stays below the buffer's size (1 MiB when storing).
    [[nodiscard]] char* Room(std::size_t size)
    {
        if (static_cast<std::size_t>(m_end - m_cur) < size)
            Flush();
        return m_cur;
    }
    void Advance(std::size_t size) { m_cur += size; }
    // Writes out what the buffer holds.
    void Flush();

    // Loading. Each throws CArchiveException when the file ends first.
    CArchive& operator>>(std::uint32_t& value) { return GetLittleEndian(value); }
    CArchive& operator>>(std::uint16_t& value) { return GetLittleEndian(value); }
    CArchive& operator>>(char& value);
    // Reads the bytes up to, not including, the next `stop` byte and consumes
    // the stop byte. The view points into the archive's buffer and holds
    // until the next read. None when more than limit bytes come first; limit
    // stays below the buffer's size (256 KiB).
    std::optional<std::string_view> ReadUntil(char stop, std::size_t limit);

    // The rest of the file in one buffer: what the archive's buffer still
    // holds, then the file read at its known size with as few reads as the
    // kernel allows. A file that grew since it was opened is read to its new
    // end; one that shrank gives what it still holds. The buffer has at least
    // spare bytes to spare behind them.
    CLargeBuffer ReadRest(std::size_t spare = 0);

    // Ends the load with a message about the item at hand.
    [[noreturn]] void Fail(const std::string& what) const;
    // The same, for a reader that works on ReadRest's bytes and knows the
    // offset itself.
    [[noreturn]] void FailAt(std::uint64_t offset, const std::string& what) const;
    // The file ends inside the item at hand; fileSize is where it ends.
    [[noreturn]] void FailEndOfFileAt(std::uint64_t fileSize) const;

    // Writes out the rest of the buffer and commits the file (storing).
    void Close();

private:
    template <typename T> CArchive& PutLittleEndian(T value)
    {
        if (static_cast<std::size_t>(m_end - m_cur) < sizeof(T))
            Flush();
        for (std::size_t i = 0; i < sizeof(T); ++i)
            *m_cur++ = static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    template <typename T> CArchive& GetLittleEndian(T& value)
    {
        if (static_cast<std::size_t>(m_end - m_cur) < sizeof(T))
            FillBuffer(sizeof(T));
        T result = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            result = static_cast<T>(result | (static_cast<T>(static_cast<std::uint8_t>(*m_cur++)) << (8 * i)));
        value = result;
        return *this;
    }
    // Makes at least `needed` unread bytes available, or throws at the end of the file.
    void FillBuffer(std::size_t needed);
    // Reads more of the file behind what is left; false at the end of the file.
    bool ReadMore();
    void GrowBuffer();
    [[noreturn]] void FailEndOfFile() const;

    CFile& m_file;
    Mode m_mode;
    // Not zeroed: every byte is written before it is read.
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    char* m_cur = nullptr;
    char* m_end = nullptr; // loading: end of valid data; storing: end of the buffer
    std::uint64_t m_base = 0; // file offset of m_buffer[0]
    std::string m_itemKind;
    std::uint64_t m_itemNumber = 0;
};

} // namespace kavrin
