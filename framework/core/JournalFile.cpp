/*
 * Keeps a journal of length-framed, hashed records in a file locked by the process that writes it,
 * and finds the folder for such files. Create, AppendUnflushed and Replace all write through
 * WriteRecord, which streams the bytes out and hashes them on the way; ReadRecords checks the same
 * hash and stops at the first damaged record. m_size is the end of the last whole record and
 * m_flushed the part known to be on disk, so a failed write or flush can be cut back to a good
 * end. CopyForRecovery is separate and copies a whole file by the cheapest way that works.
 */
#include "JournalFile.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <new>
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
// The most that the frame's 4-byte length can hold.
constexpr std::uint64_t kLargestRecord = 0xFFFFFFFFu;

// Lowest byte first: 0x0102 in 4 bytes is stored as 02 01 00 00, whatever the machine's own order.
void PutLE(char* at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<char>(value >> (8 * i));
}

// The cast to unsigned char matters: a byte of 0x80 or more could otherwise be sign-extended and
// set all the higher bits.
std::uint64_t GetLE(const char* at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    return value;
}

// XXH3 of a record's length and then its bytes, taken as they come.
class CRecordHash {
public:
    // The length goes in ahead of the bytes, so a damaged length fails the check even when the
    // bytes are intact.
    explicit CRecordHash(std::uint32_t length)
    {
        XXH3_INITSTATE(&m_state);
        XXH3_64bits_reset(&m_state);
        char size[4];
        PutLE(size, length, 4);
        XXH3_64bits_update(&m_state, size, sizeof size);
    }
    void Add(const void* bytes, std::size_t size) { XXH3_64bits_update(&m_state, bytes, size); }
    [[nodiscard]] std::uint64_t Digest() const { return XXH3_64bits_digest(&m_state); }

private:
    XXH3_state_t m_state;
};

// The reading side's hash; it must feed length and bytes in the same order as CRecordOut does, or
// every record would read as damaged.
std::uint64_t HashOf(std::uint32_t length, std::string_view bytes)
{
    CRecordHash hash(length);
    hash.Add(bytes.data(), bytes.size());
    return hash.Digest();
}

std::string Reason(int error) { return std::strerror(error); }

Result Failed(const std::filesystem::path& path, int error)
{
    return Result::Error("Cannot write the recovery journal " + path.string() + ": " + Reason(error) + ".");
}

