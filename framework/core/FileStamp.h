#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kavrin {

// What a file on disk was like when the program last read or wrote it, to
// tell whether another program has changed it since: its device and inode
// (a file renamed over it is another file), size, modification time in
// nanoseconds, and a hash of its bytes.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What the file system says of a file without reading it: its device,
// inode, size, and the times of its last change of bytes and of its last
// change of any kind (the status change time, which no program can set
// back, so a copy that keeps the old modification time still differs).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t statusChangedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file's identity now (through a symbolic link), or none when there is no
// such file.
[[nodiscard]] std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// The file's stamp now (through a symbolic link), or none when it cannot be
// read (gone, no permission).
[[nodiscard]] std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Whether the file at path no longer holds what `recorded` describes. Its
// bytes are read again: a time alone misses a write within the file
// system's clock tick, and a file touched, or replaced by a copy of the same
// bytes, is no change. A file that has gone is none either: there is
// nothing to read back, and nothing a save would overwrite.
[[nodiscard]] bool ChangedSince(const std::filesystem::path& path, const FileStamp& recorded);

} // namespace kavrin
