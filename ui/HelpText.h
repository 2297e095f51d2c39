#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace kavrin {

// The help file's name, the form shows its text until a string file is read.
inline constexpr const char* HELP_FILE_NAME = "LunetStrEdit.txt";

// Where the help file is looked for, in order: the current directory, beside
// the installed program's data (<prefix>/share/kavrinstredit), then the
// user's and the system's data folders.
std::vector<std::filesystem::path> HelpFileCandidates();

// The text of the first help file found, read whole and decoded from the code
// page; none when there is no help file or it cannot be read.
std::optional<QString> ReadHelpText();

} // namespace kavrin
