#pragma once

#include <filesystem>

namespace kavrin::bench {

// The programs that the whole-process figures run.
struct FilePrograms {
    std::filesystem::path kavrinstr; // the command-line tool, for check_process
    std::filesystem::path readLimit; // kavrin_read_limit, for limit_process
};

// Reading and writing a string file with the editor's reader and writer, and
// the same bytes by the plainest means as the yardstick:
//   read_limit      the limit (ReadLimit.h), in a fresh process
//   load_table      read the file into the table, in a fresh process
//   close_table     empty the loaded table as File New does
//   write_bytes     write the file's bytes from one buffer, by the same safe save
//   save_table      write the table, by the safe save
//   write_bytes_cpu the CPU time of writing the bytes to a plain file, no fsync
//   save_table_cpu  the CPU time of writing the table to a plain file, no fsync
//   limit_process   kavrin_read_limit on the file, the whole process
//   check_process   kavrinstr check on the file, the whole process
//   guess_code_page guess the code page of the loaded table, as opening a
//                   file never opened before does
void RegisterFileBenchmarks(const std::filesystem::path& table, const std::filesystem::path& workDir,
                            const FilePrograms& programs);

// Resident memory of this process, in bytes: before it loads the file, and
// its peak once the file is loaded.
struct MemoryUse {
    std::size_t before = 0;
    std::size_t peak = 0;
};
MemoryUse LoadAndMeasureMemory(const std::filesystem::path& table);

} // namespace kavrin::bench
