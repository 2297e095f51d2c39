#pragma once

#include "Result.h"

#include <filesystem>
#include <vector>

namespace kavrin {

// "NAME.str.bak": where the copy of a file kept before it is replaced goes,
// beside the file itself; for a symbolic link, beside the file the link
// names (a save writes through the link, so that is the file replaced).
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// The backup of a file that a save is about to replace, made in two steps
// around the save. Prepare keeps the file as it is now under a temporary
// name beside it: as a second name of the same file where the file system
// allows it (the save then renames a new file over the old name, and the
// second name keeps the old file), else as a copy. Once the save has
// succeeded, Commit renames it to NAME.bak, replacing an older backup; a
// backup not committed is removed, so a save that fails or is refused
// leaves the older backup as it was and nothing beside it.
class CBackup {
public:
    CBackup() = default;
    CBackup(const CBackup&) = delete;
    CBackup& operator=(const CBackup&) = delete;
    ~CBackup();

    // A file that does not exist yet, or is not a regular file (the save
    // refuses it), needs no backup. An error names the backup and why it
    // cannot be made (a name too long, no permission, a full disk).
    [[nodiscard]] Result Prepare(const std::filesystem::path& path);
    // Never fails: the save is done; a backup that could not be renamed is
    // a warning.
    [[nodiscard]] Result Commit();

private:
    [[nodiscard]] Result Failed(const std::string& reason) const;

    std::filesystem::path m_file;      // the file replaced
    std::filesystem::path m_backup;    // NAME.bak
    std::filesystem::path m_temporary; // what Prepare made, until Commit
};

// The temporary backups in folder that no running save holds: left by a
// save that was killed between the two steps. Each is a name of a file as
// it was before a save; a later save in the folder removes them.
std::vector<std::filesystem::path> FindLeftoverBackups(const std::filesystem::path& folder);
void RemoveLeftoverBackups(const std::filesystem::path& folder);

// Both steps at once, for a file that is about to be replaced.
Result MakeBackup(const std::filesystem::path& path);

} // namespace kavrin
