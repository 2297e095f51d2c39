#pragma once

#include "Catalogue.h"
#include "Export.h"
#include "TableEdit.h"
#include "TextBatch.h"

#include <string>
#include <vector>

namespace kavrin::exchange {

struct ImportOptions {
    bool ignoreSource = false; // take entries whose source text no longer matches
    bool includeFuzzy = false; // take fuzzy entries and targets not yet translated
};

// One line of what an import found: "NAME:LINE: key: reason".
struct ImportMessage {
    std::size_t line = 0;
    std::string key;
    std::string reason;
};

// The texts an import changes, in one block, as PlanReplaceBatch takes them.
struct ImportedTexts {
    CTextBatch replacements;
};

struct ImportPlan {
    ImportedTexts edit;           // the texts that change, in table order
    std::size_t unchanged = 0;    // entries whose translation is the text the string has
    std::size_t untranslated = 0; // entries with an empty translation, which change nothing
    std::size_t fuzzySkipped = 0;
    // Entries whose source matched only with each doubled backslash read as
    // one, their translation read the same way (translate-toolkit's CSV).
    std::size_t backslashesUndoubled = 0;
    std::vector<ImportMessage> errors;   // the entries refused
    std::vector<ImportMessage> warnings; // taken, but worth a look

    [[nodiscard]] std::size_t Imported() const { return edit.replacements.size(); }
};

// Works out what importing the translation into file would change, making
// every check the editor makes of a text, and that each entry still belongs
// to its string: its source must equal the string's text, or with an
// original the original's text at the key, unless options say otherwise.
// Changes nothing.
[[nodiscard]] ImportPlan PlanImport(const CodedTable& file, const Translation& translation,
                                    const CodedTable* original, const ImportOptions& options);

// "Imported 1,234 texts, 56 unchanged, 78 untranslated, 3 fuzzy skipped, 0
// errors.", and how many entries were read with their doubled backslashes
// undone.
[[nodiscard]] std::string ImportSummaryLine(const ImportPlan& plan);

// "NAME:LINE: key: reason", the line left out when it is not known.
[[nodiscard]] std::string MessageLine(std::string_view name, const ImportMessage& message);

} // namespace kavrin::exchange
