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

// A pre-translation in three steps, so that a window can look up on the
// memory's own thread what it read from its table on its own:
// an untranslated string of the translation (its text still the
// original's, and not empty), with its original text as the memory holds texts.
struct UntranslatedString {
    std::size_t position = 0;
    std::string key;
    std::string source;
};
[[nodiscard]] std::vector<UntranslatedString> UntranslatedStrings(const TranslationPair& files);
// The memory's translation of each: the most recently used one of its
// source; with minScore below 100, where there is none, the best match
// scoring at least minScore. Strings the memory has nothing for are left
// out. The memory is only read: a pre-translation teaches it nothing.
// Stops (result cancelled) when progress says so.
[[nodiscard]] PretranslationPlan LookUpTranslations(CTranslationMemory& memory,
                                                    const std::vector<UntranslatedString>& strings,
                                                    const LanguagePair& languages, int minScore,
                                                    const Progress& progress = {});
// The edits of the found translations in the table's code page; one the
// code page cannot hold is refused (listed) and left out.
void MakeEdits(PretranslationPlan& plan, CodePage page);

// All three at once.
[[nodiscard]] PretranslationPlan PlanPretranslation(CTranslationMemory& memory, const TranslationPair& files,
                                                    const LanguagePair& languages, int minScore,
                                                    const Progress& progress = {});

} // namespace kavrin::memory
