#pragma once

#include "CodePage.h"

#include <string>

namespace CLI {
class App;
}

namespace kavrin::cli {

// Adds --code-page NAME to a command that prints, takes or checks a text: the
// code page the file's texts are stored in, by name (windows-1251), alias
// (cp1251) or number (1251); Windows-1252 when not given. Any other name is
// a usage error that lists the names. A command that reads two files names
// the option of the second (--source-code-page) and whose texts it is for.
void AddCodePageOption(CLI::App& command, CodePage& page, const std::string& name = "--code-page",
                       const std::string& whose = "the file");

} // namespace kavrin::cli
