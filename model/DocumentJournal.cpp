/*
 * Keeps a recovery journal on disk beside an edited document. Record and RecordTyped first settle
 * the last large write, open the journal through Start if none is open, then add their record;
 * Record may also compact the journal before its step. Two futures tie in other threads: m_writing
 * for a write or flush of m_file, m_baseCopy for the copy of the file. A failure stops further
 * steps and typed text from being recorded until Forget clears it.
 */
#include "DocumentJournal.h"

#include "KavrinStrEditDoc.h"
#include "StrFile.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace kavrin {

namespace {

// Wall clock time can repeat or step back, so NewJournalName does not rely on it alone.
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A name no other journal has: this process's id, the time and a count.
std::filesystem::path NewJournalName(const std::filesystem::path& folder)
{
    static std::atomic<unsigned> count{0};
    return folder / (std::to_string(NowMs()) + "-" + std::to_string(::getpid()) + "-" + std::to_string(count++)
                     + ".journal");
}

// The copy of the file as read, and whether it holds those very bytes (the
// file may have changed between the read and the first edit).
bool CopyBase(const std::filesystem::path& file, const std::filesystem::path& copy, FileStamp read)
{
    // A true result counts as a failed copy; the caller then treats the copy as no start to replay
    // from.
    if (CopyForRecovery(file, copy))
        return false;
    const std::optional<FileStamp> made = StampOf(copy);
    return made && made->size == read.size && made->hash == read.hash;
}

} // namespace

CDocumentJournal::CDocumentJournal(CKavrinStrEditDoc& document, std::function<std::optional<FileStamp>()> readStamp)
    : m_document(document), m_readStamp(std::move(readStamp))
{
}

// Forget waits for a write in progress, whose task uses this object's m_file, before the members
// are destroyed.
CDocumentJournal::~CDocumentJournal() { Forget(); }

void CDocumentJournal::Record(JournalEntry::Kind step, std::string_view name, const TableEdit& applied)
{
    // Until the pending future is taken, the other thread may still be using m_file, so this comes
    // before anything that looks at or writes the journal.
    Settle();
    if (m_failed || (!IsOpen() && !Start()))
        return;
    // Compacted into the table as it stands before this step, which follows.
    CompactIfDue();
    // The size is known before anything is encoded, so a record of 262144 bytes or more is never
    // built whole in memory.
    const std::uint64_t size = StepSize(name, applied);
    if (size < kWriteBesideAbove) {
        Append(EncodeStep(step, NowMs(), name, applied));
        return;
    }
    const std::int64_t timeMs = NowMs();
    // The writer borrows name and applied by reference, so the bytes are written here, during the
    // call; the flush left to the other thread needs only m_file.
    const Result written = m_file.AppendUnflushed(size, [&](CFile& out) {
        WriteStep(out, step, timeMs, name, applied);
        return Result::Ok();
    });
    if (!written) {
        Fail(written.message());
        return;
    }
    m_writing = std::async(std::launch::async, [this] { return m_file.Flush(); });
}

void CDocumentJournal::RecordTyped(std::uint64_t position, std::string_view text)
{
    // The same order as in Record, but without compaction: the journal's size is next looked at
    // when a step is recorded.
    Settle();
    if (m_failed || (!IsOpen() && !Start()))
        return;
    Append(EncodeTyped(NowMs(), position, text));
}

CDocumentJournal::TableRecord CDocumentJournal::HeaderRecordOfTable(const JournalHeader& header) const
{
    const std::uint64_t tableBytes = StringFileSize(m_document.Table());
    std::string head = EncodeHeaderBeforeTable(header, tableBytes);
    // The record's size is given ahead of its bytes: a head of 100 bytes and a table of 5000 make
    // 5100. The writer reads the table only when it runs, so the table must not change in between.
    const std::uint64_t size = head.size() + tableBytes;
    return {size, [this, head = std::move(head)](CFile& out) {
                out.Write(head.data(), head.size());
                return m_document.WriteTo(out);
            }};
}

