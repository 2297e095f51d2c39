#pragma once

#include "CodePage.h"
#include "LanguageOptions.h"

#include <optional>
#include <string>

// kavrinstr export and import: their arguments, and the commands, which tell
// the user what exchange/ did and save what an import changed.
namespace kavrin::cli {

// The code page of a string file and, when one is given, of its original.
struct CodePages {
    CodePage file;
    CodePage source;
};

struct ExportArguments {
    std::string file;
    std::string output;
    std::optional<std::string> format;   // a format's name (Format.h); else by OUT's extension
    std::optional<std::string> source;   // the original-language file
    LanguageOptions languages; // a target language only where given or the code page names one
    std::string csvSeparator = "comma"; // comma, semicolon or tab
    bool keepIdentical = false;         // write a text still the original's as translated
    CodePages pages;
};

struct ImportArguments {
    std::string file;
    std::string translation;
    std::optional<std::string> output; // write here instead of replacing FILE
    std::optional<std::string> format;
    std::optional<std::string> source;
    bool ignoreSource = false;
    bool includeFuzzy = false;
    bool dryRun = false;
    bool backup = false;
    bool dropTrailingBytes = false;
    CodePages pages;
};

// FILE's strings to OUT as a translation file; prints the summary line.
int ExportCommand(const ExportArguments& arguments);
// TRANSLATION's texts into FILE: every error listed on stderr, one a line,
// then nothing written; prints the summary line.
int ImportCommand(const ImportArguments& arguments);

} // namespace kavrin::cli
