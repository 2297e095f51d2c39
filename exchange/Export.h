#pragma once

#include "Catalogue.h"
#include "CodePage.h"
#include "Format.h"
#include "StringKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {
class CStringTable;
}

namespace kavrin::exchange {

// A string file's table with the code page its texts are in.
struct CodedTable {
    const CStringTable& table;
    CodePage page;
};

struct ExportSettings {
    std::string projectId;            // the file's name
    std::string sourceLanguage = "en";
    std::string targetLanguage;       // empty: none
    // When the translation was last revised, in seconds since 1970 (UTC).
    std::int64_t revisionTime = 0;
    char separator = ',';             // between a CSV file's fields
    // With an original: write a text that is still the original's
    // (TranslationState's untranslated) as a translation, not as none.
    bool keepIdentical = false;
};

// What an export wrote and what it left out.
struct ExportTally {
    std::size_t written = 0;            // entries
    std::size_t emptySourceLeftOut = 0; // where the format cannot write an empty source
    std::vector<std::string> onlyInFile;   // keys the original does not hold, left out
    std::vector<std::string> onlyInSource; // keys only the original holds, left out
};

// The entries of file's strings, in table order, made one at a time as a
// writer asks for them, so that an export of any size holds one entry. Without
// an original, a template: the file's texts are the sources, nothing is
// translated. With one, the sources are the original's texts by key and the
// file's texts are the translations, but for a text that is still the
// original's, which is untranslated unless settings keep it; a key only one
// of them holds is left out and listed, as is an empty source that the
// format cannot write. The tables must outlive it.
class CExportEntries {
public:
    CExportEntries(const CodedTable& file, const CodedTable* original, const Format& format,
                   const ExportSettings& settings);

    [[nodiscard]] const CatalogueHeader& Header() const { return m_header; }
    // Fills entry with the next entry; false after the last, when the tally
    // is complete.
    bool Next(CatalogueEntry& entry);
    [[nodiscard]] const ExportTally& Tally() const { return m_tally; }
    [[nodiscard]] ExportTally TakeTally() { return std::move(m_tally); }

private:
    void ListOnlyInSource();

    const CodedTable& m_file;
    const CodedTable* m_original;
    bool m_writesEmptySource;
    bool m_keepIdentical;
    CatalogueHeader m_header;
    CStringKeys m_keys;
    std::optional<CStringKeys> m_originalKeys;
    // For each string, the original's string with its key (NO_MATCH: none).
    std::vector<std::uint32_t> m_inOriginal;
    std::size_t m_next = 0;
    ExportTally m_tally;
};

struct ExportResult {
    Catalogue catalogue;
    ExportTally tally;
};

// The whole catalogue of CExportEntries in memory.
[[nodiscard]] ExportResult BuildExport(const CodedTable& file, const CodedTable* original, const Format& format,
                                       const ExportSettings& settings);

// "Exported 1,234 strings, 2 with an empty source text left out, 3 keys in
// only one of the files."
[[nodiscard]] std::string ExportSummaryLine(const ExportTally& tally);

// "2026-12-18 12:00+0000": a time as a PO header gives it, in UTC.
[[nodiscard]] std::string RevisionDate(std::int64_t secondsSince1970);

// 1234 as "1,234".
[[nodiscard]] std::string GroupedCount(std::size_t count);

} // namespace kavrin::exchange
