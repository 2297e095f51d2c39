#include "FileBytes.h"

#include "CommandError.h"
#include "File.h"
#include "StringRecord.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace kavrin::cli {

namespace {

constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max();
// A character of the code page takes at most three bytes in UTF-8 (the euro
// sign, U+20AC): more bytes than this can never be a string's text.
constexpr std::size_t longestTextInUtf8 = 3 * MAX_RECORD_TEXT;

// Standard input as a file, so that it is read as any file is.
class StandardInput final : public CFile {
public:
    std::size_t Read(void* data, std::size_t size) override
    {
        const std::size_t n = std::fread(data, 1, size, stdin);
        if (n == 0 && std::ferror(stdin))
            throw CFileException(std::string("Cannot read standard input: ") + std::strerror(errno) + ".");
        return n;
    }
    void Write(const void*, std::size_t) override
    {
        throw CFileException("Cannot write standard input: it is open for reading.");
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

private:
    std::filesystem::path m_path = standardInput;
};

std::unique_ptr<CFile> Open(const std::filesystem::path& path)
{
    if (path == standardInput)
        return std::make_unique<StandardInput>();
    return OpenFileForReading(path);
}

// Up to limit + 1 bytes of path: one more than the limit shows that it was passed.
std::string ReadPathUpTo(const std::filesystem::path& path, std::size_t limit)
{
    try {
        const std::unique_ptr<CFile> file = Open(path);
        return ReadUpTo(*file, limit);
    } catch (const CFileException& e) {
        throw CommandError::Usage(e.Message());
    } catch (const std::bad_alloc&) {
        throw CommandError::Usage("Cannot read " + SourceName(path) + ": there is not enough memory.");
    }
}

} // namespace

std::string SourceName(const std::filesystem::path& path)
{
    return path == standardInput ? std::string("standard input") : DisplayName(path);
}

std::unique_ptr<CFile> OpenInput(const std::filesystem::path& path)
{
    try {
        return Open(path);
    } catch (const CFileException& e) {
        throw CommandError::Usage(e.Message());
    }
}

std::string ReadFileBytes(const std::filesystem::path& path) { return ReadPathUpTo(path, noLimit - 1); }

std::string ReadTextFile(const std::filesystem::path& path)
{
    std::string text = ReadPathUpTo(path, longestTextInUtf8);
    if (text.size() > longestTextInUtf8)
        throw CommandError::Usage("The text in " + SourceName(path) + " is too long: it takes more than "
                                  + std::to_string(longestTextInUtf8) + " bytes, and a string holds at most "
                                  + std::to_string(MAX_RECORD_TEXT) + " characters.");
    return text;
}

} // namespace kavrin::cli
