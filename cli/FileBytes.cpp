#include "FileBytes.h"

#include "CommandError.h"
#include "File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kavrin::cli {

std::string ReadStandardInput()
{
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, n);
    if (std::ferror(stdin))
        throw CommandError::Usage(std::string("cannot read standard input: ") + std::strerror(errno) + ".");
    return bytes;
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    try {
        const std::unique_ptr<CFile> file = OpenFileForReading(path);
        std::string bytes;
        char buffer[65536];
        while (const std::size_t n = file->Read(buffer, sizeof buffer))
            bytes.append(buffer, n);
        return bytes;
    } catch (const CFileException& e) {
        throw CommandError::Usage(e.Message());
    }
}

} // namespace kavrin::cli
