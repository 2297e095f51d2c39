#include "Backup.h"

#include "File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kavrin {

std::filesystem::path BackupPathOf(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

Result MakeBackup(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return Result::Ok();
    const std::filesystem::path backup = BackupPathOf(path);
    auto failed = [&](const std::string& reason) {
        return Result::Error("Cannot keep a backup of " + DisplayName(path) + " as " + DisplayName(backup) + ": "
                             + reason + ". Nothing was written.");
    };
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        return failed(std::strerror(errno));
    // Through a symbolic link the backup is of the file it names, as the save
    // writes through the link.
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Result::Ok();
    if (!std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error))
        return failed(error.message());
    return Result::Ok();
}

} // namespace kavrin
