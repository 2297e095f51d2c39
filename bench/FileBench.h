#pragma once

#include <filesystem>

namespace kavrin::bench {

// The programs that the whole-process figures run.
struct FilePrograms {
    std::filesystem::path kavrinstr; // the command-line tool, for check_process
    std::filesystem::path readLimit; // kavrin_read_limit, for limit_process
    std::filesystem::path peakOf;    // kavrin_peak_of, for the peak memory of a run
};

// Reading and writing a string file with the editor's reader and writer, and
// the same bytes by the plainest means as the yardstick; the paired ones run
// subject and yardstick in turn and keep the counter "ratio" (RegisterPaired):
//   load_table      read the file into the table, in a fresh process, beside
//                   the limit (ReadLimit.h) in a fresh process
//   close_table     empty the loaded table as File New does
//   write_bytes     write the file's bytes from one buffer, by the same safe save
//   save_table      write the table, by the safe save
//   save_table_cpu  the CPU time of writing the table to a plain file, no
//                   fsync, beside writing its bytes there in one call
//   check_process   kavrinstr check on the file, the whole process, beside
//                   kavrin_read_limit on it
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
