#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace kavrin {

// A byte stream that an archive reads from or writes to. Errors are reported
// by throwing CFileException with a sentence that names the file and the cause.
class CFile {
public:
    virtual ~CFile() = default;

    // Reads up to size bytes; returns how many were read, 0 at the end of the file.
    virtual std::size_t Read(void* data, std::size_t size) = 0;
    // Writes all size bytes or throws.
    virtual void Write(const void* data, std::size_t size) = 0;
    // Makes what was written permanent; for a safe save, this is the moment the
    // target is replaced. A file that is destroyed without Commit leaves no trace.
    virtual void Commit() {}
    // Size of the file when it is known (loading), otherwise 0.
    [[nodiscard]] virtual std::uintmax_t Size() const { return 0; }
    [[nodiscard]] virtual const std::filesystem::path& Path() const = 0;
};

class CFileException {
public:
    explicit CFileException(std::string message) : m_message(std::move(message)) {}
    [[nodiscard]] const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

// Opens path for reading. Throws CFileException when it cannot be opened
// (missing, a directory, no permission).
std::unique_ptr<CFile> OpenFileForReading(const std::filesystem::path& path);

// Opens a safe writer for path: bytes go to a temporary file beside the target,
// which replaces the target at Commit only when every byte has been written and
// flushed to disk. Throws CFileException when the temporary file cannot be made.
std::unique_ptr<CFile> OpenFileForSafeWriting(const std::filesystem::path& path);

// "name": the file name as shown in messages.
std::string DisplayName(const std::filesystem::path& path);

} // namespace kavrin
