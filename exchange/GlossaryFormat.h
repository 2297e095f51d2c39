#pragma once

#include "Glossary.h"
#include "Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kavrin::exchange {

// A glossary read from a file, or the sentence that says why it cannot be
// ("NAME:12: ...").
struct GlossaryRead {
    Glossary glossary;
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
};

// TBX-Basic, as Lokalize and Weblate write it: <martif> (or TBX 3's <tbx>)
// with a <termEntry> (<conceptEntry>) for each term, a <langSet xml:lang>
// (<langSec>) for each language holding the term in <tig><term> (<termSec>),
// the note in the entry's <descrip type="definition"> or <note>. Read by
// the rules of the XML translation files (HardenedXml.h). The languages are
// sourceLanguage and targetLanguage (a language without its region matches
// one with it); an entry without both is passed over. Where they are not
// given, the file's own language and the first other one of its terms.
[[nodiscard]] GlossaryRead ReadTbx(std::string bytes, std::string_view name, const std::string& sourceLanguage,
                                   const std::string& targetLanguage);
[[nodiscard]] std::string WriteTbx(const Glossary& glossary);

// CSV with the columns term, translation and note (the note may be left
// out), by the CSV rules of the translation files (CsvRows.h). The
// languages are the ones given. Written with a comma, every field quoted.
[[nodiscard]] GlossaryRead ReadGlossaryCsv(std::string bytes, std::string_view name, const std::string& sourceLanguage,
                                           const std::string& targetLanguage);
[[nodiscard]] std::string WriteGlossaryCsv(const Glossary& glossary);

// A glossary file named .tbx (in any case) is TBX; any other is CSV.
[[nodiscard]] bool IsTbxName(const std::filesystem::path& path);

// By the file's name (IsTbxName), the file read at most
// MAX_TRANSLATION_FILE bytes, written by the safe save.
[[nodiscard]] GlossaryRead ReadGlossaryFile(const std::filesystem::path& path, const std::string& sourceLanguage,
                                            const std::string& targetLanguage);
[[nodiscard]] Result WriteGlossaryFile(const std::filesystem::path& path, const Glossary& glossary);

} // namespace kavrin::exchange
