#pragma once

#include "ExchangeSubcommands.h"
#include "LanguageOptions.h"

#include <optional>
#include <string>

// kavrinstr memory add|import|export|stats|remove and kavrinstr pretranslate:
// the translation memory from the command line.
namespace kavrin::cli {

struct MemoryArguments {
    std::optional<std::string> memory; // --memory FILE; else the user's memory
    std::string original;              // add: the original-language file
    std::string translation;           // add: its translation; import: the TMX file; remove: the origin
    std::string output;                // export: the TMX file to write
    bool json = false;
    LanguageOptions languages;
    CodePages pages; // file: the translation's, source: the original's
};

int MemoryAddCommand(const MemoryArguments& arguments);
int MemoryImportCommand(const MemoryArguments& arguments);
int MemoryExportCommand(const MemoryArguments& arguments);
int MemoryStatsCommand(const MemoryArguments& arguments);
int MemoryRemoveCommand(const MemoryArguments& arguments);

struct PretranslateArguments {
    std::string file;
    std::string source;
    int minScore = 100;
    std::optional<std::string> output;
    bool dryRun = false;
    bool backup = false;
    bool dropTrailingBytes = false;
    std::optional<std::string> memory;
    LanguageOptions languages;
    CodePages pages;
};

// FILE's untranslated strings from the memory; prints "Pre-translated 1,234
// strings (56 with several translations to choose from)."
int PretranslateCommand(const PretranslateArguments& arguments);

} // namespace kavrin::cli
