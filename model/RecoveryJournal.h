#pragma once

#include "File.h"
#include "FileStamp.h"
#include "JournalFile.h"
#include "TableEdit.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

// What a recovery journal says about itself in its first record: what is
// needed to replay the records after it.
struct JournalHeader {
    std::filesystem::path file;    // the document's file; empty for an untitled document
    int codePage = 1252;           // the code page its texts are read in
    std::optional<FileStamp> read; // the file as the document read or last saved it (its size and hash count)
    // The table the records start from, as the bytes of a string file, when
    // they do not start from the file as read (an untitled document, or a
    // journal compacted into the table's state).
    std::optional<std::string> table;
    std::int64_t startedMs = 0; // when, in milliseconds since the epoch
};

// One record after the header: an edit, undo or redo as it was applied, or
// the text typed into the text box and not applied yet.
struct JournalEntry {
    enum class Kind : std::uint8_t { edit = 1, undo = 2, redo = 3, typed = 4 };
    Kind kind = Kind::edit;
    std::int64_t timeMs = 0;
    std::string name;             // the step's name in the Edit menu (UTF-8); for typing, the box's text
    std::optional<TableEdit> applied; // what the step applied to the table
    std::uint64_t position = 0;   // typing: the position of the string shown
};

[[nodiscard]] std::string EncodeHeader(const JournalHeader& header);
// A header whose table of tableBytes bytes is written straight behind it, so
// that the table's bytes need not be in memory: the bytes before the table
// (header.table is not looked at).
[[nodiscard]] std::string EncodeHeaderBeforeTable(const JournalHeader& header, std::uint64_t tableBytes);
// An edit, undo or redo as a record, written straight from the value it
// applies (a Replace All's texts are not copied on the way).
[[nodiscard]] std::string EncodeStep(JournalEntry::Kind step, std::int64_t timeMs, std::string_view name,
                                     const TableEdit& applied);
// The same record handed to out a chunk at a time, and its size in bytes,
// for a step too large to be held in memory twice.
void WriteStep(CFile& out, JournalEntry::Kind step, std::int64_t timeMs, std::string_view name,
               const TableEdit& applied);
[[nodiscard]] std::uint64_t StepSize(std::string_view name, const TableEdit& applied);
[[nodiscard]] std::string EncodeTyped(std::int64_t timeMs, std::uint64_t position, std::string_view text);

struct JournalContents {
    JournalHeader header;
    std::vector<JournalEntry> entries;
    bool damaged = false; // the journal went on past its last whole record
    // The edits, undos and redos: what the recovery question counts.
    [[nodiscard]] std::size_t Steps() const;
    [[nodiscard]] std::int64_t LastMs() const;
};

// The records of a journal read back; none when its header is not whole. A
// damaged record ends the entries, as a record cut short does.
[[nodiscard]] std::optional<JournalContents> DecodeJournal(const std::vector<std::string>& records, bool damaged);

// The copy of the file as read that goes beside a journal.
[[nodiscard]] std::filesystem::path BaseCopyOf(const std::filesystem::path& journal);

// A journal that a process left behind when it ended without saving or
// discarding its document, locked by this process while it is looked at.
struct LeftJournal {
    CJournalFile file;
    JournalContents contents;
};

// The journals in folder that no running process holds, the most recent
// (by its last record) first.
[[nodiscard]] std::vector<LeftJournal> FindLeftJournals(const std::filesystem::path& folder);
// Deletes a left journal and its copy of the file.
void DiscardJournal(LeftJournal& journal);

// What a left journal's records are replayed on: the table as the document
// had it when the journal began.
struct JournalBase {
    std::unique_ptr<CFile> bytes; // none when it cannot be had; error says why
    std::string error;
    // The file on disk is still what the journal was made on: the recovered
    // document is that file again; otherwise it is a new, untitled one.
    bool fileUnchanged = false;
};
[[nodiscard]] JournalBase OpenJournalBase(const LeftJournal& journal);

} // namespace kavrin