// Writes all the parts, going on after short writes, with room for at most two parts. With parts
// of 12 and 100 bytes and 50 written, the first is passed over, and the second moves on by 38 and
// has 62 left. On false, errno holds the reason.
bool WriteAll(int fd, const struct iovec* parts, int count)
{
    struct iovec left[2];
    std::memcpy(left, parts, sizeof(struct iovec) * static_cast<std::size_t>(count));
    int first = 0;
    while (first < count) {
        const ssize_t n = ::writev(fd, left + first, count - first);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of nothing sets no errno, so one is supplied for the caller's message.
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

// The bytes of one record, written at fd's offset as they are handed over,
// their hash taken on the way.
class CRecordOut final : public CFile {
public:
    // Holds a reference to path, which must outlive this object. size is the exact number of bytes
    // expected: m_left counts down from it, and Whole is true once it reaches 0.
    CRecordOut(int fd, const std::filesystem::path& path, std::uint32_t size)
        : m_fd(fd), m_path(path), m_left(size), m_hash(size)
    {
    }
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* data, std::size_t size) override
    {
        // Refused before a byte is hashed or written, as the length already stands in the frame.
        if (size > m_left)
            throw CFileException("the record came out longer than its frame says");
        if (size == 0)
            return;
        m_hash.Add(data, size);
        const struct iovec part{const_cast<void*>(data), size};
        if (!WriteAll(m_fd, &part, 1))
            throw CFileException(Reason(errno));
        m_left -= size;
    }
    [[nodiscard]] const std::filesystem::path& Path() const override { return m_path; }
    [[nodiscard]] bool Whole() const { return m_left == 0; }
    [[nodiscard]] std::uint64_t Hash() const { return m_hash.Digest(); }

private:
    int m_fd;
    const std::filesystem::path& m_path;
    std::uint64_t m_left;
    CRecordHash m_hash;
};

Result WriteFailed(const std::filesystem::path& path, const std::string& reason)
{
    // Reasons from a record writer may be whole sentences, those from strerror are not; this
    // avoids a double full stop.
    const bool ended = !reason.empty() && reason.back() == '.';
    return Result::Error("Cannot write the recovery journal " + path.string() + ": " + reason + (ended ? "" : "."));
}

// Writes one framed record of size bytes, which write makes, at fd's offset
// start (where fd stands). Its hash goes into the frame last, so that a
// record cut short anywhere, its frame included, reads as damaged.
Result WriteRecord(int fd, const std::filesystem::path& path, std::uint64_t start, std::uint64_t size,
                   const CJournalFile::RecordWriter& write)
{
    // Checked before size is narrowed to 32 bits below.
    if (size > kLargestRecord)
        return Failed(path, EFBIG);
    char frame[kFrameSize];
    PutLE(frame, size, 4);
    PutLE(frame + 4, 0, 8);
    const struct iovec head{frame, kFrameSize};
    if (!WriteAll(fd, &head, 1))
        return Failed(path, errno);
    CRecordOut out(fd, path, static_cast<std::uint32_t>(size));
    try {
        if (Result made = write(out); !made)
            return WriteFailed(path, made.message());
    } catch (const CFileException& e) {
        return WriteFailed(path, e.Message());
    } catch (const std::bad_alloc&) {
        return Failed(path, ENOMEM);
    }
    // A writer that succeeds but hands over too few bytes would leave a length reaching into
    // whatever is appended next.
    if (!out.Whole())
        return WriteFailed(path, "the record came out shorter than its frame says");
    // For a record at 100, the length is at 100, the hash at 104 and the bytes from 112. pwrite
    // fills in the hash without moving fd's offset.
    PutLE(frame + 4, out.Hash(), 8);
    if (::pwrite(fd, frame + 4, 8, static_cast<off_t>(start + 4)) != 8)
        return Failed(path, errno);
    return Result::Ok();
}

// A writer of the bytes given.
CJournalFile::RecordWriter BytesWriter(std::string_view bytes)
{
    // Captures only the view, so the bytes must stay alive until the writer has run; the callers
    // here run it before they return.
    return [bytes](CFile& out) {
        out.Write(bytes.data(), bytes.size());
        return Result::Ok();
    };
}

// A new file at path, 0600 whatever the umask, locked by this process.
int CreateLocked(const std::filesystem::path& path)
{
    // O_EXCL makes an existing file an error, so another journal is never opened or emptied here.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::fchmod(fd, 0600) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close and unlink may change errno, which the caller reports.
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

// Missing parents are made with the default mode; only the last folder is forced to 0700, also
// when it already existed. A failure to make the parents shows up as mkdir's failure.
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

// The lock belongs to the open file, so it moves along with the descriptor. other is left with -1,
// and its destructor closes nothing.
CJournalFile::CJournalFile(CJournalFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size),
      m_flushed(other.m_flushed)
{
}

CJournalFile& CJournalFile::operator=(CJournalFile&& other) noexcept
{
    if (this != &other) {
        // Gives up the lock on the journal held so far; that file stays on disk.
        Close();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
        m_flushed = other.m_flushed;
    }
    return *this;
}

Result CJournalFile::Create(const std::filesystem::path& path, std::string_view first, CJournalFile& out)
{
    return Create(path, first.size(), BytesWriter(first), out);
}

Result CJournalFile::Create(const std::filesystem::path& path, std::uint64_t size, const RecordWriter& write,
                            CJournalFile& out)
{
    if (size > kLargestRecord)
        return Failed(path, EFBIG);
    const int fd = CreateLocked(path);
    if (fd < 0)
        return Failed(path, errno);
    Result written = WriteRecord(fd, path, 0, size, write);
    // The first record is on disk before Create succeeds, which is why m_size and m_flushed start
    // out equal.
    if (written && ::fdatasync(fd) != 0)
        written = Failed(path, errno);
    if (!written) {
        ::close(fd);
        ::unlink(path.c_str());
        return written;
    }
    // out is touched only now: on any failure above it still holds its former journal. A first
    // record of 88 bytes gives a size of 100.
    out = CJournalFile();
    out.m_path = path;
    out.m_fd = fd;
    out.m_size = out.m_flushed = kFrameSize + size;
    return Result::Ok();
}

std::optional<CJournalFile> CJournalFile::TakeOver(const std::filesystem::path& path)
{
    // O_NOFOLLOW refuses a path whose last part is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    // locked describes the file that was opened, named the one the path leads to now; Replace can
    // make them differ between the two calls.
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
    // The records are not checked here; ReadRecords does that.
    file.m_size = file.m_flushed = static_cast<std::uint64_t>(locked.st_size);
    return file;
}

Result CJournalFile::Append(std::string_view record)
{
    if (Result appended = AppendUnflushed(record.size(), BytesWriter(record)); !appended)
        return appended;
    return Flush();
}

Result CJournalFile::AppendUnflushed(std::uint64_t size, const RecordWriter& write)
{
    // Seeks to the end of the last whole record, since WriteRecord needs fd to stand at its start
    // and a failed attempt may have left the offset further on.
    Result written = ::lseek(m_fd, static_cast<off_t>(m_size), SEEK_SET) < 0
                         ? Failed(m_path, errno)
                         : WriteRecord(m_fd, m_path, m_size, size, write);
    if (!written) {
        // A part of a record would end what recovery reads: it goes.
        static_cast<void>(::ftruncate(m_fd, static_cast<off_t>(m_size)));
        return written;
    }
    // Counted only once the record is whole; m_flushed stays behind until Flush.
    m_size += kFrameSize + size;
    return Result::Ok();
}

// Puts on disk everything appended since the last flush. If that fails, all of it is dropped, not
// just the last record: with 500 bytes flushed and 800 written, the file goes back to 500.
Result CJournalFile::Flush()
{
    if (m_flushed == m_size)
        return Result::Ok();
    if (::fdatasync(m_fd) != 0) {
        const int error = errno;
        static_cast<void>(::ftruncate(m_fd, static_cast<off_t>(m_flushed)));
        m_size = m_flushed;
        return Failed(m_path, error);
    }
    m_flushed = m_size;
    return Result::Ok();
}

Result CJournalFile::Replace(std::string_view first) { return Replace(first.size(), BytesWriter(first)); }

// Swaps the journal for a new one holding a single record. The new file is complete, flushed and
// locked before the rename gives it the name, so until then the old journal stays valid, and
// afterwards no other process finds it unlocked.
Result CJournalFile::Replace(std::uint64_t size, const RecordWriter& write)
{
    // Beside the journal, so that the rename stays within one file system. A file left there by an
    // earlier attempt is removed first, because Create insists on a new one.
    std::filesystem::path next = m_path;
    next += ".new";
    ::unlink(next.c_str());
    CJournalFile replacement;
    if (Result made = Create(next, size, write, replacement); !made)
        return made;
    if (::rename(next.c_str(), m_path.c_str()) != 0) {
        const int error = errno;
        // Deletes the ".new" file, as its m_path still names that one.
        replacement.Remove();
        return Failed(m_path, error);
    }
    // The rename is an entry in the folder, so the folder is flushed too. A failure here is passed
    // over: the new journal already has the name.
    const int folder = ::open(m_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    ::close(std::exchange(m_fd, std::exchange(replacement.m_fd, -1)));
    // The descriptor now comes from replacement, which was left with -1 so that its destructor
    // does not close it. m_path keeps the journal's own name.
    m_size = m_flushed = replacement.m_size;
    return Result::Ok();
}

// Gives the records up to the first damaged one and sets damaged if there is one. Nothing after it
// can be found, since each record's place follows from the lengths before it. pread leaves the
// offset used for appending alone.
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
        // At an early end or an error, what was read so far is still searched for whole records.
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
        // At least a frame is left at this point, so the subtraction cannot wrap, as adding a
        // damaged length to at might.
        if (bytes.size() - at - kFrameSize < length) {
            damaged = true;
            break;
        }
        const std::string_view record(bytes.data() + at + kFrameSize, length);
        if (HashOf(length, record) != hash) {
            damaged = true;
            break;
        }
        // Copied, since bytes is gone when the function returns.
        records.emplace_back(record);
        at += kFrameSize + length;
    }
    return records;
}

void CJournalFile::Remove()
{
    // A closed or moved-from journal must not delete a file. For an open one, the name goes while
    // the lock is still held, so no other process can take the journal over in between.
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
    // A relative XDG_STATE_HOME is ignored in favour of .local/state below HOME. With neither
    // usable the result is an empty path, as it is when a folder cannot be made.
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

// Copies from over to, replacing what to held, and gives the reason on failure or nothing on
// success. The two must be different files, as to is emptied on opening.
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
    // Where the file system can, the copy shares the original's blocks and no bytes are moved.
    bool copied = ::ioctl(out, FICLONE, in) == 0;
    if (!copied) {
        copied = true;
        // Null offsets make both descriptors advance, so each call goes on where the last one
        // stopped, asking for up to 1 GiB; 0 means the end of the file.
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
        // Some bytes may already have been copied, so the loop by hand starts over with an empty
        // target and both offsets at 0.
        if (!copied) {
            // Where the kernel cannot copy between these files, by hand.
            copied = ::ftruncate(out, 0) == 0 && ::lseek(in, 0, SEEK_SET) == 0 && ::lseek(out, 0, SEEK_SET) == 0;
            char buffer[1 << 16];
            for (ssize_t n; copied && (n = ::read(in, buffer, sizeof buffer)) != 0;) {
                if (n < 0 && errno == EINTR)
                    continue;
                // A failed read gives an empty part that is not written, because n > 0 is tested
                // first.
                const struct iovec part{buffer, static_cast<std::size_t>(n < 0 ? 0 : n)};
                copied = n > 0 && WriteAll(out, &part, 1);
            }
        }
    }
    const int error = errno;
    // The copy counts only once it is on disk; otherwise it is deleted, so no partial copy is left
    // to be taken for a whole one.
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
