/*
 * Finds or replaces a pattern in the texts of a string file. Both commands first build the query
 * from the arguments, so a bad pattern ends them before the file is opened. Find scans the records
 * and prints the hits as a listing. Replace plans all new texts against the unchanged table, and
 * only then applies them as one edit and saves.
 */
#include "SearchCommands.h"

#include "CommandError.h"
#include "DocumentFiles.h"
#include "Export.h"
#include "FileBytes.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "Output.h"
#include "TableEdit.h"
#include "TextSearch.h"

#include <memory>

namespace kavrin::cli {

namespace {

// The name serves only the error message, telling the user which argument holds malformed UTF-8.
std::u16string ArgumentText(const std::string& utf8, const std::string& name)
{
    const DecodedText decoded = DecodeUtf8(utf8);
    if (decoded.malformedAt)
        throw CommandError::Usage(name + ": " + MalformedTextMessage(decoded.malformedAt));
    return Utf16Of(decoded.chars);
}

// The editor's message for a pattern that cannot be compiled.
std::string RegexErrorSentence(const RegexError& error)
{
    // The offset counts from 0 and the message from 1, so an error at offset 0 is reported at
    // character 1.
    return "The regular expression is not valid: " + error.message + " (at character "
           + std::to_string(error.offset + 1) + ").";
}

CTextQuery MakeQuery(const SearchArguments& arguments)
{
    const std::u16string text = ArgumentText(arguments.pattern, "PATTERN");
    if (text.empty())
        throw CommandError::Usage("PATTERN is empty: give the text to look for.");
    CTextQuery query(text, arguments.options, arguments.codePage);
    if (query.Error())
        throw CommandError::Usage(RegexErrorSentence(*query.Error()));
    return query;
}

// Zero takes the plural: 0 gives "0 strings", 1 gives "1 string".
std::string Counted(std::size_t count, const char* one, const char* many)
{
    return count == 1 ? std::string("1 ") + one : exchange::GroupedCount(count) + " " + many;
}

// As the editor reports its Replace All.
std::string ReplacedLine(const ReplaceAllPlan& plan)
{
    return "Replaced " + Counted(plan.occurrences, "occurrence", "occurrences") + " in "
           + Counted(plan.strings, "string", "strings") + ".\n";
}

// Each string the batch changes, as list lists it, with its new text.
std::string ChangedLines(const CStringTable& table, const ReplaceAllPlan& plan, CodePage codePage)
{
    std::string out;
    if (!plan.edit)
        return out;
    // Identifiers come from the table and texts from the plan, so this must run before the edit is
    // applied.
    for (const BatchText replaced : std::get<ReplaceTextsEdit>(*plan.edit).replacements)
        out += PositionLine(replaced.position, table[replaced.position]) + "\t"
               + EscapeForListing(replaced.text, codePage) + "\n";
    return out;
}

} // namespace

int FindCommand(const SearchArguments& arguments, bool json)
{
    const CTextQuery query = MakeQuery(arguments);
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    OpenDocument(*doc, arguments.file);
    const std::vector<std::uint32_t> hits =
        *ScanRecords(doc->Table(), [&query](const StringRecord& record) { return query.Matches(record); }, nullptr,
                     {}, ScanThreadCount());
    Print(json ? ListTableAsJson(doc->Table(), arguments.codePage, &hits)
               : ListTable(doc->Table(), arguments.codePage, &hits));
    // The document is given away here, after the last use of its table; hits is a separate vector
    // and can still decide the status.
    KeepUntilExit(std::move(doc));
    return hits.empty() ? EXIT_PROBLEM : EXIT_OK;
}

int ReplaceCommand(const ReplaceArguments& arguments)
{
    const CTextQuery query = MakeQuery(arguments.search);
    const std::u16string with = ArgumentText(arguments.replacement, "REPLACEMENT");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.search.file);
    const WriteTarget target{arguments.search.file, arguments.output, arguments.dropTrailingBytes};
    RefuseToDropTrailingBytes(doc, target);
    ReplaceAllPlan plan = PlanReplaceAll(
        doc.Table(), [&query, &with](const StringRecord& record) { return query.ReplaceIn(TextOf(record), with); });
    // The refusal is looked at first, so that a batch that cannot be stored is not reported as a
    // pattern without matches.
    if (!plan.refusal.empty())
        throw CommandError::Refused(plan.refusal);
    if (plan.occurrences == 0)
        throw CommandError::Problem("no string of " + SourceName(arguments.search.file) + " matches \""
                                    + arguments.search.pattern + "\"; nothing was written.");
    if (arguments.dryRun) {
        Print(ChangedLines(doc.Table(), plan, arguments.search.codePage) + ReplacedLine(plan));
        return EXIT_OK;
    }
    // Texts that come out as they were leave the file in place untouched.
    const bool changes = plan.edit.has_value();
    if (changes)
        doc.Apply(std::move(*plan.edit));
    // An output file of its own is written even when no text changed, so that the command leaves
    // the file it was asked for.
    if (changes || !WritesInPlace(target))
        SaveDocument(doc, arguments.output.value_or(arguments.search.file), arguments.backup);
    // Printed after the save, so that an exception from saving leaves no line claiming the
    // replacement was made.
    Print(ReplacedLine(plan));
    return EXIT_OK;
}

} // namespace kavrin::cli
