#include "Backup.h"

#include "File.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <unistd.h>

namespace kavrin {

namespace {

// The file a save through path replaces: path itself, or the end of its
// chain of symbolic links.
std::filesystem::path ReplacedFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved;
}

// A name for the backup while it is made, beside it and no longer than it.
std::filesystem::path TemporaryName(const std::filesystem::path& backup)
{
    static std::mt19937 random{std::random_device{}()};
    return backup.parent_path() / (".kavrin-bak-" + std::to_string(random() % 1000000));
}

// The file at `from` under the new name `to`: a hard link, or a copy where
// the file system has none. Gives the reason it failed, or an empty string.
std::string LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0)
        return {};
    if (errno == EEXIST || errno == ENAMETOOLONG || errno == EACCES || errno == ENOSPC || errno == EROFS)
        return std::strerror(errno);
    std::error_code error;
    if (!std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, error)) {
        const std::string reason = error ? error.message() : std::string("cannot copy it");
        std::filesystem::remove(to, error);
        return reason;
    }
    return {};
}

bool NameFits(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return nameMax <= 0 || path.filename().native().size() <= static_cast<std::size_t>(nameMax);
}

} // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& path)
{
    std::filesystem::path backup = ReplacedFile(path);
    backup += ".bak";
    return backup;
}

CBackup::~CBackup()
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

Result CBackup::Failed(const std::string& reason) const
{
    return Result::Error("Cannot keep a backup of " + DisplayName(m_file) + " as " + DisplayName(m_backup) + ": "
                         + reason + ". Nothing was written.");
}

Result CBackup::Prepare(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return Result::Ok();
    m_file = ReplacedFile(path);
    m_backup = BackupPathOf(path);
    // A name the file system would refuse is told before anything is made.
    if (!NameFits(m_backup))
        return Failed(std::strerror(ENAMETOOLONG));
    std::string reason;
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_temporary = TemporaryName(m_backup);
        reason = LinkOrCopy(m_file, m_temporary);
        if (reason != std::strerror(EEXIST))
            break;
    }
    if (!reason.empty()) {
        m_temporary.clear();
        return Failed(reason);
    }
    return Result::Ok();
}

Result CBackup::Commit()
{
    if (m_temporary.empty())
        return Result::Ok();
    if (::rename(m_temporary.c_str(), m_backup.c_str()) != 0)
        return Result::Ok(DisplayName(m_file) + " was saved, but its backup could not be kept as "
                          + DisplayName(m_backup) + ": " + std::strerror(errno) + ".");
    // When the older backup already was the same file, rename leaves both
    // names in place.
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return Result::Ok();
}

Result MakeBackup(const std::filesystem::path& path)
{
    CBackup backup;
    if (Result prepared = backup.Prepare(path); !prepared)
        return prepared;
    return backup.Commit();
}

} // namespace kavrin
