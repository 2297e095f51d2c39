#pragma once

#include "File.h"
#include "Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

// A file of records that the program appends to one at a time, each on disk
// (fdatasync) before Append returns, so that what was appended before a
// crash, a kill or a power cut is there afterwards. Each record is framed by
// its length and a hash of its bytes: a record cut short or damaged ends what
// is read back, and every whole record before it is kept.
//
// The process that writes a journal holds a lock on it for as long as it
// runs (flock: the system drops it when the process ends, however it ends),
// so another process can tell a journal that is being written from one left
// behind. The file is 0600.
//
// A record too large to be held in memory is written as it is made: its
// writer is told nothing but the file to hand the record's bytes to, in
// pieces, and the journal, which was told the record's size, takes the hash
// on the way and sets it in the frame once every byte is there. Until then
// the record reads back as damaged.
class CJournalFile {
public:
    // Hands a record's bytes to out; throws what out throws.
    using RecordWriter = std::function<Result(CFile& out)>;

    CJournalFile() = default;
    ~CJournalFile();
    CJournalFile(CJournalFile&& other) noexcept;
    CJournalFile& operator=(CJournalFile&& other) noexcept;
    CJournalFile(const CJournalFile&) = delete;
    CJournalFile& operator=(const CJournalFile&) = delete;

    // A new journal at path, locked, holding first as its first record.
    [[nodiscard]] static Result Create(const std::filesystem::path& path, std::string_view first, CJournalFile& out);
    // The same with a first record of size bytes that write makes.
    [[nodiscard]] static Result Create(const std::filesystem::path& path, std::uint64_t size, const RecordWriter& write,
                                       CJournalFile& out);
    // An existing journal that no running process holds, locked for this
    // one; none when one does (or it cannot be opened).
    [[nodiscard]] static std::optional<CJournalFile> TakeOver(const std::filesystem::path& path);

    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::uint64_t Size() const { return m_size; }

    // Appends one record and flushes it to disk. A failed append leaves the
    // journal as it was before it.
    [[nodiscard]] Result Append(std::string_view record);
    // Appends a record of size bytes that write makes, not yet flushed:
    // Flush (which may run on another thread, the journal left alone
    // meanwhile) makes it permanent. A record whose writer fails or makes
    // another number of bytes is taken back, and the journal is as it was.
    [[nodiscard]] Result AppendUnflushed(std::uint64_t size, const RecordWriter& write);
    // Flushes what was appended; where that fails, the records since the
    // last flush are taken back.
    [[nodiscard]] Result Flush();
    // Replaces the whole journal by one holding only first, at once: a new
    // file, locked and flushed, renamed over the old one.
    [[nodiscard]] Result Replace(std::string_view first);
    [[nodiscard]] Result Replace(std::uint64_t size, const RecordWriter& write);
    // Every whole record from the start; damaged is set when the file goes
    // on after the last of them with bytes that are not a whole record.
    [[nodiscard]] std::vector<std::string> ReadRecords(bool& damaged) const;

    // Deletes the file and lets it go.
    void Remove();
    // Lets the file go, leaving it where it is for a later process.
    void Close();

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::uint64_t m_flushed = 0; // of m_size, what is on disk
};

// Where the journals of the program's open documents are kept:
// $XDG_STATE_HOME/kavrinstredit/recovery (~/.local/state when unset), made
// 0700 if it does not exist. Empty when there is no home to put it in.
[[nodiscard]] std::filesystem::path RecoveryFolder();

// A copy of the file at from as to (0600): a reflink, where the file system
// shares the bytes, else a copy. Gives the reason it failed, or nothing.
[[nodiscard]] std::optional<std::string> CopyForRecovery(const std::filesystem::path& from,
                                                         const std::filesystem::path& to);

} // namespace kavrin
