#pragma once

#include <string>

namespace kavrin::cli {

// What a command's --help shows for the value of a file argument. The shell
// completion goes by them: "FILE.str" offers string files, "FILE.po|pot|csv"
// files with those extensions, "FILE" any file. An argument that names a
// file takes one of them, so that its completion is right.
inline constexpr const char* STRING_FILE = "FILE.str";
inline constexpr const char* ANY_FILE = "FILE";
inline constexpr const char* TMX_FILE = "FILE.tmx";

// A translation file of any registered format: "FILE.po|pot|xlf|xliff|csv".
[[nodiscard]] std::string TranslationFilePlaceholder();

} // namespace kavrin::cli
