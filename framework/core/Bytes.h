#pragma once

#include "File.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kavrin {

// Little-endian numbers and counted byte strings, written into and read back
// from a record of a file the program keeps for itself (the recovery
// journal). The reader never reads past its bytes: a short or damaged record
// makes it fail, and it stays failed.
class CByteWriter {
public:
    explicit CByteWriter(std::string& out) : m_out(out) {}
    // A writer that hands what it holds on to file whenever it passes chunk
    // bytes, so that a record of any size takes a chunk of memory, never the
    // whole record; End hands on the rest. The file's errors are its
    // CFileException.
    CByteWriter(std::string& buffer, CFile& file, std::size_t chunk) : m_out(buffer), m_file(&file), m_chunk(chunk)
    {
        m_out.reserve(chunk + chunk / 8);
    }
    void End() { Spill(); }

    void U8(std::uint8_t value)
    {
        m_out.push_back(static_cast<char>(value));
        SpillIfFull();
    }
    void U64(std::uint64_t value)
    {
        char bytes[8];
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bytes, &value, 8); // a Replace All writes hundreds of thousands
        } else {
            for (int i = 0; i < 8; ++i)
                bytes[i] = static_cast<char>(value >> (8 * i));
        }
        m_out.append(bytes, 8);
        SpillIfFull();
    }
    void I64(std::int64_t value) { U64(static_cast<std::uint64_t>(value)); }
    void Bytes(std::string_view bytes)
    {
        U64(bytes.size());
        m_out.append(bytes);
        SpillIfFull();
    }

private:
    void SpillIfFull()
    {
        if (m_file && m_out.size() >= m_chunk)
            Spill();
    }
    void Spill()
    {
        if (!m_file)
            return;
        if (!m_out.empty())
            m_file->Write(m_out.data(), m_out.size());
        m_out.clear();
    }

    std::string& m_out;
    CFile* m_file = nullptr;
    std::size_t m_chunk = 0;
};

class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : m_bytes(bytes) {}
    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] bool AtEnd() const { return m_ok && m_at == m_bytes.size(); }
    // What is left, so that a count can be judged before anything is reserved for it.
    [[nodiscard]] std::size_t Left() const { return m_ok ? m_bytes.size() - m_at : 0; }

    std::uint8_t U8()
    {
        if (!Take(1))
            return 0;
        return static_cast<std::uint8_t>(m_bytes[m_at - 1]);
    }
    std::uint64_t U64()
    {
        if (!Take(8))
            return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_at - 8 + i])) << (8 * i);
        return value;
    }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    std::string_view Bytes()
    {
        const std::uint64_t size = U64();
        if (!m_ok || size > Left()) {
            m_ok = false;
            return {};
        }
        m_at += size;
        return m_bytes.substr(m_at - size, size);
    }

private:
    bool Take(std::size_t size)
    {
        if (!m_ok || size > m_bytes.size() - m_at) {
            m_ok = false;
            return false;
        }
        m_at += size;
        return true;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

} // namespace kavrin
