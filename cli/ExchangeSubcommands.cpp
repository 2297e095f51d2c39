/*
 * Turns parsed export and import arguments into requests for the exchange code and reports what
 * came of them. Both commands settle the format before they open the string file, so a wrong
 * format name fails before any table is read. An import goes through two plans: the translation
 * becomes a list of replacements, and those become one table edit applied to the document in
 * memory. Saving is its last step, so an error or a dry run leaves the string file as it was.
 * Summaries go to stdout, warnings and errors to stderr.
 */
#include "ExchangeSubcommands.h"

#include "CommandError.h"
#include "DocumentFiles.h"
#include "ExchangeFiles.h"
#include "File.h"
#include "FileBytes.h"
#include "Format.h"
#include "KavrinStrEditDoc.h"
#include "Output.h"
#include "TableEdits.h"

#include <cstdio>

namespace kavrin::cli {

namespace {

using exchange::Format;

// A given name decides alone: an unknown one is an error even where the path's extension would
// have told the format. The path is tried only without a name, and what merely labels it in the
// message.
const Format& ChooseFormat(const std::optional<std::string>& given, const std::string& path, const char* what)
{
    const std::string names = exchange::Alternatives(exchange::EachFormat(&Format::name));
    if (given) {
        if (const Format* format = exchange::FormatNamed(*given))
            return *format;
        throw CommandError::Usage("there is no format \"" + *given + "\"; give " + names + ".");
    }
    if (const Format* format = exchange::FormatOfPath(path))
        return *format;
    throw CommandError::Usage(std::string("cannot tell the format of ") + what + " " + DisplayName(path)
                              + " from its name: give --format " + names + ", or name it "
                              + exchange::Alternatives(exchange::SuggestedExtensions()) + ".");
}

// Without a source the page is ignored and the request carries no original at all.
std::optional<exchange::OriginalFile> Original(const std::optional<std::string>& source, CodePage page)
{
    if (!source)
        return std::nullopt;
    return exchange::OriginalFile{*source, page};
}

void PrintWarning(const Result& result)
{
    if (!result.warning().empty())
        std::fprintf(stderr, "kavrinstr: %s\n", result.warning().c_str());
}

void PrintToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

} // namespace

int ExportCommand(const ExportArguments& arguments)
{
    const Format& format = ChooseFormat(arguments.format, arguments.output, "OUT");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);

    exchange::ExportRequest request{arguments.output, Original(arguments.source, arguments.pages.source), {}, {}};
    // The file name alone, without its folders: data/ru/strings.bin gives strings.bin.
    request.settings.projectId = std::filesystem::path(arguments.file).filename().string();
    const FileLanguages languages = ChooseLanguages(arguments.languages, arguments.pages.file, TargetLanguage::optional);
    request.settings.sourceLanguage = languages.source;
    request.settings.targetLanguage = languages.target;
    // csvSeparator must already be a name CsvSeparatorNamed knows, since the result is
    // dereferenced without a test.
    request.settings.separator = *exchange::CsvSeparatorNamed(arguments.csvSeparator);
    request.settings.keepIdentical = arguments.keepIdentical;
    // Standard input has no path to pass on, so stringFile then stays unset.
    if (arguments.file != standardInput)
        request.stringFile = arguments.file;
    const exchange::FileExport done = exchange::ExportToFile({doc.Table(), arguments.pages.file}, format, request);
    if (!done.result)
        throw CommandError::Usage(done.result.message());
    PrintWarning(done.result);
    // Both loops dereference arguments.source and so count on these lists being empty when no
    // source was given.
    for (const std::string& key : done.exported.onlyInFile)
        PrintToStderr(SourceName(arguments.file) + ": " + key + ": not in " + SourceName(*arguments.source)
                      + ", left out");
    for (const std::string& key : done.exported.onlyInSource)
        PrintToStderr(SourceName(*arguments.source) + ": " + key + ": not in " + SourceName(arguments.file)
                      + ", left out");
    Print(exchange::ExportSummaryLine(done.exported) + "\n");
    return EXIT_OK;
}

int ImportCommand(const ImportArguments& arguments)
{
    const Format& format = ChooseFormat(arguments.format, arguments.translation, "TRANSLATION");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);
    const WriteTarget target{arguments.file, arguments.output, arguments.dropTrailingBytes};
    // Comes before the translation is opened, so a refused target costs no planning and consumes
    // no standard input beyond FILE's own.
    RefuseToDropTrailingBytes(doc, target);

    const exchange::ImportRequest request{arguments.translation, Original(arguments.source, arguments.pages.source),
                                          {arguments.ignoreSource, arguments.includeFuzzy}};
    const exchange::CodedTable table{doc.Table(), arguments.pages.file};
    // "-" names standard input here as wherever a command reads a file.
    exchange::FileImportPlan fromFile =
        arguments.translation == standardInput
            ? exchange::PlanImportFromInput(table, format, *OpenInput(standardInput), SourceName(standardInput),
                                            request)
            : exchange::PlanImportFromFile(table, format, request);
    if (!fromFile.result)
        throw CommandError::Usage(fromFile.result.message());
    exchange::ImportPlan& plan = fromFile.plan;
    for (const exchange::ImportMessage& warning : plan.warnings)
        PrintToStderr(exchange::MessageLine(fromFile.name, warning) + " (warning)");
    for (const exchange::ImportMessage& error : plan.errors)
        PrintToStderr(exchange::MessageLine(fromFile.name, error));
    Print(exchange::ImportSummaryLine(plan) + "\n");
    // One error among many good texts is enough to end here, with the table unchanged and the
    // summary already printed.
    if (!plan.errors.empty())
        return EXIT_PROBLEM;
    // Tested after the errors, so a dry run over a faulty translation still returns EXIT_PROBLEM.
    if (arguments.dryRun)
        return EXIT_OK;

    // Taken before the replacements are moved out of the plan, because the answer is needed again
    // after that move.
    const bool changes = plan.Imported() > 0;
    if (changes) {
        PlannedEdit planned = PlanReplaceBatch(doc.Table(), std::move(plan.edit.replacements));
        if (!planned)
            throw CommandError::Refused(planned.message());
        doc.Apply(planned.TakeEdit());
    }
    // An import that changes nothing leaves the file in place untouched.
    if (!changes && WritesInPlace(target))
        return EXIT_OK;
    // Also reached with nothing imported when the write is not in place: OUT then still receives
    // the table.
    const std::string out = arguments.output.value_or(arguments.file);
    SaveDocument(doc, out, arguments.backup);
    return EXIT_OK;
}

} // namespace kavrin::cli
