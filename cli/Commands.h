#pragma once

#include "CodePage.h"
#include "EditResult.h"

#include <optional>
#include <string>

namespace kavrin::cli {

// Each command prints its output on stdout and returns the exit status, or
// throws CommandError.

// The texts are read, shown and stored in codePage.
int ListCommand(const std::string& file, bool json, CodePage codePage);
int ShowCommand(const std::string& file, const std::string& position, CodePage codePage);
// FILE "-" checks standard input. Says which code page the texts look like
// when that is not codePage.
int CheckCommand(const std::string& file, CodePage codePage);
int NewCommand(const std::string& out);
int CopyCommand(const std::string& in, const std::string& out);

struct EditArguments {
    std::string file;
    std::string position;
    std::optional<std::string> text;     // UTF-8, from the command line
    std::optional<std::string> textFile; // or read from this file ("-": standard input)
    std::optional<std::string> output;   // the file to write instead of replacing `file`
    bool dropTrailingBytes = false;      // replace `file` although bytes after its last string go
    CodePage codePage;                   // the code page of the file's texts
    bool backup = false;                 // keep the file replaced as NAME.bak
    bool dryRun = false;                 // insert and remove: print the pairs that would change, write nothing
};

// set, insert, append and remove: the table edit of that kind at POSITION.
// A dry run prints "POSITION<TAB>@OLD<TAB>@NEW" for each added string the
// edit would give a new pair, POSITION where it would stand after it.
int EditCommand(EditKind kind, const EditArguments& arguments);

} // namespace kavrin::cli
