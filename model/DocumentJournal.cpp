#include "DocumentJournal.h"

#include "KavrinStrEditDoc.h"
#include "MemoryFile.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace kavrin {

namespace {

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

CDocumentJournal::~CDocumentJournal() { Forget(); }

void CDocumentJournal::Record(JournalEntry::Kind step, std::string_view name, const TableEdit& applied)
{
    Settle();
    if (m_failed || (!IsOpen() && !Start()))
        return;
    // Compacted into the table as it stands before this step, which follows.
    CompactIfDue();
    Append(EncodeStep(step, NowMs(), name, applied));
}

void CDocumentJournal::RecordTyped(std::uint64_t position, std::string_view text)
{
    Settle();
    if (m_failed || (!IsOpen() && !Start()))
        return;
    Append(EncodeTyped(NowMs(), position, text));
}

std::optional<std::string> CDocumentJournal::HeaderRecordOfTable(const JournalHeader& header) const
{
    CMemoryFile file(EncodeHeaderBeforeTable(header));
    const std::size_t tableAt = file.Size();
    // At most twice each text (a line break is written as two bytes) and the
    // keys and NUL of each string; room not written to takes no memory.
    const CStringTable& table = m_document.Table();
    file.Reserve(tableAt + 2 * table.TextBytes() + 8 * table.size() + 64);
    if (!m_document.WriteTo(file))
        return std::nullopt;
    std::string bytes = file.TakeBytes();
    EndHeaderTable(bytes, tableAt);
    return bytes;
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
    const bool fromFile = !m_header.file.empty() && m_header.read;
    const std::optional<std::string> first = fromFile ? EncodeHeader(m_header) : HeaderRecordOfTable(m_header);
    const std::filesystem::path path = NewJournalName(m_folder);
    if (const Result made = CJournalFile::Create(path, first ? *first : EncodeHeader(m_header), m_file); !made) {
        Fail(made.message());
        return false;
    }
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
    if (m_baseCopy.valid() && m_baseCopy.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        copyFailed = !m_baseCopy.get();
    const std::uint64_t bound = std::max<std::uint64_t>(kCompactAbove, m_document.Table().TextBytes());
    if (!copyFailed && m_file.Size() <= bound)
        return;
    WaitForBaseCopy();
    const std::optional<std::string> first = HeaderRecordOfTable(m_header);
    if (!first)
        return;
    if (const Result replaced = m_file.Replace(*first); !replaced) {
        Fail(replaced.message());
        return;
    }
    std::error_code error;
    std::filesystem::remove(BaseCopyOf(m_file.Path()), error);
}

void CDocumentJournal::WaitForBaseCopy()
{
    if (m_baseCopy.valid())
        m_baseCopy.wait();
}

void CDocumentJournal::Forget()
{
    Settle();
    WaitForBaseCopy();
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
