#pragma once

#include "CodePage.h"
#include "TextQuery.h"

#include <optional>
#include <string>

namespace kavrin::cli {

// What find and replace look for: PATTERN (UTF-8) in FILE's texts, with the
// editor's find options.
struct SearchArguments {
    std::string file;
    std::string pattern;
    SearchOptions options;
    CodePage codePage;
};

struct ReplaceArguments {
    SearchArguments search;
    std::string replacement;           // UTF-8; \1 ... are the groups of a regular expression
    std::optional<std::string> output; // write here instead of replacing FILE
    bool dryRun = false;
    bool backup = false;
    bool dropTrailingBytes = false;
};

// Lists the strings that hold a match, as list lists them; status 1 when none
// does.
int FindCommand(const SearchArguments& arguments, bool json);
// Replaces every match in every string as the editor's Replace All does: one
// batch, refused whole when any new text cannot be stored. Prints "Replaced
// N occurrences in N strings."; a dry run prints each string that would
// change with its new text first and writes nothing. Status 1 when nothing
// matches, and then nothing is written.
int ReplaceCommand(const ReplaceArguments& arguments);

} // namespace kavrin::cli
