/*
 * Opens a regular file for reading behind the CFile interface and quotes file names for messages.
 * OpenFileForReading builds a PosixReadFile, whose constructor opens the path first and then
 * checks what it got, so an object that exists holds an open descriptor on a regular file.
 * Failures surface as CFileException.
 */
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
        // Without O_NONBLOCK, opening a FIFO that has no writer waits for one.
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0)
            throw CFileException("Cannot open " + DisplayName(m_path) + ": " + Reason(errno) + ".");
        // The status comes from the open descriptor, not from the path, so the checks hold for the
        // very file that is read even if the path is replaced meanwhile.
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            Refuse("Cannot open " + DisplayName(m_path) + ": " + Reason(errno) + ".");
        // Opening a directory with O_RDONLY succeeds, so it has to be turned away here.
        if (S_ISDIR(st.st_mode))
            Refuse("Cannot open " + DisplayName(m_path) + ": " + Reason(EISDIR) + ".");
        // A FIFO, a socket or a device has no end that can be trusted: /dev/zero
        // would be read until the memory runs out.
        if (!S_ISREG(st.st_mode))
            Refuse("Cannot read " + DisplayName(m_path) + ": it is not a regular file.");
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        // A snapshot from opening; Read does not stop there if the file grows.
        m_size = static_cast<std::uintmax_t>(st.st_size);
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
            // A signal that arrives before any byte was read is no failure: the read is tried
            // again.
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
    // A constructor that throws never runs the destructor, so the descriptor is closed here first.
    [[noreturn]] void Refuse(std::string message)
    {
        ::close(m_fd);
        throw CFileException(std::move(message));
    }

    std::filesystem::path m_path;
    int m_fd = -1;
    std::uintmax_t m_size = 0;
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

} // namespace kavrin
