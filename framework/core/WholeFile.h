#pragma once

#include "File.h"
#include "Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kavrin {

// Up to limit + 1 bytes of file (one more than the limit shows that it was
// passed). Throws CFileException as the file's Read does.
std::string ReadUpTo(CFile& file, std::size_t limit);

// The whole content of a regular file, or the reason it cannot be read.
Result ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// Replaces the file at path with bytes by the safe save; a success may carry
// the save's warning.
Result WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace kavrin
