// The safe save: the new bytes go to a temporary file in the target's folder,
// which is renamed over the target only when it is complete and on disk, so
// the target always holds either its old bytes or the new ones.
#include "File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrin {

namespace {

// A short name of fixed length, whatever the length of the target's name:
// a target of 255 bytes still gets a temporary file.
std::string RandomTempName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::minstd_rand random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::string name = ".kavrin-";
    for (int i = 0; i < 6; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
}

std::string UserName(uid_t uid)
{
    if (const passwd* user = ::getpwuid(uid))
        return user->pw_name;
    return std::to_string(uid);
}

// path with its symbolic links followed, as opening follows them; none for a
// loop (or a chain longer than the system follows).
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path)
{
    constexpr int maxLinks = 40; // what Linux follows before it says ELOOP
    std::error_code error;
    std::filesystem::path target = path;
    for (int hops = 0; hops <= maxLinks; ++hops) {
        if (!std::filesystem::is_symlink(target, error))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

// A file descriptor that is closed with its owner.
class FileDescriptor {
public:
    FileDescriptor() = default;
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(int fd)
    {
        Close();
        m_fd = fd;
        return *this;
    }
    [[nodiscard]] int get() const { return m_fd; }
    // Closes now and says whether the close went well (a full disk can show only here).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd = -1;
};

// The name of the temporary file in the folder, removed with its owner unless kept.
class TemporaryName {
public:
    explicit TemporaryName(const FileDescriptor& dir) : m_dir(dir) {}
    ~TemporaryName()
    {
        if (!m_name.empty() && !m_kept)
            ::unlinkat(m_dir.get(), m_name.c_str(), 0);
    }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    void Set(std::string name) { m_name = std::move(name); }
    [[nodiscard]] bool empty() const { return m_name.empty(); }
    [[nodiscard]] const char* c_str() const { return m_name.c_str(); }
    void Keep() { m_kept = true; }

private:
    const FileDescriptor& m_dir;
    std::string m_name;
    bool m_kept = false;
};

class SafeWriteFile final : public CFile {
public:
    SafeWriteFile(std::filesystem::path path, TempFile temp) : m_path(std::move(path))
    {
        const std::optional<std::filesystem::path> target = FollowLinks(m_path);
        if (!target)
            Fail(ELOOP);
        m_target = *target;
        struct stat st {};
        m_existed = ::stat(m_target.c_str(), &st) == 0;
        const auto folder = m_target.has_parent_path() ? m_target.parent_path() : std::filesystem::path(".");
        m_dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_dir.get() < 0)
            Fail(errno);
        if (m_existed)
            RefuseToReplace(st);
        OpenTemporary(temp);
        // The owner first: giving a file away clears its set-id bits, which
        // the mode then puts back.
        if (m_existed)
            KeepOwner(st);
        ::fchmod(m_fd.get(), m_existed ? st.st_mode & 07777 : NewFileMode());
    }
    ~SafeWriteFile() override = default;
    SafeWriteFile(const SafeWriteFile&) = delete;
    SafeWriteFile& operator=(const SafeWriteFile&) = delete;

    std::size_t Read(void*, std::size_t) override
    {
        throw CFileException("Cannot read " + DisplayName(m_path) + ": it is open for writing.");
    }
    void Write(const void* data, std::size_t size) override
    {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::write(m_fd.get(), bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                Fail(n < 0 ? errno : ENOSPC);
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    void Commit() override
    {
        if (::fsync(m_fd.get()) != 0)
            Fail(errno);
        if (m_tempName.empty())
            GiveTheFileAName();
        if (!m_fd.Close())
            Fail(errno);
        if (::renameat(m_dir.get(), m_tempName.c_str(), m_dir.get(), m_target.filename().c_str()) != 0)
            Fail(errno);
        m_tempName.Keep();
        // Make the rename itself durable.
        ::fsync(m_dir.get());
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }
    [[nodiscard]] std::string Warning() const override { return m_warning; }

private:
    // Renaming over a file needs only the folder's permission: without these
    // checks a write-protected file would be replaced, by its owner or by root.
    void RefuseToReplace(const struct stat& st) const
    {
        if (!S_ISREG(st.st_mode))
            throw CFileException("Cannot save " + DisplayName(m_path) + ": it is not a regular file.");
        const bool mayWrite = ::geteuid() == 0
                                  ? (st.st_mode & 0222) != 0
                                  : ::faccessat(m_dir.get(), m_target.filename().c_str(), W_OK, AT_EACCESS) == 0
                                        || (errno != EACCES && errno != EPERM);
        if (!mayWrite)
            throw CFileException("Cannot save " + DisplayName(m_path) + ": the file is write-protected.");
    }

    void OpenTemporary(TempFile temp)
    {
        // The name /proc/self/fd/N is how an unnamed file gets its name at the
        // end without any capability; without /proc, the file is named from the start.
        if (temp == TempFile::unnamed && ::access("/proc/self/fd", X_OK) == 0) {
            m_fd = ::openat(m_dir.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (m_fd.get() >= 0)
                return;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                Fail(errno);
        }
        for (int attempt = 0;; ++attempt) {
            std::string name = RandomTempName();
            m_fd = ::openat(m_dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (m_fd.get() >= 0) {
                m_tempName.Set(std::move(name));
                return;
            }
            if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }

    // The complete, unnamed file gets its short name beside the target.
    void GiveTheFileAName()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd.get());
        for (int attempt = 0;; ++attempt) {
            std::string name = RandomTempName();
            if (::linkat(AT_FDCWD, self.c_str(), m_dir.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                m_tempName.Set(std::move(name));
                return;
            }
            if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }

    // Where the user may not give the file its owner back (another user's
    // file that the user may write through its group), the save goes ahead
    // with the group kept, and says so.
    void KeepOwner(const struct stat& st)
    {
        if (::fchown(m_fd.get(), st.st_uid, st.st_gid) == 0)
            return;
        static_cast<void>(::fchown(m_fd.get(), static_cast<uid_t>(-1), st.st_gid));
        if (st.st_uid != ::geteuid())
            m_warning = DisplayName(m_path) + " now belongs to " + UserName(::geteuid());
    }

    // The usual permissions of a new document: 0666 less the umask.
    static mode_t NewFileMode()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    [[noreturn]] void Fail(int error) const
    {
        throw CFileException("Cannot save " + DisplayName(m_path) + ": " + std::strerror(error) + "."
                             + (m_existed ? " The file on disk was left as it was." : " Nothing was written."));
    }

    std::filesystem::path m_path;
    std::filesystem::path m_target; // m_path with symbolic links followed
    bool m_existed = false;
    FileDescriptor m_dir;
    FileDescriptor m_fd;
    TemporaryName m_tempName{m_dir}; // empty while the file is unnamed
    std::string m_warning;
};

} // namespace

std::unique_ptr<CFile> OpenFileForSafeWriting(const std::filesystem::path& path, TempFile temp)
{
    return std::make_unique<SafeWriteFile>(path, temp);
}

} // namespace kavrin
