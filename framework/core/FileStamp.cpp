#include "FileStamp.h"

#include <fstream>
#include <vector>
#include <sys/stat.h>

namespace kavrin {

namespace {

struct Identity {
    std::uint64_t device, inode, size;
    std::int64_t modifiedNs;
};

std::optional<Identity> IdentityOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Identity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                    static_cast<std::uint64_t>(status.st_size),
                    static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// FNV-1a over the bytes, read a block at a time: a large file is never held
// twice in memory.
std::optional<std::uint64_t> HashOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i)
            hash = (hash ^ static_cast<unsigned char>(block[i])) * 0x100000001b3ULL;
    }
    if (in.bad())
        return std::nullopt;
    return hash;
}

} // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& path)
{
    const std::optional<Identity> identity = IdentityOf(path);
    const std::optional<std::uint64_t> hash = identity ? HashOf(path) : std::nullopt;
    if (!hash)
        return std::nullopt;
    return FileStamp{identity->device, identity->inode, identity->size, identity->modifiedNs, *hash};
}

bool ChangedSince(const std::filesystem::path& path, const FileStamp& recorded)
{
    const std::optional<Identity> now = IdentityOf(path);
    if (!now)
        return false;
    if (now->size != recorded.size)
        return true;
    const std::optional<std::uint64_t> hash = HashOf(path);
    return hash && *hash != recorded.hash;
}

} // namespace kavrin
