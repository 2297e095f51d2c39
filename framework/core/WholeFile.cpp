/*
 * Moves whole files between disk and memory through CFile, turning its exceptions into a Result
 * the caller can show.
 */
#include "WholeFile.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace kavrin {

std::string ReadUpTo(CFile& file, std::size_t limit)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(file.Size(), limit)));
    char buffer[65536];
    while (bytes.size() <= limit) {
        // Asks for at most one byte past the limit: with a limit of 10, a longer file yields 11
        // bytes and the loop ends.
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
