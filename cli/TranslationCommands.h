#pragma once

#include "ExchangeSubcommands.h"

#include <optional>
#include <string>

// kavrinstr stats and lint: a translation against its original, as the
// editor shows it.
namespace kavrin::cli {

struct StatsArguments {
    std::string file;
    std::string source; // the original-language file
    bool json = false;
    CodePages pages;
};

// How far FILE's translation of ORIGINAL is: the strings translated,
// untranslated, only here and missing here, those with warnings, and the
// original's words translated and untranslated.
int StatsCommand(const StatsArguments& arguments);

struct LintArguments {
    std::string file;
    std::optional<std::string> source;
    std::optional<std::string> checks; // NAME,NAME,...; none: every check but spelling
    bool json = false;
    CodePages pages;
    LanguageOptions languages; // the target language: the one spelling checks
    std::optional<std::string> glossary; // a TBX or CSV file of terms
};

// One line per finding, "POSITION<TAB>KEY<TAB>CHECK<TAB>MESSAGE", or a JSON
// array; 0 when nothing was found, 1 when something was. Without an original
// only the checks that need none run. Spelling runs only when --check names
// it: one finding per misspelt word, in the file's target language. With a
// glossary, each term of the original whose agreed translation is missing.
int LintCommand(const LintArguments& arguments);

// The checks' names as a sentence offers them: "placeholders, line-breaks, ..., length or spelling".
[[nodiscard]] std::string CheckNames();

} // namespace kavrin::cli
