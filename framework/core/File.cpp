#include "File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrin {

namespace {

std::string Reason(int error) { return std::strerror(error); }

class PosixReadFile final : public CFile {
public:
    explicit PosixReadFile(std::filesystem::path path) : m_path(std::move(path))
    {
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            throw CFileException("Cannot open " + DisplayName(m_path) + ": " + Reason(errno) + ".");
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
            ::close(m_fd);
            throw CFileException("Cannot open " + DisplayName(m_path) + ": " + Reason(error) + ".");
        }
        m_size = S_ISREG(st.st_mode) ? static_cast<std::uintmax_t>(st.st_size) : 0;
    }
    ~PosixReadFile() override { ::close(m_fd); }
    PosixReadFile(const PosixReadFile&) = delete;
    PosixReadFile& operator=(const PosixReadFile&) = delete;

    std::size_t Read(void* data, std::size_t size) override
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, data, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw CFileException("Cannot read " + DisplayName(m_path) + ": " + Reason(errno) + ".");
        }
    }
    void Write(const void*, std::size_t) override
    {
        throw CFileException("Cannot write " + DisplayName(m_path) + ": it is open for reading.");
    }
    [[nodiscard]] std::uintmax_t Size() const override { return m_size; }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uintmax_t m_size = 0;
};

// Writes to "target.XXXXXX" in the target's folder and renames it over the
// target at Commit, so a reader of the target sees either the old bytes or the
// new ones, never a mixture, whatever happens during the save.
class SafeWriteFile final : public CFile {
public:
    explicit SafeWriteFile(std::filesystem::path path) : m_path(std::move(path)), m_target(FollowLinks(m_path))
    {
        std::string pattern = m_target.string() + ".XXXXXX";
        m_fd = ::mkstemp(pattern.data());
        if (m_fd < 0)
            throw CFileException("Cannot save " + DisplayName(m_path) + ": " + Reason(errno) + ".");
        m_temp = pattern;
        ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
        // Keep the permissions of the file being replaced; a new file gets the
        // usual ones for a document (0666 less the umask).
        struct stat st {};
        mode_t mode = 0;
        if (::stat(m_target.c_str(), &st) == 0) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(m_fd, mode);
    }
    ~SafeWriteFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_temp.c_str());
    }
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
            const ssize_t n = ::write(m_fd, bytes, size);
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
        if (::fsync(m_fd) != 0)
            Fail(errno);
        if (::close(m_fd) != 0) {
            m_fd = -1;
            Fail(errno);
        }
        m_fd = -1;
        if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
            Fail(errno);
        m_committed = true;
        // Make the rename itself durable.
        const auto folder = m_target.has_parent_path() ? m_target.parent_path() : std::filesystem::path(".");
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }

private:
    // A document opened through a symbolic link is saved into the file the
    // link points to; the link itself stays a link.
    static std::filesystem::path FollowLinks(const std::filesystem::path& path)
    {
        std::error_code error;
        std::filesystem::path target = path;
        for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
            const std::filesystem::path next = std::filesystem::read_symlink(target, error);
            if (error)
                break;
            target = next.is_absolute() ? next : target.parent_path() / next;
        }
        return target;
    }

    [[noreturn]] void Fail(int error) const
    {
        throw CFileException("Cannot save " + DisplayName(m_path) + ": " + Reason(error)
                             + ". The file on disk was left as it was.");
    }

    std::filesystem::path m_path;
    std::filesystem::path m_target; // m_path with symbolic links followed
    std::string m_temp;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

std::string DisplayName(const std::filesystem::path& path)
{
    const std::string name = path.string();
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '"').append(name).append(1, '"');
    return quoted;
}

std::unique_ptr<CFile> OpenFileForReading(const std::filesystem::path& path)
{
    return std::make_unique<PosixReadFile>(path);
}

std::unique_ptr<CFile> OpenFileForSafeWriting(const std::filesystem::path& path)
{
    return std::make_unique<SafeWriteFile>(path);
}

} // namespace kavrin
