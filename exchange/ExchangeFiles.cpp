#include "ExchangeFiles.h"

#include "File.h"
#include "StringFileRead.h"
#include "WholeFile.h"

namespace kavrin::exchange {

namespace {

// The original when there is one; an empty table that was read without a
// fault otherwise.
StringFileRead ReadOriginal(const std::optional<OriginalFile>& original)
{
    return original ? ReadStringFile(original->path) : StringFileRead{};
}

// The original's table read, with the code page of its texts; none without one.
std::optional<CodedTable> Coded(const StringFileRead& read, const std::optional<OriginalFile>& original)
{
    return original ? std::optional<CodedTable>(CodedTable{read.table, original->page}) : std::nullopt;
}

} // namespace

FileExport ExportToFile(const CodedTable& file, const Format& format, const ExportRequest& request)
{
    FileExport done;
    const StringFileRead original = ReadOriginal(request.original);
    if (!original.result) {
        done.result = original.result;
        return done;
    }
    const std::optional<CodedTable> source = Coded(original, request.original);
    done.exported = BuildExport(file, source ? &*source : nullptr, format, request.settings);
    const WrittenFile written = format.write(done.exported.catalogue);
    done.result = written.ok() ? WriteWholeFile(request.output, written.bytes)
                               : Result::Error(DisplayName(request.output) + ": " + written.error);
    return done;
}

FileImportPlan PlanImportFromFile(const CodedTable& file, const Format& format, const ImportRequest& request)
{
    FileImportPlan planned;
    planned.name = DisplayName(request.translation);
    const StringFileRead original = ReadOriginal(request.original);
    if (!original.result) {
        planned.result = original.result;
        return planned;
    }
    std::string bytes;
    if (planned.result = ReadWholeFile(request.translation, bytes); !planned.result)
        return planned;
    const TranslationRead read = format.read(bytes, planned.name);
    if (!read.ok()) {
        planned.result = Result::Error(read.error);
        return planned;
    }
    const std::optional<CodedTable> source = Coded(original, request.original);
    planned.plan = PlanImport(file, read.translation, source ? &*source : nullptr, request.options);
    return planned;
}

} // namespace kavrin::exchange
