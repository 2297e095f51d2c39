#include "ExchangeFiles.h"

#include "File.h"
#include "StringFileRead.h"
#include "WholeFile.h"

#include <functional>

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

namespace {

// Reads the original, then the translation's bytes when read gives them,
// and plans the import.
FileImportPlan PlanImportOf(const CodedTable& file, const Format& format, const ImportRequest& request,
                            std::string name, const std::function<Result(std::string&)>& read)
{
    FileImportPlan planned;
    planned.name = std::move(name);
    const StringFileRead original = ReadOriginal(request.original);
    if (!original.result) {
        planned.result = original.result;
        return planned;
    }
    std::string bytes;
    if (planned.result = read(bytes); !planned.result)
        return planned;
    const TranslationRead translation = format.read(bytes, planned.name);
    if (!translation.ok()) {
        planned.result = Result::Error(translation.error);
        return planned;
    }
    const std::optional<CodedTable> source = Coded(original, request.original);
    planned.plan = PlanImport(file, translation.translation, source ? &*source : nullptr, request.options);
    return planned;
}

} // namespace

FileImportPlan PlanImportFromFile(const CodedTable& file, const Format& format, const ImportRequest& request)
{
    return PlanImportOf(file, format, request, DisplayName(request.translation),
                        [&request](std::string& bytes) { return ReadWholeFile(request.translation, bytes); });
}

FileImportPlan PlanImportFromBytes(const CodedTable& file, const Format& format, std::string_view bytes,
                                   std::string name, const ImportRequest& request)
{
    return PlanImportOf(file, format, request, std::move(name), [bytes](std::string& into) {
        into.assign(bytes);
        return Result::Ok();
    });
}

} // namespace kavrin::exchange
