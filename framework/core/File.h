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
    // After Commit: something the user must be told about the save although
    // it succeeded (the file now belongs to someone else); empty otherwise.
    [[nodiscard]] virtual std::string Warning() const { return {}; }
};

class CFileException {
public:
    explicit CFileException(std::string message) : m_message(std::move(message)) {}
    [[nodiscard]] const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

// Opens path for reading. Throws CFileException when it cannot be opened
// (missing, a directory, no permission) or is not a regular file (a FIFO
// would block, a device would never end); a symbolic link to one is fine.
std::unique_ptr<CFile> OpenFileForReading(const std::filesystem::path& path);

// How the safe writer makes its temporary file: unnamed until it is complete
// (O_TMPFILE), falling back by itself to a named one where the file system
// has no unnamed files; or named from the start.
enum class TempFile { unnamed, named };

// Opens a safe writer for path: bytes go to a temporary file beside the target,
// which replaces the target at Commit only when every byte has been written and
// flushed to disk. A symbolic link is written through; the target keeps its
// owner, group and mode. Throws CFileException when the target may not be
// replaced (write-protected, not a regular file, a link loop) or the
// temporary file cannot be made.
std::unique_ptr<CFile> OpenFileForSafeWriting(const std::filesystem::path& path, TempFile temp = TempFile::unnamed);

// "name": the file name as shown in messages.
std::string DisplayName(const std::filesystem::path& path);

} // namespace kavrin
