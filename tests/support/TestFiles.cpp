/*
 * Gives tests temporary folders, whole-file reads and writes that throw on failure, a file in
 * memory that can run full, and deeply nested text.
 */
#include "TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kavrin::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kavrin-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have taken away rights on the folder, which would stop its removal, so the
    // owner's are put back first. Errors go to ignored, as a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MemoryFile::Write(const void* data, std::size_t size)
{
    // Checked before anything is stored: with a limit of 10 and 8 bytes held, writing 2 passes,
    // while writing 3 throws and keeps the 8. npos means no limit.
    if (m_failAfter != std::string::npos && Bytes().size() + size > m_failAfter)
        throw CFileException("Cannot save " + DisplayName(Path()) + ": No space left on device.");
    CMemoryFile::Write(data, size);
}

std::string Nested(std::size_t count, const std::string& open, const std::string& close, const std::string& inner)
{
    std::string text;
    text.reserve(count * (open.size() + close.size()) + inner.size());
    for (std::size_t i = 0; i < count; ++i)
        text += open;
    text += inner;
    for (std::size_t i = 0; i < count; ++i)
        text += close;
    return text;
}

} // namespace kavrin::test
