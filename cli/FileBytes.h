#pragma once

#include <filesystem>
#include <string>

namespace kavrin::cli {

// The whole content of a file, or of standard input. Throws CommandError (a
// file that cannot be read) with a sentence naming the file.
std::string ReadFileBytes(const std::filesystem::path& path);
std::string ReadStandardInput();

} // namespace kavrin::cli
