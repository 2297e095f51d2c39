#pragma once

#include "RecoveryJournal.h"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

class CKavrinStrEditDoc;

// What an undo history tells of every step before it applies it: the step
// (a new edit, an undo or a redo), its name and the value it applies. A large
// record may still be on its way to disk while the step is applied; Settle,
// called once it is, returns when the record is there: only then does the
// step count as done.
class CEditLog {
public:
    virtual ~CEditLog() = default;
    virtual void Record(JournalEntry::Kind step, std::string_view name, const TableEdit& applied) = 0;
    virtual void Settle() = 0;
};

// The recovery journal of one open document. It begins at the first edit
// (or the first text typed and not applied) after the document was read or
// saved: a header with what the records start from, and a copy of the file
// as read, made on another thread; then every edit, undo and redo is
// appended, and flushed to disk, before it is applied. A clean save, a
// discarded or replaced document and the end of the program (which has asked
// about unsaved changes) remove it; a crash, a kill or a power cut leave it
// for the next start. When it grows past the size of the table's texts it
// is compacted: replaced, at once, by the table as it stands as its new start.
class CDocumentJournal final : public CEditLog {
public:
    // readStamp gives the file's stamp as the document last read or saved it.
    CDocumentJournal(CKavrinStrEditDoc& document, std::function<std::optional<FileStamp>()> readStamp);
    ~CDocumentJournal() override;
    CDocumentJournal(const CDocumentJournal&) = delete;
    CDocumentJournal& operator=(const CDocumentJournal&) = delete;

    void Record(JournalEntry::Kind step, std::string_view name, const TableEdit& applied) override;
    void Settle() override;
    // The text box's text (UTF-8), typed and not applied, at the string at position.
    void RecordTyped(std::uint64_t position, std::string_view text);
    // Removes the journal and its copy of the file: nothing is unsaved.
    void Forget();
    // Goes on with a journal left by an ended process, whose document this
    // one now holds (recovered): its records stay, the next ones follow them.
    void Adopt(LeftJournal journal);
    // Journals in another folder than the user's state folder (tests, the bench).
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    // Told once when the journal cannot be written (the edits go on without it).
    void SetFailureHandler(std::function<void(const std::string&)> handler) { m_onFailure = std::move(handler); }

    [[nodiscard]] bool IsOpen() const { return m_file.IsOpen(); }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_file.Path(); }
    [[nodiscard]] std::uint64_t Size() const { return m_file.Size(); }
    // Waits until the copy of the file as read is made.
    void WaitForBaseCopy();

    // The smallest a journal grows to before it is compacted, whatever the table.
    static constexpr std::uint64_t kCompactAbove = 8 * 1024;
    // A record this large (a Replace All of many strings) is written into
    // the journal as it is made, a chunk at a time, and flushed on another
    // thread while its step is applied; a smaller one is made whole and
    // written and flushed at once.
    static constexpr std::size_t kWriteBesideAbove = 256 * 1024;

private:
    bool Start();
    void Append(std::string record);
    void CompactIfDue();
    // The journal's first record for a start from the table as it stands:
    // its size, and the header with the table's file bytes written behind it
    // straight into the journal, a chunk at a time: never a copy of the table
    // in memory.
    struct TableRecord {
        std::uint64_t size = 0;
        CJournalFile::RecordWriter write;
    };
    [[nodiscard]] TableRecord HeaderRecordOfTable(const JournalHeader& header) const;
    void Fail(const std::string& message);

    CKavrinStrEditDoc& m_document;
    std::function<std::optional<FileStamp>()> m_readStamp;
    std::filesystem::path m_folder;
    CJournalFile m_file;
    JournalHeader m_header;       // of the journal as it is now
    std::future<bool> m_baseCopy; // true once the copy holds the bytes as read
    std::future<Result> m_writing; // the large record on its way to disk
    bool m_failed = false;
    std::function<void(const std::string&)> m_onFailure;
};

} // namespace kavrin
