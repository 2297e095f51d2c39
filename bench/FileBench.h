#pragma once

#include <filesystem>

namespace kavrin::bench {

// Reading and writing a string file with the editor's reader and writer, and
// the same bytes by the plainest means as the yardstick:
//   read_bytes   read the file into memory and count its NULs with memchr
//   load_table   read it into the table
//   write_bytes  write the same bytes from one buffer, by the same safe save
//   save_table   write the table
//   guess_code_page  guess the code page of the loaded table, as opening a
//                file never opened before does
void RegisterFileBenchmarks(const std::filesystem::path& table, const std::filesystem::path& workDir);

// Resident memory of this process, in bytes: before it loads the file, and
// its peak once the file is loaded.
struct MemoryUse {
    std::size_t before = 0;
    std::size_t peak = 0;
};
MemoryUse LoadAndMeasureMemory(const std::filesystem::path& table);

} // namespace kavrin::bench
