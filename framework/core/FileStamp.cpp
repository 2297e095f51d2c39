#include "FileStamp.h"

#include <fstream>
#include <vector>
#include <sys/stat.h>

// The implementation is compiled in here: no library to load at start-up.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace kavrin {

namespace {

std::int64_t Nanoseconds(const timespec& time) { return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec; }

// XXH3 over the bytes, read a block at a time: a large file is never held
// twice in memory, and hashing keeps up with reading it from the cache (the
// stamp of a file being opened is taken while the window is built, and the
// window waits for it). The hash is only ever compared within one run.
std::optional<std::uint64_t> HashOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    XXH3_state_t state; // the implementation is compiled in: its state can live here
    XXH3_INITSTATE(&state);
    static_cast<void>(XXH3_64bits_reset(&state));
    std::vector<char> block(1 << 20);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        static_cast<void>(XXH3_64bits_update(&state, block.data(), static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad())
        return std::nullopt;
    return XXH3_64bits_digest(&state);
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                        Nanoseconds(status.st_ctim)};
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path)
{
    const std::optional<FileIdentity> identity = IdentityOf(path);
    const std::optional<std::uint64_t> hash = identity ? HashOf(path) : std::nullopt;
    if (!hash)
        return std::nullopt;
    return FileStamp{identity->device, identity->inode, identity->size, identity->modifiedNs, *hash};
}

bool ChangedSince(const std::filesystem::path& path, const FileStamp& recorded)
{
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (!now)
        return false;
    if (now->size != recorded.size)
        return true;
    const std::optional<std::uint64_t> hash = HashOf(path);
    return hash && *hash != recorded.hash;
}

} // namespace kavrin
