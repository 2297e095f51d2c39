#pragma once

#include "Result.h"
#include "StringTable.h"

#include <filesystem>

namespace kavrin {

// A string file read beside the open one (an original-language file, a file
// to compare with): its table, or why it cannot be read, in the words File,
// Open uses. The open document is not touched.
struct StringFileRead {
    Result result = Result::Ok();
    CStringTable table;
};

[[nodiscard]] StringFileRead ReadStringFile(const std::filesystem::path& path);

} // namespace kavrin
