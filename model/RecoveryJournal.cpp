/*
 * Encodes and decodes the records of a recovery journal, and finds, opens and discards the
 * journals left in a folder. The first record is the header; each later one is a step or typed
 * text. The encoders write fields in the order DecodeJournal reads them, so both sides must change
 * together. FindLeftJournals takes journals over and decodes them; for one of these,
 * OpenJournalBase picks the bytes its steps start from, and DiscardJournal deletes it with its
 * copy.
 */
#include "RecoveryJournal.h"

#include "Bytes.h"
#include "MemoryFile.h"
#include "TableEditRecord.h"

#include <algorithm>

namespace kavrin {

namespace {

// The header's first bytes, and the version of what follows them.
constexpr std::string_view kMagic = "KAVRINJ1";

// The first byte says whether a size and a hash follow; ReadStamp must read the same order.
void WriteStamp(CByteWriter& out, const std::optional<FileStamp>& stamp)
{
    out.U8(stamp ? 1 : 0);
    if (stamp) {
        out.U64(stamp->size);
        out.U64(stamp->hash);
    }
}

std::optional<FileStamp> ReadStamp(CByteReader& in)
{
    if (in.U8() == 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.size = in.U64();
    stamp.hash = in.U64();
    return stamp;
}

// The same bytes as recorded: what a journal's replay can rely on.
bool SameBytes(const std::optional<FileStamp>& now, const FileStamp& recorded)
{
    return now && now->size == recorded.size && now->hash == recorded.hash;
}

} // namespace

namespace {

// What a header holds before its table.
std::string HeaderFields(const JournalHeader& header, bool withTable)
{
    std::string bytes;
    CByteWriter out(bytes);
    // The magic has no length before it: DecodeJournal compares it, then starts its reader right
    // behind it.
    bytes.append(kMagic);
    out.Bytes(header.file.native());
    out.I64(header.codePage);
    WriteStamp(out, header.read);
    out.I64(header.startedMs);
    // This flag must stay last, as the table's length and bytes come straight after it.
    out.U8(withTable ? 1 : 0);
    return bytes;
}

} // namespace

std::string EncodeHeader(const JournalHeader& header)
{
    if (!header.table)
        return HeaderFields(header, false);
    std::string bytes = EncodeHeaderBeforeTable(header, header.table->size());
    bytes.append(*header.table);
    return bytes;
}

std::string EncodeHeaderBeforeTable(const JournalHeader& header, std::uint64_t tableBytes)
{
    std::string bytes = HeaderFields(header, true);
    // This length and the table's bytes behind it are read back by DecodeJournal as one Bytes
    // field.
    CByteWriter(bytes).U64(tableBytes);
    return bytes;
}

namespace {

void WriteStepFields(CByteWriter& out, JournalEntry::Kind step, std::int64_t timeMs, std::string_view name,
                     const TableEdit& applied)
{
    out.U8(static_cast<std::uint8_t>(step));
    out.I64(timeMs);
    out.Bytes(name);
    WriteTableEdit(out, applied);
}

// What a large step's record takes in memory at a time.
constexpr std::size_t kStepChunk = 1 << 20;

} // namespace

std::uint64_t StepSize(std::string_view name, const TableEdit& applied)
{
    // Kind, time, name length, name and edit, as WriteStepFields writes them: a name of 7 bytes
    // gives 24 plus the edit's size.
    return 1 + 8 + 8 + name.size() + EncodedSizeOf(applied);
}

std::string EncodeStep(JournalEntry::Kind step, std::int64_t timeMs, std::string_view name, const TableEdit& applied)
{
    std::string bytes;
    bytes.reserve(StepSize(name, applied));
    CByteWriter out(bytes);
    WriteStepFields(out, step, timeMs, name, applied);
    return bytes;
}

void WriteStep(CFile& file, JournalEntry::Kind step, std::int64_t timeMs, std::string_view name,
               const TableEdit& applied)
{
    // The bytes are the same as EncodeStep's, since both go through WriteStepFields; only the way
    // out differs.
    std::string chunk;
    CByteWriter out(chunk, file, kStepChunk);
    WriteStepFields(out, step, timeMs, name, applied);
    out.End();
}

std::string EncodeTyped(std::int64_t timeMs, std::uint64_t position, std::string_view text)
{
    std::string bytes;
    CByteWriter out(bytes);
    out.U8(static_cast<std::uint8_t>(JournalEntry::Kind::typed));
    out.I64(timeMs);
    // The text stands where a step has its name, so DecodeJournal reads the first three fields
    // alike for every kind.
    out.Bytes(text);
    out.U64(position);
    return bytes;
}

std::size_t JournalContents::Steps() const
{
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const JournalEntry& e) {
        return e.kind != JournalEntry::Kind::typed;
    }));
}

