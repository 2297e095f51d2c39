#include "Commands.h"

#include "CommandError.h"
#include "File.h"
#include "FileBytes.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "MemoryFile.h"
#include "Position.h"
#include "RecordText.h"
#include "TableEdits.h"
#include "TableReport.h"

#include <cstdio>

namespace kavrin::cli {

namespace {

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void Open(CKavrinStrEditDoc& doc, const std::string& file)
{
    if (const Result result = doc.OnOpenDocument(file); !result)
        throw CommandError::Usage(result.message());
}

void Save(CKavrinStrEditDoc& doc, const std::string& file)
{
    if (const Result result = doc.OnSaveDocument(file); !result)
        throw CommandError::Usage(result.message());
}

// The text of an edit as a record's bytes; a text that cannot be stored is a
// bad argument.
std::string TakeText(const EditArguments& arguments)
{
    if (arguments.text && arguments.textFile)
        throw CommandError::Usage("give either TEXT or --text-file, not both.");
    if (!arguments.text && !arguments.textFile)
        throw CommandError::Usage("give the new text as TEXT or with --text-file FILE.");
    const std::string utf8 = arguments.text         ? *arguments.text
                             : *arguments.textFile == "-" ? ReadStandardInput()
                                                          : ReadFileBytes(*arguments.textFile);
    EncodeResult encoded = RecordTextFromUtf8(utf8);
    if (!encoded.ok())
        throw CommandError::Usage(encoded.error);
    return std::move(encoded.bytes);
}

// For append, "end" names no current record: the string goes to the end.
std::size_t ResolveEditPosition(const CKavrinStrEditDoc& doc, EditKind kind, const std::string& position)
{
    if (kind == EditKind::append && position == "end")
        return doc.m_nStringCount;
    return ResolvePosition(doc, position);
}

EditResult RunEdit(CKavrinStrEditDoc& doc, EditKind kind, std::size_t cur, const std::string& text)
{
    switch (kind) {
    case EditKind::replaceText: return ReplaceText(doc, cur, text);
    case EditKind::insert: return InsertString(doc, cur, text);
    case EditKind::append: return AppendString(doc, cur, text);
    case EditKind::appendToGroup: return AppendToGroup(doc, text);
    case EditKind::remove: return RemoveString(doc, cur);
    }
    return EditResult::Refused("unknown edit");
}

} // namespace

int ListCommand(const std::string& file, bool json)
{
    CKavrinStrEditDoc doc;
    Open(doc, file);
    Print(json ? ListTableAsJson(doc) : ListTable(doc));
    return EXIT_OK;
}

int ShowCommand(const std::string& file, const std::string& position)
{
    CKavrinStrEditDoc doc;
    Open(doc, file);
    Print(RecordTextToUtf8(TextOf(doc.m_records[ResolvePosition(doc, position)])) + "\n");
    return EXIT_OK;
}

int CheckCommand(const std::string& file)
{
    // The file is read once, and the table is read from the very bytes the
    // round trip compares with: a pipe, which gives its bytes only once, or a
    // file that changes meanwhile cannot make the two disagree.
    CMemoryFile bytes(ReadFileBytes(file), file);
    CKavrinStrEditDoc doc;
    if (const Result result = doc.ReadFrom(bytes); !result)
        throw CommandError::Usage(result.message());
    const TableReport report = CheckTable(doc, bytes.Bytes());
    Print(report.text);
    if (report.problems.empty())
        return EXIT_OK;
    std::string summary;
    for (const std::string& problem : report.problems)
        summary += (summary.empty() ? "" : ", ") + problem;
    throw CommandError::Problem(DisplayName(file) + " has problems: " + summary + ".");
}

int NewCommand(const std::string& out)
{
    CKavrinStrEditDoc doc;
    doc.OnNewDocument();
    Save(doc, out);
    return EXIT_OK;
}

int CopyCommand(const std::string& in, const std::string& out)
{
    CKavrinStrEditDoc doc;
    Open(doc, in);
    Save(doc, out);
    return EXIT_OK;
}

int EditCommand(EditKind kind, const EditArguments& arguments)
{
    const bool storesText = kind != EditKind::remove;
    const std::string text = storesText ? TakeText(arguments) : std::string();
    CKavrinStrEditDoc doc;
    Open(doc, arguments.file);
    const std::size_t cur = ResolveEditPosition(doc, kind, arguments.position);
    const EditResult result = RunEdit(doc, kind, cur, text);
    if (!result)
        throw CommandError::Refused(result.message());
    Save(doc, arguments.output.value_or(arguments.file));
    if (doc.m_nStringCount > 0)
        Print(PositionLine(result.index(), doc.m_records[result.index()]) + "\n");
    return EXIT_OK;
}

} // namespace kavrin::cli
