/*
 * Turns a string table into the entries of a translation catalogue, one per successful call of
 * Next, and tallies what was written and left out. The constructor matches the file's keys with
 * those of the original, if there is one; Next then walks the file in table order, taking sources
 * from the original and targets from the file. The call that first returns false adds the
 * original's unmatched keys, so the tally is to be taken after it. BuildExport collects the
 * entries in memory.
 */
#include "Export.h"

#include "ExchangeText.h"
#include "Placeholders.h"
#include "ProgramInfo.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TranslationState.h"

#include <charconv>
#include <ctime>
#include <iterator>

namespace kavrin::exchange {

namespace {

// "position 12, game string".
void SetNote(std::string& note, std::size_t position, const StringRecord& record)
{
    // Room for the 20 digits of the largest 64-bit count, so the conversion's error needs no test.
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), position);
    note.assign("position ").append(digits, end).append(IsGameString(record) ? ", game string" : ", added string");
}

std::string Plural(std::size_t count, const std::string& one, const std::string& many)
{
    return GroupedCount(count) + " " + (count == 1 ? one : many);
}

CatalogueHeader HeaderOf(const ExportSettings& settings)
{
    CatalogueHeader header;
    header.projectId = settings.projectId;
    header.sourceLanguage = settings.sourceLanguage;
    header.targetLanguage = settings.targetLanguage;
    header.revisionDate = RevisionDate(settings.revisionTime);
    header.generator = std::string("KavrinStrEdit ") + kProgramVersion;
    header.separator = settings.separator;
    return header;
}

} // namespace

// Members are initialised in the order the class declares them, so m_keys and m_originalKeys must
// be declared before m_inOriginal, which is matched from both. It holds, for each record of the
// file, the index of its match in the original, or NO_MATCH.
CExportEntries::CExportEntries(const CodedTable& file, const CodedTable* original, const Format& format,
                               const ExportSettings& settings)
    : m_file(file), m_original(original), m_writesEmptySource(format.writesEmptySource),
      m_keepIdentical(settings.keepIdentical), m_header(HeaderOf(settings)), m_keys(file.table),
      m_originalKeys(original ? std::optional<CStringKeys>(original->table) : std::nullopt),
      m_inOriginal(original ? m_keys.MatchIn(*m_originalKeys) : std::vector<std::uint32_t>())
{
}

bool CExportEntries::Next(CatalogueEntry& entry)
{
    for (; m_next < m_keys.size(); ++m_next) {
        const StringRecord& record = m_file.table[m_next];
        entry.key.clear();
        AppendKey(entry.key, m_keys[m_next]);
        entry.source.clear();
        entry.target.clear();
        if (m_original) {
            const std::uint32_t at = m_inOriginal[m_next];
            if (at == CStringKeys::NO_MATCH) {
                m_tally.onlyInFile.push_back(entry.key);
                continue;
            }
            const std::string_view source = TextOf(m_original->table[at]);
            AppendExchangeText(entry.source, m_original->page, source);
            // When the comparison gives untranslated and keepIdentical is off, the target stays
            // empty, but the entry can still be written.
            if (m_keepIdentical
                || StateAgainstOriginal(TextOf(record), m_file.page, source, m_original->page)
                       != TranslationState::untranslated)
                AppendExchangeText(entry.target, m_file.page, TextOf(record));
        } else {
            AppendExchangeText(entry.source, m_file.page, TextOf(record));
        }
        if (entry.source.empty() && !m_writesEmptySource) {
            ++m_tally.emptySourceLeftOut;
            continue;
        }
        SetNote(entry.note, m_next, record);
        entry.cFormat = IsCFormat(entry.source);
        ++m_tally.written;
        // Returning skips the loop's increment, so without this the next call would give the same
        // record again.
        ++m_next;
        return true;
    }
    // m_next doubles as the mark that the list is made: with 3 records it goes from 3 to 4 here,
    // and a further call enters neither the loop nor this branch.
    if (m_original && m_next == m_keys.size()) {
        ListOnlyInSource();
        ++m_next; // listed once
    }
    return false;
}

void CExportEntries::ListOnlyInSource()
{
    // A matched record counts as used even when Next left it out for its empty source, since its
    // key is in both files.
    std::vector<bool> used(m_original->table.Records().size());
    for (const std::uint32_t at : m_inOriginal)
        if (at != CStringKeys::NO_MATCH)
            used[at] = true;
    for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i])
            m_tally.onlyInSource.push_back(FormatKey((*m_originalKeys)[i]));
}

ExportResult BuildExport(const CodedTable& file, const CodedTable* original, const Format& format,
                         const ExportSettings& settings)
{
    CExportEntries entries(file, original, format, settings);
    ExportResult result;
    static_cast<CatalogueHeader&>(result.catalogue) = entries.Header();
    for (CatalogueEntry entry; entries.Next(entry);)
        result.catalogue.entries.push_back(entry);
    result.tally = entries.TakeTally();
    return result;
}

std::string ExportSummaryLine(const ExportTally& tally)
{
    std::string line = "Exported " + Plural(tally.written, "string", "strings");
    if (tally.emptySourceLeftOut > 0)
        line += ", " + GroupedCount(tally.emptySourceLeftOut) + " with an empty source text left out";
    if (const std::size_t unmatched = tally.onlyInFile.size() + tally.onlyInSource.size(); unmatched > 0)
        line += ", " + Plural(unmatched, "key", "keys") + " in only one of the files left out";
    return line + ".";
}

std::string RevisionDate(std::int64_t secondsSince1970)
{
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    // UTC, because the offset +0000 is written as fixed text: 0 gives 1970-01-01 00:00+0000.
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

std::string GroupedCount(std::size_t count)
{
    std::string digits = std::to_string(count);
    // Works from the right, so the places still to come do not shift: 1234567 gets a comma at 4,
    // then at 1, and becomes 1,234,567. Stopping at 3 keeps 123 from getting a leading comma.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

} // namespace kavrin::exchange
