#include "FileStamp.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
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

std::optional<std::uint64_t> HashOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return std::hash<std::string_view>{}(bytes);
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
