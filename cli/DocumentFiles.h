#pragma once

#include <optional>
#include <string>

namespace kavrin {
class CKavrinStrEditDoc;
}

namespace kavrin::cli {

// Reads file into doc; a file that cannot be read is a CommandError.
void OpenDocument(CKavrinStrEditDoc& doc, const std::string& file);

// Saves doc as file, with backup first keeping the file as it was as
// FILE.bak (a backup that cannot be made stops the save). A save that went
// ahead with something to say (the file now belongs to the user who saved
// it) says it on stderr, and the command still succeeds.
void SaveDocument(CKavrinStrEditDoc& doc, const std::string& file, bool backup = false);

// Where a command that changes FILE writes: FILE itself, or -o OUT.
struct WriteTarget {
    std::string file;
    std::optional<std::string> output;
    bool dropTrailingBytes = false; // replace FILE although bytes after its last string go
};

[[nodiscard]] bool WritesInPlace(const WriteTarget& target);

// An edit in place would silently drop the bytes after the last string:
// refused unless the target says to drop them.
void RefuseToDropTrailingBytes(const CKavrinStrEditDoc& doc, const WriteTarget& target);

} // namespace kavrin::cli
