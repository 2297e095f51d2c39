#include "ExchangeSubcommands.h"

#include "CommandError.h"
#include "DocumentFiles.h"
#include "Export.h"
#include "File.h"
#include "FileBytes.h"
#include "Format.h"
#include "Import.h"
#include "KavrinStrEditDoc.h"
#include "Output.h"
#include "TableEdits.h"
#include "WholeFile.h"

#include <cstdio>
#include <memory>

namespace kavrin::cli {

namespace {

using exchange::CodedTable;
using exchange::Format;

Format ChooseFormat(const std::optional<std::string>& given, const std::string& path, const char* what)
{
    if (given) {
        if (const std::optional<Format> format = exchange::FormatFromName(*given))
            return *format;
        throw CommandError::Usage("there is no format \"" + *given + "\"; give po, xliff or csv.");
    }
    if (const std::optional<Format> format = exchange::FormatFromPath(path))
        return *format;
    throw CommandError::Usage(std::string("cannot tell the format of ") + what + " " + DisplayName(path)
                              + " from its name: give --format po, xliff or csv, or name it .po, .xlf or .csv.");
}

// The original-language file, when one is given.
std::unique_ptr<CKavrinStrEditDoc> OpenOriginal(const std::optional<std::string>& source)
{
    if (!source)
        return nullptr;
    auto doc = std::make_unique<CKavrinStrEditDoc>();
    OpenDocument(*doc, *source);
    return doc;
}

void WriteBytesSafely(const std::string& path, const std::string& bytes)
{
    const Result written = WriteWholeFile(path, bytes);
    if (!written)
        throw CommandError::Usage(written.message());
    if (!written.warning().empty())
        std::fprintf(stderr, "kavrinstr: %s\n", written.warning().c_str());
}

void PrintToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

} // namespace

int ExportCommand(const ExportArguments& arguments)
{
    const Format format = ChooseFormat(arguments.format, arguments.output, "OUT");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);
    const std::unique_ptr<CKavrinStrEditDoc> original = OpenOriginal(arguments.source);

    exchange::ExportSettings settings;
    settings.format = format;
    settings.projectId = std::filesystem::path(arguments.file).filename().string();
    settings.sourceLanguage = arguments.sourceLanguage;
    settings.targetLanguage = arguments.targetLanguage;
    const CodedTable file{doc.Table(), arguments.pages.file};
    const std::optional<CodedTable> source =
        original ? std::optional<CodedTable>(CodedTable{original->Table(), arguments.pages.source}) : std::nullopt;
    const exchange::ExportResult result = exchange::BuildExport(file, source ? &*source : nullptr, settings);

    const exchange::WrittenFile written = exchange::WriteCatalogue(format, result.catalogue);
    if (!written.ok())
        throw CommandError::Usage(DisplayName(arguments.output) + ": " + written.error);
    WriteBytesSafely(arguments.output, written.bytes);
    for (const std::string& key : result.onlyInFile)
        PrintToStderr(SourceName(arguments.file) + ": " + key + ": not in " + SourceName(*arguments.source)
                      + ", left out");
    for (const std::string& key : result.onlyInSource)
        PrintToStderr(SourceName(*arguments.source) + ": " + key + ": not in " + SourceName(arguments.file)
                      + ", left out");
    Print(exchange::ExportSummaryLine(result) + "\n");
    return EXIT_OK;
}

int ImportCommand(const ImportArguments& arguments)
{
    const Format format = ChooseFormat(arguments.format, arguments.translation, "TRANSLATION");
    CKavrinStrEditDoc doc;
    OpenDocument(doc, arguments.file);
    const WriteTarget target{arguments.file, arguments.output, arguments.dropTrailingBytes};
    RefuseToDropTrailingBytes(doc, target);
    const std::unique_ptr<CKavrinStrEditDoc> original = OpenOriginal(arguments.source);

    const std::string name = SourceName(arguments.translation);
    const exchange::TranslationRead read =
        exchange::ReadTranslation(format, ReadFileBytes(arguments.translation), name);
    if (!read.ok())
        throw CommandError::Usage(read.error);

    const CodedTable file{doc.Table(), arguments.pages.file};
    const std::optional<CodedTable> source =
        original ? std::optional<CodedTable>(CodedTable{original->Table(), arguments.pages.source}) : std::nullopt;
    exchange::ImportPlan plan = exchange::PlanImport(file, read.translation, source ? &*source : nullptr,
                                                     {arguments.ignoreSource, arguments.includeFuzzy});
    for (const exchange::ImportMessage& warning : plan.warnings)
        PrintToStderr(exchange::MessageLine(name, warning) + " (warning)");
    for (const exchange::ImportMessage& error : plan.errors)
        PrintToStderr(exchange::MessageLine(name, error));
    Print(exchange::ImportSummaryLine(plan) + "\n");
    if (!plan.errors.empty())
        return EXIT_PROBLEM;
    if (arguments.dryRun)
        return EXIT_OK;

    const bool changes = plan.Imported() > 0;
    if (changes) {
        PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan.edit.replacements));
        if (!planned)
            throw CommandError::Refused(planned.message());
        doc.Apply(planned.TakeEdit());
    }
    // An import that changes nothing leaves the file in place untouched.
    if (!changes && WritesInPlace(target))
        return EXIT_OK;
    const std::string out = arguments.output.value_or(arguments.file);
    SaveDocument(doc, out, arguments.backup);
    return EXIT_OK;
}

} // namespace kavrin::cli
