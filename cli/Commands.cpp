#include "Commands.h"

#include "Backup.h"
#include "CommandError.h"
#include "DocumentFiles.h"
#include "File.h"
#include "FileBytes.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "Output.h"
#include "Position.h"
#include "RecordText.h"
#include "Renumbering.h"
#include "StringKey.h"
#include "TableEdits.h"
#include "TableReport.h"

#include <memory>

namespace kavrin::cli {

namespace {

WriteTarget TargetOf(const EditArguments& arguments)
{
    return {arguments.file, arguments.output, arguments.dropTrailingBytes};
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

std::string RenumberingLines(const CStringTable& table, const TableEdit& edit)
{
    std::string out;
    for (const Renumbered& changed : RenumberingOf(table, edit))
        out += std::to_string(changed.position) + "\t" + FormatKey({changed.from}) + "\t" + FormatKey({changed.to})
               + "\n";
    return out;
}

} // namespace

int ListCommand(const std::string& file, bool json, CodePage codePage)
{
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    OpenDocument(*doc, file);
    if (json)
        Print(ListTableAsJson(doc->Table(), codePage));
    else
        ListTable(doc->Table(), codePage, nullptr, [](std::string_view part) { Print(part); });
    KeepUntilExit(std::move(doc));
    return EXIT_OK;
}

int ShowCommand(const std::string& file, const std::string& position, CodePage codePage)
{
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    OpenDocument(*doc, file);
    Print(RecordTextToUtf8(codePage, TextOf(doc->m_records[ResolvePosition(*doc, position)])) + "\n");
    KeepUntilExit(std::move(doc));
    return EXIT_OK;
}

namespace {
// The old files that saves with a backup left beside this one when they were
// killed: worth a look before they are removed by the next save there.
std::string LeftoverBackupLines(const std::string& file)
{
    std::string lines;
    for (const std::filesystem::path& leftover : FindLeftoverBackups(BackupPathOf(file).parent_path()))
        lines += "left by an interrupted save: " + leftover.filename().string()
                 + " (a copy of a file as it was before that save; the next save in the folder removes it)\n";
    return lines;
}
} // namespace

int CheckCommand(const std::string& file, CodePage codePage)
{
    // The file is read once, and the round trip is judged from what the
    // reader found in those very bytes: a pipe, which gives its bytes only
    // once, or a file that changes meanwhile cannot make the two disagree.
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    if (const Result result = doc->ReadFrom(*OpenInput(file)); !result)
        throw CommandError::Usage(result.message());
    const TableReport report = CheckTable(doc->Table(), {doc->m_nTrailingBytes, doc->m_nRawLineBreakAt}, codePage);
    Print(report.text);
    if (file != standardInput)
        Print(LeftoverBackupLines(file));
    KeepUntilExit(std::move(doc));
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
    SaveDocument(doc, out);
    return EXIT_OK;
}

int CopyCommand(const std::string& in, const std::string& out)
{
    CKavrinStrEditDoc doc;
    OpenDocument(doc, in);
    SaveDocument(doc, out);
    return EXIT_OK;
}

int EditCommand(EditKind kind, const EditArguments& arguments)
{
    // A dry run renumbers the same whatever the text: it may leave it out.
    const bool givesText = arguments.text || arguments.textFile || !arguments.dryRun;
    const bool storesText = kind != EditKind::remove && givesText;
    const std::string text = storesText ? TakeText(arguments) : std::string();
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);
    RefuseToDropTrailingBytes(doc, TargetOf(arguments));
    const std::size_t cur = ResolveEditPosition(doc, kind, arguments.position);
    PlannedEdit planned = PlanEdit(doc.Table(), kind, cur, text);
    if (!planned)
        throw CommandError::Refused(planned.message());
    if (arguments.dryRun) {
        Print(RenumberingLines(doc.Table(), planned.edit()));
        return EXIT_OK;
    }
    doc.Apply(planned.TakeEdit());
    const std::string out = arguments.output.value_or(arguments.file);
    SaveDocument(doc, out, arguments.backup);
    if (doc.m_nStringCount > 0)
        Print(PositionLine(planned.index(), doc.m_records[planned.index()]) + "\n");
    return EXIT_OK;
}

} // namespace kavrin::cli
