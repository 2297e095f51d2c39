#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin::exchange {

// What an export writes: one entry per string, its texts already in the
// formats' UTF-8 (ExchangeText.h).
struct CatalogueEntry {
    std::string key;    // FormatKey of the string
    std::string source; // the text to translate
    std::string target; // the translation; empty: none yet
    std::string note;   // for the translator: "position 12, game string"
    bool cFormat = false;
};

// What a file says of itself before its entries.
struct CatalogueHeader {
    std::string projectId;      // the string file's name
    std::string sourceLanguage; // "en"
    std::string targetLanguage; // empty: not given
    std::string revisionDate;   // when the translation was last revised: "2026-12-18 12:00+0000"
    std::string generator;      // the program that wrote it: "KavrinStrEdit 1.0"
    char separator = ',';       // between the fields of a CSV file
};

// A whole catalogue in memory, for a writer fed from a list.
struct Catalogue : CatalogueHeader {
    std::vector<CatalogueEntry> entries;
};

// One entry of a translation file as it was read. Its texts lie in the
// bytes its translation holds (Translation::bytes), or in bytes that live
// as long.
struct TranslationEntry {
    std::string_view key; // as written; not yet checked
    std::string_view source;
    std::string_view target;
    bool fuzzy = false;
    std::size_t line = 0; // where the entry starts, from 1; 0: not known
};

// Bytes that stay where they are for as long as their holder lives, also
// when it is moved: texts copied one behind the other into a few large
// blocks, and whole buffers kept as they are (a file read, its texts
// unescaped in place). No allocation per text.
class CKeptBytes {
public:
    // A copy of text. Throws std::bad_alloc.
    std::string_view Copy(std::string_view text);
    // Keeps bytes, whose texts stay where they are.
    void Keep(std::unique_ptr<std::string> bytes);
    // Keeps a block that was filled elsewhere.
    void Adopt(std::unique_ptr<char[]> block);

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr; // the room left in the last block
    std::size_t m_left = 0;
    std::vector<std::unique_ptr<std::string>> m_kept;
};

// An entry the reader could not take as it stands (its key, if any, and why).
struct EntryProblem {
    std::size_t line = 0;
    std::string key;
    std::string reason;
};

struct Translation {
    std::vector<TranslationEntry> entries; // their texts in bytes
    CKeptBytes bytes;
    std::vector<EntryProblem> problems;
    // The file may hold its texts with each backslash doubled, as
    // translate-toolkit writes CSV: an entry whose source matches only so
    // is read so.
    bool mayDoubleBackslashes = false;
};

// A translation file read, or why it cannot be read at all: a sentence that
// starts with the file's name and, where known, the line ("NAME:12: ...").
struct TranslationRead {
    Translation translation;
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
};

} // namespace kavrin::exchange
