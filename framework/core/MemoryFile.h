#pragma once

#include "File.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace kavrin {

// A file held in memory: reads the bytes it was given, from the start, and
// collects what is written to it behind them. Path is the name messages give it.
class CMemoryFile : public CFile {
public:
    explicit CMemoryFile(std::string bytes = {}, std::filesystem::path path = "memory.str")
        : m_bytes(std::move(bytes)), m_path(std::move(path)) {}

    std::size_t Read(void* data, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;
    [[nodiscard]] std::uintmax_t Size() const override { return m_bytes.size(); }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }
    // Room for at least this many bytes in all, so that a large write grows
    // the buffer once instead of doubling it (and holding both halves) as it
    // goes. Room not written to takes no memory.
    void Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    // The bytes written, handed over without a copy; the file is empty after.
    [[nodiscard]] std::string TakeBytes()
    {
        m_readPos = 0;
        return std::move(m_bytes);
    }

private:
    std::string m_bytes;
    std::size_t m_readPos = 0;
    std::filesystem::path m_path;
};

} // namespace kavrin