// A journal with only a header gives its start time, so it can still be ordered among others.
std::int64_t JournalContents::LastMs() const { return entries.empty() ? header.startedMs : entries.back().timeMs; }

std::optional<JournalContents> DecodeJournal(const std::vector<std::string>& records, bool damaged)
{
    if (records.empty() || !std::string_view(records[0]).starts_with(kMagic))
        return std::nullopt;
    JournalContents contents;
    CByteReader in{std::string_view(records[0]).substr(kMagic.size())};
    contents.header.file = std::string(in.Bytes());
    contents.header.codePage = static_cast<int>(in.I64());
    contents.header.read = ReadStamp(in);
    contents.header.startedMs = in.I64();
    if (in.U8() != 0)
        contents.header.table = std::string(in.Bytes());
    // A header that is not used up exactly refuses the whole journal, while a bad later record
    // only ends the entries.
    if (!in.AtEnd())
        return std::nullopt;
    contents.damaged = damaged;
    for (std::size_t i = 1; i < records.size(); ++i) {
        CByteReader entryIn(records[i]);
        JournalEntry entry;
        // The cast lets values outside 1 to 4 through. A kind of 9 matches no branch below, so
        // applied stays empty and the record is rejected.
        entry.kind = static_cast<JournalEntry::Kind>(entryIn.U8());
        entry.timeMs = entryIn.I64();
        entry.name = std::string(entryIn.Bytes());
        if (entry.kind == JournalEntry::Kind::typed)
            entry.position = entryIn.U64();
        else if (entry.kind == JournalEntry::Kind::edit || entry.kind == JournalEntry::Kind::undo
                 || entry.kind == JournalEntry::Kind::redo)
            entry.applied = ReadTableEdit(entryIn);
        if (!entryIn.AtEnd() || (entry.kind != JournalEntry::Kind::typed && !entry.applied)) {
            // Whole by its frame, yet not a record this program can read: the
            // rest cannot be replayed after it.
            contents.damaged = true;
            break;
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}

std::filesystem::path BaseCopyOf(const std::filesystem::path& journal)
{
    std::filesystem::path base = journal;
    base.replace_extension(".base");
    return base;
}

std::vector<LeftJournal> FindLeftJournals(const std::filesystem::path& folder)
{
    std::vector<LeftJournal> found;
    std::error_code error;
    // With the error code, a missing or unreadable folder does not throw: the loop ends, and what
    // was found so far is returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() != ".journal")
            continue;
        std::optional<CJournalFile> file = CJournalFile::TakeOver(entry->path());
        if (!file)
            continue;
        bool damaged = false;
        const std::vector<std::string> records = file->ReadRecords(damaged);
        std::optional<JournalContents> contents = DecodeJournal(records, damaged);
        if (!contents)
            continue; // not a journal of this program's, or its header was never whole
        found.push_back({std::move(*file), std::move(*contents)});
    }
    std::stable_sort(found.begin(), found.end(), [](const LeftJournal& a, const LeftJournal& b) {
        return a.contents.LastMs() > b.contents.LastMs();
    });
    return found;
}

void DiscardJournal(LeftJournal& journal)
{
    // The copy's path is derived from the journal's, so it is taken before the journal is removed.
    // A copy that does not exist is no error below.
    const std::filesystem::path base = BaseCopyOf(journal.file.Path());
    journal.file.Remove();
    std::error_code error;
    std::filesystem::remove(base, error);
}

JournalBase OpenJournalBase(const LeftJournal& journal)
{
    const JournalHeader& header = journal.contents.header;
    JournalBase base;
    // An untitled document, or a header without a stamp, never counts as unchanged.
    base.fileUnchanged = !header.file.empty() && header.read && SameBytes(StampOf(header.file), *header.read);
    const std::filesystem::path name = header.file.empty() ? std::filesystem::path("Untitled") : header.file;
    // A table in the header comes before both files, since the steps were recorded from it.
    if (header.table) {
        base.bytes = std::make_unique<CMemoryFile>(*header.table, name);
        return base;
    }
    const std::filesystem::path copy = BaseCopyOf(journal.file.Path());
    // The copy is used only when its size and hash match the recorded stamp, so one cut short is
    // passed over. The document's own file comes second, under the same test. When neither
    // matches, bytes stays null and error is set.
    const bool copyWhole = header.read && SameBytes(StampOf(copy), *header.read);
    try {
        if (copyWhole)
            base.bytes = OpenFileForReading(copy);
        else if (base.fileUnchanged)
            base.bytes = OpenFileForReading(header.file);
        else
            base.error = "The file " + DisplayName(header.file)
                         + " has changed since the journal was made, and the journal's copy of it is not whole.";
    } catch (const CFileException& e) {
        base.error = e.Message();
    }
    return base;
}

} // namespace kavrin
