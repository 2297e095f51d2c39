#include "Commands.h"

#include "CommandError.h"
#include "File.h"
#include "FileBytes.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "MemoryFile.h"
#include "Output.h"
#include "Position.h"
#include "RecordText.h"
#include "TableEdits.h"
#include "TableReport.h"

#include <cstdio>
#include <filesystem>

namespace kavrin::cli {

namespace {

void Open(CKavrinStrEditDoc& doc, const std::string& file)
{
    if (const Result result = doc.OnOpenDocument(file); !result)
        throw CommandError::Usage(result.message());
}

// A save that went ahead with something to say (the file now belongs to the
// user who saved it) says it on stderr, and the command still succeeds.
void Save(CKavrinStrEditDoc& doc, const std::string& file)
{
    const Result result = doc.OnSaveDocument(file);
    if (!result)
        throw CommandError::Usage(result.message());
    if (!result.warning().empty())
        std::fprintf(stderr, "kavrinstr: %s\n", result.warning().c_str());
}

bool WritesInPlace(const EditArguments& arguments)
{
    std::error_code error;
    return !arguments.output || *arguments.output == arguments.file
           || std::filesystem::equivalent(*arguments.output, arguments.file, error);
}

// An edit in place would silently drop the bytes after the last string.
void RefuseToDropTrailingBytes(const CKavrinStrEditDoc& doc, const EditArguments& arguments)
{
    if (doc.m_nTrailingBytes == 0 || arguments.dropTrailingBytes || !WritesInPlace(arguments))
        return;
    throw CommandError::Problem(TrailingBytesWarning(arguments.file, doc.m_nTrailingBytes)
                                + " Give --drop-trailing-bytes to save without them, or -o OUT to write elsewhere.");
}

// The text of an edit as a record's bytes; a text that cannot be stored is a
// bad argument.
std::string TakeText(const EditArguments& arguments)
{
    if (arguments.text && arguments.textFile)
        throw CommandError::Usage("give either TEXT or --text-file, not both.");
    if (!arguments.text && !arguments.textFile)
        throw CommandError::Usage("give the new text as TEXT or with --text-file FILE.");
    const std::string utf8 = arguments.text ? *arguments.text : ReadTextFile(*arguments.textFile);
    EncodeResult encoded = RecordTextFromUtf8(arguments.codePage, utf8);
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

} // namespace

int ListCommand(const std::string& file, bool json, CodePage codePage)
{
    CKavrinStrEditDoc doc;
    Open(doc, file);
    Print(json ? ListTableAsJson(doc.Table(), codePage) : ListTable(doc.Table(), codePage));
    return EXIT_OK;
}

int ShowCommand(const std::string& file, const std::string& position, CodePage codePage)
{
    CKavrinStrEditDoc doc;
    Open(doc, file);
    Print(RecordTextToUtf8(codePage, TextOf(doc.m_records[ResolvePosition(doc, position)])) + "\n");
    return EXIT_OK;
}

int CheckCommand(const std::string& file, CodePage codePage)
{
    // The file is read once, and the table is read from the very bytes the
    // round trip compares with: a pipe, which gives its bytes only once, or a
    // file that changes meanwhile cannot make the two disagree.
    CMemoryFile bytes(ReadFileBytes(file), file);
    CKavrinStrEditDoc doc;
    if (const Result result = doc.ReadFrom(bytes); !result)
        throw CommandError::Usage(result.message());
    const TableReport report = CheckTable(doc.Table(), bytes.Bytes(), codePage);
    Print(report.text);
    if (report.problems.empty())
        return EXIT_OK;
    std::string summary;
    for (const std::string& problem : report.problems)
        summary += (summary.empty() ? "" : ", ") + problem;
    throw CommandError::Problem(SourceName(file) + " has problems: " + summary + ".");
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
    RefuseToDropTrailingBytes(doc, arguments);
    const std::size_t cur = ResolveEditPosition(doc, kind, arguments.position);
    PlannedEdit planned = PlanEdit(doc.Table(), kind, cur, text);
    if (!planned)
        throw CommandError::Refused(planned.message());
    doc.Apply(planned.TakeEdit());
    Save(doc, arguments.output.value_or(arguments.file));
    if (doc.m_nStringCount > 0)
        Print(PositionLine(planned.index(), doc.m_records[planned.index()]) + "\n");
    return EXIT_OK;
}

} // namespace kavrin::cli