bool CDocumentJournal::Start()
{
    if (m_folder.empty())
        m_folder = RecoveryFolder();
    if (m_folder.empty()) {
        Fail("There is no folder for the recovery journal: neither XDG_STATE_HOME nor HOME is set.");
        return false;
    }
    m_header = {};
    m_header.file = m_document.GetPathName();
    m_header.codePage = m_document.GetCodePage().Number();
    m_header.startedMs = NowMs();
    if (!m_header.file.empty())
        m_header.read = m_readStamp ? m_readStamp() : std::nullopt;
    // Without a path or a stamp there is no file to start from, and the table itself goes into the
    // first record.
    const bool fromFile = !m_header.file.empty() && m_header.read;
    const std::filesystem::path path = NewJournalName(m_folder);
    const TableRecord first = fromFile ? TableRecord{} : HeaderRecordOfTable(m_header);
    const Result made = fromFile ? CJournalFile::Create(path, EncodeHeader(m_header), m_file)
                                 : CJournalFile::Create(path, first.size, first.write, m_file);
    if (!made) {
        Fail(made.message());
        return false;
    }
    // The task gets its own copies of the paths and the stamp, so it touches no member while edits
    // go on.
    if (fromFile)
        m_baseCopy = std::async(std::launch::async, CopyBase, m_header.file, BaseCopyOf(path), *m_header.read);
    return true;
}

void CDocumentJournal::Append(std::string record)
{
    if (record.size() >= kWriteBesideAbove) {
        m_writing = std::async(std::launch::async,
                               [this, bytes = std::move(record)] { return m_file.Append(bytes); });
        return;
    }
    if (const Result appended = m_file.Append(record); !appended)
        Fail(appended.message());
}

void CDocumentJournal::Settle()
{
    // Taking the result below empties the future, so a second call returns here and a failure is
    // reported once.
    if (!m_writing.valid())
        return;
    if (const Result appended = m_writing.get(); !appended)
        Fail(appended.message());
}

void CDocumentJournal::CompactIfDue()
{
    // A copy that does not hold the bytes as read is no start to replay
    // from: the table as it stands takes its place.
    bool copyFailed = false;
    // A zero wait only polls: an unfinished copy is left for a later step, and a finished one is
    // judged once, as get empties the future.
    if (m_baseCopy.valid() && m_baseCopy.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        copyFailed = !m_baseCopy.get();
    // With 3000 bytes of text the bound is 8192, with 500000 it is 500000; a journal exactly at
    // the bound is left alone.
    const std::uint64_t bound = std::max<std::uint64_t>(kCompactAbove, m_document.Table().TextBytes());
    if (!copyFailed && m_file.Size() <= bound)
        return;
    // The copy must be finished before it is removed below, or its thread could still be writing
    // it.
    WaitForBaseCopy();
    const TableRecord first = HeaderRecordOfTable(m_header);
    if (const Result replaced = m_file.Replace(first.size, first.write); !replaced) {
        Fail(replaced.message());
        return;
    }
    // The copy goes only after the new start is in place, since until then the records depend on
    // it. There may be none, so the error is ignored.
    std::error_code error;
    std::filesystem::remove(BaseCopyOf(m_file.Path()), error);
}

void CDocumentJournal::WaitForBaseCopy()
{
    // Waits without taking the result, which CompactIfDue still has to read.
    if (m_baseCopy.valid())
        m_baseCopy.wait();
}

void CDocumentJournal::Forget()
{
    Settle();
    WaitForBaseCopy();
    // Drops the old result, so that it is not taken for the next journal's copy.
    m_baseCopy = {};
    if (m_file.IsOpen()) {
        const std::filesystem::path base = BaseCopyOf(m_file.Path());
        m_file.Remove();
        std::error_code error;
        std::filesystem::remove(base, error);
    }
    m_failed = false;
}

void CDocumentJournal::Adopt(LeftJournal journal)
{
    Forget(); // settles too
    m_file = std::move(journal.file);
    // Kept because a later compaction writes this header again, in front of the table.
    m_header = std::move(journal.contents.header);
    // The table it starts from is not needed again in memory.
    m_header.table.reset();
}

void CDocumentJournal::Fail(const std::string& message)
{
    m_failed = true;
    if (m_onFailure)
        m_onFailure(message);
}

} // namespace kavrin
