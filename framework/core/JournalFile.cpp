#include "JournalFile.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>

namespace kavrin {

namespace {

// Each record: its length (4 bytes), XXH3 of the length and the bytes (8), the bytes.
constexpr std::size_t kFrameSize = 12;
constexpr std::uint64_t kLargestRecord = 0xFFFFFFFFu;

void PutLE(char* at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<char>(value >> (8 * i));
}

std::uint64_t GetLE(const char* at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    return value;
}

std::uint64_t HashOf(std::uint32_t length, std::string_view bytes)
{
    XXH3_state_t state;
    XXH3_INITSTATE(&state);
    XXH3_64bits_reset(&state);
    char size[4];
    PutLE(size, length, 4);
    XXH3_64bits_update(&state, size, sizeof size);
    XXH3_64bits_update(&state, bytes.data(), bytes.size());
    return XXH3_64bits_digest(&state);
}

std::string Reason(int error) { return std::strerror(error); }

Result Failed(const std::filesystem::path& path, int error)
{
    return Result::Error("Cannot write the recovery journal " + path.string() + ": " + Reason(error) + ".");
}

bool WriteAll(int fd, const struct iovec* parts, int count)
{
    struct iovec left[2];
    std::memcpy(left, parts, sizeof(struct iovec) * static_cast<std::size_t>(count));
    int first = 0;
    while (first < count) {
        const ssize_t n = ::writev(fd, left + first, count - first);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        auto done = static_cast<std::size_t>(n);
        while (first < count && done >= left[first].iov_len)
            done -= left[first++].iov_len;
        if (first < count) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
            left[first].iov_len -= done;
        }
    }
    return true;
}

// Writes one framed record at the end of fd.
bool WriteRecord(int fd, std::string_view record)
{
    char frame[kFrameSize];
    const auto length = static_cast<std::uint32_t>(record.size());
    PutLE(frame, length, 4);
    PutLE(frame + 4, HashOf(length, record), 8);
    const struct iovec parts[2] = {{frame, kFrameSize}, {const_cast<char*>(record.data()), record.size()}};
    return WriteAll(fd, parts, 2);
}

// A new file at path, 0600 whatever the umask, locked by this process.
int CreateLocked(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::fchmod(fd, 0600) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // Only the user may read what was typed.
    return ::chmod(folder.c_str(), 0700) == 0;
}

} // namespace

CJournalFile::~CJournalFile() { Close(); }

CJournalFile::CJournalFile(CJournalFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size)
{
}

CJournalFile& CJournalFile::operator=(CJournalFile&& other) noexcept
{
    if (this != &other) {
        Close();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

Result CJournalFile::Create(const std::filesystem::path& path, std::string_view first, CJournalFile& out)
{
    if (first.size() > kLargestRecord)
        return Failed(path, EFBIG);
    const int fd = CreateLocked(path);
    if (fd < 0)
        return Failed(path, errno);
    if (!WriteRecord(fd, first) || ::fdatasync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        return Failed(path, error);
    }
    out = CJournalFile();
    out.m_path = path;
    out.m_fd = fd;
    out.m_size = kFrameSize + first.size();
    return Result::Ok();
}

std::optional<CJournalFile> CJournalFile::TakeOver(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat locked {};
    struct stat named {};
    // A journal replaced by its writer while this one waited is the old file:
    // the lock counts only on the file that still has the name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &locked) != 0 || ::stat(path.c_str(), &named) != 0
        || locked.st_ino != named.st_ino || locked.st_dev != named.st_dev || !S_ISREG(locked.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    CJournalFile file;
    file.m_path = path;
    file.m_fd = fd;
    file.m_size = static_cast<std::uint64_t>(locked.st_size);
    return file;
}

Result CJournalFile::Append(std::string_view record)
{
    if (record.size() > kLargestRecord)
        return Failed(m_path, EFBIG);
    if (::lseek(m_fd, static_cast<off_t>(m_size), SEEK_SET) < 0 || !WriteRecord(m_fd, record)
        || ::fdatasync(m_fd) != 0) {
        const int error = errno;
        // A part of a record would end what recovery reads: it goes.
        static_cast<void>(::ftruncate(m_fd, static_cast<off_t>(m_size)));
        return Failed(m_path, error);
    }
    m_size += kFrameSize + record.size();
    return Result::Ok();
}

Result CJournalFile::Replace(std::string_view first)
{
    std::filesystem::path next = m_path;
    next += ".new";
    ::unlink(next.c_str());
    CJournalFile replacement;
    if (Result made = Create(next, first, replacement); !made)
        return made;
    if (::rename(next.c_str(), m_path.c_str()) != 0) {
        const int error = errno;
        replacement.Remove();
        return Failed(m_path, error);
    }
    const int folder = ::open(m_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    ::close(std::exchange(m_fd, std::exchange(replacement.m_fd, -1)));
    m_size = replacement.m_size;
    return Result::Ok();
}

std::vector<std::string> CJournalFile::ReadRecords(bool& damaged) const
{
    std::vector<std::string> records;
    damaged = false;
    std::string bytes(static_cast<std::size_t>(m_size), '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::pread(m_fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kFrameSize) {
            damaged = true;
            break;
        }
        const auto length = static_cast<std::uint32_t>(GetLE(bytes.data() + at, 4));
        const std::uint64_t hash = GetLE(bytes.data() + at + 4, 8);
        if (bytes.size() - at - kFrameSize < length) {
            damaged = true;
            break;
        }
        const std::string_view record(bytes.data() + at + kFrameSize, length);
        if (HashOf(length, record) != hash) {
            damaged = true;
            break;
        }
        records.emplace_back(record);
        at += kFrameSize + length;
    }
    return records;
}

void CJournalFile::Remove()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    Close();
}

void CJournalFile::Close()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

std::filesystem::path RecoveryFolder()
{
    std::filesystem::path state;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
        state = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        state = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    const std::filesystem::path program = state / "kavrinstredit";
    const std::filesystem::path folder = program / "recovery";
    if (!MakeFolder(program) || !MakeFolder(folder))
        return {};
    return folder;
}

std::optional<std::string> CopyForRecovery(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Reason(errno);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return Reason(error);
    }
    bool copied = ::ioctl(out, FICLONE, in) == 0;
    if (!copied) {
        copied = true;
        for (;;) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n == 0)
                break;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                copied = false;
                break;
            }
        }
        if (!copied) {
            // Where the kernel cannot copy between these files, by hand.
            copied = ::ftruncate(out, 0) == 0 && ::lseek(in, 0, SEEK_SET) == 0 && ::lseek(out, 0, SEEK_SET) == 0;
            char buffer[1 << 16];
            for (ssize_t n; copied && (n = ::read(in, buffer, sizeof buffer)) != 0;) {
                if (n < 0 && errno == EINTR)
                    continue;
                const struct iovec part{buffer, static_cast<std::size_t>(n < 0 ? 0 : n)};
                copied = n > 0 && WriteAll(out, &part, 1);
            }
        }
    }
    const int error = errno;
    const bool synced = copied && ::fdatasync(out) == 0;
    ::close(in);
    ::close(out);
    if (!synced) {
        ::unlink(to.c_str());
        return Reason(copied ? errno : error);
    }
    return std::nullopt;
}

} // namespace kavrin
