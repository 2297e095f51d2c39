#pragma once

#include "CodePage.h"
#include "Languages.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace kavrin::cli {

// --source-language and --target-language as given (BCP 47 tags, in the
// case BCP 47 writes them); none where a command takes the default.
struct LanguageOptions {
    std::optional<std::string> source;
    std::optional<std::string> target;
};

// Adds both options to a command that names or looks up languages; a value
// that is no language tag is a usage error.
void AddLanguageOptions(CLI::App& command, LanguageOptions& options);

// Whether a command can do without a target language where none is given
// and the code page names none (an export writes a file that names none).
enum class TargetLanguage { optional, required };

// The languages of a file in code page: those given, else the defaults the
// editor gives a file of that code page. A required target language that the
// code page does not name either is a usage error that says to give one.
FileLanguages ChooseLanguages(const LanguageOptions& options, CodePage page, TargetLanguage need);

} // namespace kavrin::cli
