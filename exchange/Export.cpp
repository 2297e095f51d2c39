/*
 * Turns a string table into the catalogue that a format's writer puts into a file, and words the
 * report of it. BuildExport walks the table once by position, but pairs its strings with an
 * original's by key, so the two tables may stand in different orders. A string that cannot be
 * paired or written leaves the catalogue and is listed or counted in the result, from which
 * ExportSummaryLine makes its sentence.
 */
#include "Export.h"

#include "ExchangeText.h"
#include "Placeholders.h"
#include "ProgramInfo.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TranslationState.h"

#include <ctime>

namespace kavrin::exchange {

namespace {

std::string NoteFor(std::size_t position, const StringRecord& record)
{
    return "position " + std::to_string(position) + ", " + (IsGameString(record) ? "game string" : "added string");
}

std::string Plural(std::size_t count, const std::string& one, const std::string& many)
{
    return GroupedCount(count) + " " + (count == 1 ? one : many);
}

} // namespace

ExportResult BuildExport(const CodedTable& file, const CodedTable* original, const Format& format,
                         const ExportSettings& settings)
{
    ExportResult result;
    Catalogue& catalogue = result.catalogue;
    catalogue.projectId = settings.projectId;
    catalogue.sourceLanguage = settings.sourceLanguage;
    catalogue.targetLanguage = settings.targetLanguage;
    catalogue.revisionDate = RevisionDate(settings.revisionTime);
    catalogue.generator = std::string("KavrinStrEdit ") + kProgramVersion;
    catalogue.separator = settings.separator;

    const CStringKeys keys(file.table);
    const std::optional<CStringKeys> originalKeys =
        original ? std::optional<CStringKeys>(original->table) : std::nullopt;
    // By position, which of the original's strings found a partner. It is empty without an
    // original, so the closing loop then never touches originalKeys.
    std::vector<bool> originalUsed(original ? original->table.Records().size() : 0);
    catalogue.entries.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const StringRecord& record = file.table[i];
        CatalogueEntry entry;
        entry.key = FormatKey(keys[i]);
        if (original) {
            const std::optional<std::size_t> at = originalKeys->Find(keys[i]);
            if (!at) {
                result.onlyInFile.push_back(entry.key);
                continue;
            }
            // Marked before the test for an empty source, so a string left out for that is not
            // listed as missing from the file too.
            originalUsed[*at] = true;
            const std::string_view source = TextOf(original->table[*at]);
            entry.source = ExchangeTextFromRecord(original->page, source);
            // A text still the original's leaves the target empty, which an import counts as
            // untranslated. With keepIdentical the texts are not compared at all.
            if (settings.keepIdentical
                || StateAgainstOriginal(TextOf(record), file.page, source, original->page)
                       != TranslationState::untranslated)
                entry.target = ExchangeTextFromRecord(file.page, TextOf(record));
        } else {
            entry.source = ExchangeTextFromRecord(file.page, TextOf(record));
        }
        // With an original this is the original's text, so a string whose original is empty is
        // left out even when the file has a text for it.
        if (entry.source.empty() && !format.writesEmptySource) {
            ++result.emptySourceLeftOut;
            continue;
        }
        entry.note = NoteFor(i, record);
        entry.cFormat = IsCFormat(entry.source);
        catalogue.entries.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < originalUsed.size(); ++i)
        if (!originalUsed[i])
            result.onlyInSource.push_back(FormatKey((*originalKeys)[i]));
    return result;
}

std::string ExportSummaryLine(const ExportResult& result)
{
    std::string line = "Exported " + Plural(result.catalogue.entries.size(), "string", "strings");
    if (result.emptySourceLeftOut > 0)
        line += ", " + GroupedCount(result.emptySourceLeftOut) + " with an empty source text left out";
    if (const std::size_t unmatched = result.onlyInFile.size() + result.onlyInSource.size(); unmatched > 0)
        line += ", " + Plural(unmatched, "key", "keys") + " in only one of the files left out";
    return line + ".";
}

std::string RevisionDate(std::int64_t secondsSince1970)
{
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

std::string GroupedCount(std::size_t count)
{
    std::string digits = std::to_string(count);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567, then 1,234,567. Stopping at 3 keeps a comma from the front, so 123 stays
    // 123.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

} // namespace kavrin::exchange
