#pragma once

#include <string>

namespace kavrin::memory {

// Where the user's memory is kept: $XDG_DATA_HOME/kavrinstredit/memory.sqlite
// ($HOME/.local/share when XDG_DATA_HOME is not set or not absolute).
[[nodiscard]] std::string DefaultMemoryPath();

// Makes the memory's file private before the database opens it: the folder
// of the default place 0700 (made when missing), a new file 0600. The
// database's own side files take the file's mode. An error names the file;
// empty when all is well.
[[nodiscard]] std::string PrepareMemoryFile(const std::string& path);

// "memory.sqlite.damaged-2026-12-18" beside path, for a damaged database of
// that day ("-2", "-3" ... after it when that name is taken).
[[nodiscard]] std::string DamagedName(const std::string& path, const std::string& day);

// Moves a damaged database (and its side files) aside under DamagedName of
// today, never deleting anything; gives the new name, or an error in
// `error`.
std::string MoveAside(const std::string& path, std::string& error);

} // namespace kavrin::memory
