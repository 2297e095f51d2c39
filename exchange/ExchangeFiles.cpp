/*
 * Runs exports and imports from paths to results, turning the file errors it catches into a failed
 * Result. An export reads the original if one is given, then lets the format's writer pull entries
 * one by one from CExportEntries while a buffer passes the text on to the output. An import reads
 * the original, then the translation's bytes, has the format parse them and hands the outcome to
 * PlanImport. Both import entry points share PlanImportOf and differ in the function they give it
 * for fetching the bytes.
 */
#include "ExchangeFiles.h"

#include "File.h"
#include "StringFileRead.h"
#include "WholeFile.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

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
    // Checked before the output is opened, so a bad original leaves an existing translation file
    // as it was.
    if (!original.result) {
        done.result = original.result;
        return done;
    }
    const std::optional<CodedTable> source = Coded(original, request.original);
    ExportSettings settings = request.settings;
    settings.revisionTime = RevisionTimeOf(request.stringFile);
    try {
        const std::unique_ptr<CFile> output = OpenFileForSafeWriting(request.output);
        done.exported = ExportInto(file, source ? &*source : nullptr, format, settings, *output);
        // Commit comes last, so an exception while writing skips it. The tally is already stored
        // by then: when Commit itself throws, exported is filled although result is a failure, so
        // result has to be looked at first.
        output->Commit();
        done.result = Result::Ok(output->Warning());
    } catch (const CFileException& e) {
        done.result = Result::Error(e.Message());
    }
    return done;
}

ExportTally ExportInto(const CodedTable& file, const CodedTable* original, const Format& format,
                       const ExportSettings& settings, CFile& output)
{
    CExportEntries entries(file, original, format, settings);
    CWriteBuffer out([&output](std::string_view bytes) { output.Write(bytes.data(), bytes.size()); });
    format.write(entries.Header(), [&entries](CatalogueEntry& entry) { return entries.Next(entry); }, out);
    // The tally is complete once the writer has pulled entries until Next returned false, so it is
    // taken after write.
    return entries.TakeTally();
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
    // Tested before read is called, so a failing original leaves the input unconsumed.
    if (!original.result) {
        planned.result = original.result;
        return planned;
    }
    TranslationRead translation;
    {
        std::string bytes;
        if (planned.result = read(bytes); !planned.result)
            return planned;
        translation = format.read(std::move(bytes), planned.name);
    } // the file's bytes are not needed for the plan
    if (!translation.ok()) {
        planned.result = Result::Error(translation.error);
        return planned;
    }
    const std::optional<CodedTable> source = Coded(original, request.original);
    planned.plan = PlanImport(file, translation.translation, source ? &*source : nullptr, request.options);
    return planned;
}

// The whole of input, unless it holds more than a translation file may.
Result ReadTranslation(CFile& input, const std::string& name, std::string& bytes)
{
    try {
        if (input.Size() <= MAX_TRANSLATION_FILE)
            bytes = ReadUpTo(input, MAX_TRANSLATION_FILE);
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    } catch (const std::bad_alloc&) {
        return Result::Error("Cannot read " + name + ": there is not enough memory.");
    }
    // The first test spares reading an input that already reports too large a size; this one also
    // covers bytes that exceed the limit whatever Size says. Exactly 1 << 30 bytes pass, one more
    // is refused.
    if (input.Size() > MAX_TRANSLATION_FILE || bytes.size() > MAX_TRANSLATION_FILE) {
        bytes = std::string();
        return Result::Error(name + ": the file is larger than 1 GiB, more than a translation of a string file "
                                    "can take; it is not read.");
    }
    return Result::Ok();
}

} // namespace

Result ReadTranslationFile(const std::filesystem::path& path, std::string& bytes)
{
    try {
        const std::unique_ptr<CFile> input = OpenFileForReading(path);
        return ReadTranslation(*input, DisplayName(path), bytes);
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    }
}

FileImportPlan PlanImportFromFile(const CodedTable& file, const Format& format, const ImportRequest& request)
{
    return PlanImportOf(file, format, request, DisplayName(request.translation),
                        [&](std::string& bytes) { return ReadTranslationFile(request.translation, bytes); });
}

FileImportPlan PlanImportFromInput(const CodedTable& file, const Format& format, CFile& input, std::string name,
                                   const ImportRequest& request)
{
    // name is copied into the call, not moved, because the lambda refers to it and reads it later.
    return PlanImportOf(file, format, request, name,
                        [&](std::string& bytes) { return ReadTranslation(input, name, bytes); });
}

std::int64_t RevisionTimeOf(const std::filesystem::path& stringFile)
{
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        std::int64_t seconds = 0;
        const char* end = epoch + std::char_traits<char>::length(epoch);
        // The whole value has to be a number that fits: 1700000000 is taken, while 1700000000s
        // stops at the s, before end, and is passed over in favour of the file's time.
        if (const auto [at, error] = std::from_chars(epoch, end, seconds); error == std::errc() && at == end)
            return seconds;
    }
    std::error_code error;
    if (!stringFile.empty()) {
        // This overload reports a missing file in error instead of throwing, and the current time
        // is then used.
        const auto modified = std::filesystem::last_write_time(stringFile, error);
        // The epoch of file_clock is up to the implementation, so the time is converted to the
        // system clock before its seconds since 1970 are counted.
        if (!error)
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::file_clock::to_sys(modified).time_since_epoch())
                .count();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace kavrin::exchange
