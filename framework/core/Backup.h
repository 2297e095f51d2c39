#pragma once

#include "Result.h"

#include <filesystem>

namespace kavrin {

// "NAME.str.bak": where the copy of a file kept before it is replaced goes,
// beside it.
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Keeps the file at path, as it is now, under BackupPathOf(path), replacing
// an older backup: as a second name of the same file where the file system
// allows it (the save then renames a new file over path, and the backup keeps
// the old one), else as a copy. A file that does not exist yet needs no
// backup. An error names the backup and why it could not be made.
Result MakeBackup(const std::filesystem::path& path);

} // namespace kavrin
