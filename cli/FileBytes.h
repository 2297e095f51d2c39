#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace kavrin {
class CFile;
}

namespace kavrin::cli {

// "-" names standard input wherever a command reads a file it is given.
inline constexpr const char* standardInput = "-";

// How messages name what was read: the quoted file name, or standard input.
std::string SourceName(const std::filesystem::path& path);

// A file ("-": standard input) open for reading, for a reader that reads it
// once. Throws CommandError (a file that cannot be opened, or is not a
// regular file) with a sentence naming the file.
std::unique_ptr<CFile> OpenInput(const std::filesystem::path& path);

// The whole content of a file, or of standard input for "-". Throws
// CommandError (a file that cannot be read, or is not a regular file) with a
// sentence naming the file.
std::string ReadFileBytes(const std::filesystem::path& path);

// The content of a text file ("-": standard input) for a string's text, read
// no further than the longest text a string can take. Throws CommandError as
// ReadFileBytes does, and for a text that is too long.
std::string ReadTextFile(const std::filesystem::path& path);

} // namespace kavrin::cli
