#pragma once

// The limit for holding a string file in memory: the whole file read into one
// buffer with one read, not cleared first, and its records walked with
// memchr from one text's NUL to the next (the keys are stepped over, never
// searched). Nothing is kept per string. Shared by kavrin_read_limit, the
// program of its own that check_ratio measures, and the load figure, which
// runs it in a fresh process as it runs the load.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrin::bench {

// The number of records walked, or -1 when the file cannot be read whole.
inline long WalkRecordsAtTheLimit(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 4)
        return -1;
    const auto size = static_cast<std::size_t>(st.st_size);
    char* const bytes = static_cast<char*>(std::malloc(size));
    const bool whole = bytes && ::read(fd, bytes, size) == static_cast<ssize_t>(size);
    ::close(fd);
    if (!whole)
        return -1;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes, 4);
    const char* p = bytes + 4;
    const char* const end = bytes + size;
    long walked = 0;
    for (; walked < static_cast<long>(count) && end - p > 4; ++walked) {
        const auto* nul = static_cast<const char*>(std::memchr(p + 4, '\0', static_cast<std::size_t>(end - p - 4)));
        if (!nul)
            break;
        p = nul + 1;
    }
    std::free(bytes);
    return walked;
}

} // namespace kavrin::bench
