#include "Backup.h"

#include "File.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/stat.h>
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

constexpr std::string_view kTemporaryPrefix = ".kavrin-bak-";

// A name for the backup while it is made, beside it: the prefix, the id of
// the process that makes it and a random number. The process id tells a
// later save whether the name is still held by a save under way, or was
// left by one that was killed.
std::filesystem::path TemporaryName(const std::filesystem::path& backup)
{
    static std::mt19937 random{std::random_device{}()};
    return backup.parent_path()
           / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000));
}

// The process that made a temporary backup name, or 0 for a name that is not one.
pid_t MakerOf(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix))
        return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-')
        return 0;
    const std::string_view number(end + 1, name.data() + name.size() - end - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    return pid;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Whether the backup can take its name once the save is done: a rename can
// replace an older backup, but not a folder, nor another user's file in a
// folder where only a file's owner may remove it (a sticky folder such as
// /tmp). Gives the reason it cannot, or an empty string.
std::string WhyNameCannotBeTaken(const std::filesystem::path& backup)
{
    struct stat existing {};
    if (::lstat(backup.c_str(), &existing) != 0)
        return {};
    if (S_ISDIR(existing.st_mode))
        return "it is a folder";
    const std::filesystem::path folder = backup.parent_path().empty() ? "." : backup.parent_path();
    struct stat parent {};
    if (::stat(folder.c_str(), &parent) != 0 || (parent.st_mode & S_ISVTX) == 0 || ::geteuid() == 0)
        return {};
    if (existing.st_uid != ::geteuid() && parent.st_uid != ::geteuid())
        return "it belongs to another user, in a folder where only a file's owner may replace it";
    return {};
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
    std::string reason = WhyNameCannotBeTaken(m_backup);
    if (!reason.empty())
        return Failed(reason);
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
    if (::rename(m_temporary.c_str(), m_backup.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return Result::Ok(DisplayName(m_file) + " was saved, but its backup could not be kept as "
                          + DisplayName(m_backup) + ": " + reason + ".");
    }
    // When the older backup already was the same file, rename leaves both
    // names in place.
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return Result::Ok();
}

std::vector<std::filesystem::path> FindLeftoverBackups(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t maker = MakerOf(entry->path().filename().native());
        if (maker != 0 && !IsRunning(maker))
            found.push_back(entry->path());
    }
    return found;
}

void RemoveLeftoverBackups(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& leftover : FindLeftoverBackups(folder))
        ::unlink(leftover.c_str());
}

Result MakeBackup(const std::filesystem::path& path)
{
    CBackup backup;
    if (Result prepared = backup.Prepare(path); !prepared)
        return prepared;
    return backup.Commit();
}

} // namespace kavrin
