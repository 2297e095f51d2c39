#pragma once

#include "Languages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kavrin::memory {

// The languages of a unit's two texts, as BCP 47 tags ("en", "pt-BR"), as
// a file's are named.
using LanguagePair = FileLanguages;

// Where a unit came from: the canonical path of the translation file (or
// of the TMX file it was imported from) and the string's key there.
struct Origin {
    std::string path;
    std::string key;
    friend bool operator==(const Origin&, const Origin&) = default;
};

// One translation the memory keeps. Texts are UTF-8 as the translation
// formats carry them (a line break is a newline). The same source and target
// in the same languages is one unit, however often it was added; it keeps
// every origin. Times are seconds since 1970 (UTC).
struct MemoryUnit {
    std::string source;
    std::string target;
    LanguagePair languages;
    std::vector<Origin> origins;
    std::int64_t added = 0;
    std::int64_t used = 0;
};

// A translation to learn: its texts and the one place it was seen.
struct UnitToAdd {
    std::string source;
    std::string target;
    Origin origin;
    std::int64_t added = 0; // 0: now
    std::int64_t used = 0;  // 0: as added
};

// A unit found for a text, with its score (100: the same source).
struct MemoryMatch {
    MemoryUnit unit;
    int score = 0;
};

} // namespace kavrin::memory
