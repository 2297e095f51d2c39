#pragma once

#include "CodePage.h"
#include "MemoryUnit.h"
#include "StringKey.h"
#include "StringTable.h"
#include "TableEdit.h"
#include "TranslationMemory.h"

#include <string>
#include <vector>

namespace kavrin::memory {

// A string file and the original-language file it translates, each with
// the code page of its texts, matched by key.
struct TranslationPair {
    const CStringTable& translation;
    CodePage page;
    const CStringTable& original;
    CodePage originalPage;
};

// What a memory learns from a translation: the original's text and the
// translation of every translated string (one whose text differs from the
// original's), with the translation file (path) and the string's key as
// its origin. An untranslated string, one the original does not hold, an
// empty original and an empty translation give nothing.
[[nodiscard]] std::vector<UnitToAdd> UnitsOfTranslation(const TranslationPair& files, const std::string& path);

// A string that pre-translation fills.
struct Pretranslated {
    std::size_t position = 0;
    std::string key;
    int score = 100;       // below 100: a fuzzy match, to be reviewed
    std::string target;    // as the memory holds it
    bool several = false;  // the memory holds more than one translation of its source
};

struct PretranslationPlan {
    MemoryResult result;                   // the memory could not be read: nothing planned
    std::vector<ReplaceTextEdit> edits;    // by position, ascending: one edit of the table
    std::vector<Pretranslated> strings;    // the same strings
    std::size_t several = 0;               // of them, those with several translations to choose from
    std::vector<std::string> refused;      // "@59649:36: the character ..." a translation the code page cannot hold
};

// Every untranslated string of the translation (its text still the
// original's) whose original text the memory holds in languages takes the
// most recently used translation of it; with minScore below 100, one
// without takes the best match scoring at least minScore. The memory is
// only read: a pre-translation teaches it nothing.
[[nodiscard]] PretranslationPlan PlanPretranslation(CTranslationMemory& memory, const TranslationPair& files,
                                                    const LanguagePair& languages, int minScore,
                                                    const Progress& progress = {});

} // namespace kavrin::memory
