#include "WholeFile.h"

#include "LargeBuffer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace kavrin {

std::string ReadUpTo(CFile& file, std::size_t limit)
{
    // The bytes the file says it holds are read straight into the string's
    // room, asked for in large pages (a file of megabytes is mapped with a
    // few faults); what follows them (a file that grew, a pipe's) a chunk
    // at a time.
    std::string bytes;
    const auto expected = static_cast<std::size_t>(std::min<std::uintmax_t>(file.Size(), limit));
    bytes.reserve(expected);
    AdviseLargePages(bytes.data(), bytes.capacity());
    bytes.resize(expected);
    std::size_t read = 0;
    while (read < expected) {
        const std::size_t n = file.Read(bytes.data() + read, expected - read);
        if (n == 0)
            break;
        read += n;
    }
    bytes.resize(read);
    if (read < expected)
        return bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const std::size_t n = file.Read(buffer, std::min(sizeof buffer, limit - bytes.size() + 1));
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

Result ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    try {
        const std::unique_ptr<CFile> file = OpenFileForReading(path);
        // One below the maximum, because limit + 1 would otherwise wrap to 0 and nothing would be
        // read. bytes is assigned only after the reading succeeded.
        bytes = ReadUpTo(*file, std::numeric_limits<std::size_t>::max() - 1);
        return Result::Ok();
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    } catch (const std::bad_alloc&) {
        return Result::Error("Cannot read " + DisplayName(path) + ": there is not enough memory.");
    }
}

Result WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    try {
        const std::unique_ptr<CFile> file = OpenFileForSafeWriting(path);
        file->Write(bytes.data(), bytes.size());
        // An exception before this point destroys the writer uncommitted, which leaves the target
        // as it was.
        file->Commit();
        return Result::Ok(file->Warning());
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    }
}

} // namespace kavrin
