#pragma once

#include "File.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace kavrin::test {

// A folder of its own under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Bytes from a literal that may hold NULs: Bytes("\x01\x00\x00\x00", 4).
inline std::string Bytes(const char* data, std::size_t size) { return std::string(data, size); }

// An in-memory file: reads from bytes it was given, or collects what is
// written; after failAfter bytes written, a write fails as a full disk does.
class MemoryFile final : public CFile {
public:
    explicit MemoryFile(std::string bytes = {}, std::size_t failAfter = std::string::npos)
        : m_bytes(std::move(bytes)), m_failAfter(failAfter) {}
    std::size_t Read(void* data, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;
    void Commit() override { m_committed = true; }
    [[nodiscard]] std::uintmax_t Size() const override { return m_bytes.size(); }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

    [[nodiscard]] const std::string& bytes() const { return m_bytes; }
    [[nodiscard]] bool committed() const { return m_committed; }

private:
    std::string m_bytes;
    std::size_t m_failAfter;
    std::size_t m_readPos = 0;
    bool m_committed = false;
    std::filesystem::path m_path = "memory.str";
};

} // namespace kavrin::test
