#pragma once

#include "MemoryFile.h"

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

// count elements, each inside the one before, around inner: a file that
// nests deeper than a reader that recurses survives.
std::string Nested(std::size_t count, const std::string& open, const std::string& close, const std::string& inner);

// An in-memory file: reads from bytes it was given, or collects what is
// written; after failAfter bytes written, a write fails as a full disk does.
class MemoryFile final : public CMemoryFile {
public:
    explicit MemoryFile(std::string bytes = {}, std::size_t failAfter = std::string::npos)
        : CMemoryFile(std::move(bytes)), m_failAfter(failAfter) {}
    void Write(const void* data, std::size_t size) override;
    void Commit() override { m_committed = true; }

    [[nodiscard]] const std::string& bytes() const { return Bytes(); }
    [[nodiscard]] bool committed() const { return m_committed; }

private:
    std::size_t m_failAfter;
    bool m_committed = false;
};

} // namespace kavrin::test
