#pragma once

#include "StringTable.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace kavrin::bench {

// A sample table of `strings` records and its translation: every other
// text changed (in Windows-1252).
struct Tables {
    CStringTable original;
    CStringTable translated;
};
[[nodiscard]] Tables MakeTables(std::size_t strings);
// The table as a later version of it: one text in 100 changed, one string
// in 1,000 removed and one in 1,000 moved behind the string after it.
[[nodiscard]] CStringTable Revised(const CStringTable& table);
// Writes table to path by the editor's writer.
void Save(const CStringTable& table, const std::filesystem::path& path);

// A translator's round trip on a table of `strings` records, half of them
// translated, for each format F (po, xliff, csv), each beside its limit
// (limit/ExchangeLimit.h) in turn, the counter "ratio" ours over it; the
// files are written in workDir:
//   export_F_<tag>  the file against its original made and written with one
//                   write
//   import_F_<tag>  that file read, every entry checked, the changed texts
//                   applied through the document
void RegisterExchangeBenchmarks(std::size_t strings, const std::string& tag, const std::filesystem::path& workDir);

// The command-line tool's keyed commands, whole processes as a script runs
// them, on a table of largeStrings records against the same on one of
// smallStrings, the two sizes in turn; their files are written to workDir
// the first time a benchmark wants them:
//   diff_1m       kavrinstr diff of the table and a later version of it: one
//                 text in 100 changed, one string in 1,000 removed and one
//                 in 1,000 moved
//   import_csv_1m kavrinstr import of a CSV file exported against the
//                 original with half of the strings translated, every entry
//                 checked against the original, the result saved to a file
//                 of its own
// Each keeps the smaller size's time as its counter "30k" and the larger's
// over the smaller's as "growth".
struct GrowthSettings {
    std::filesystem::path kavrinstr;
    std::filesystem::path workDir;
    std::size_t smallStrings = 30000;
    std::size_t largeStrings = 1000000;
};
void RegisterGrowthBenchmarks(const GrowthSettings& settings);

// The full translation of a string file: every string's text with
// "\xDC" "bersetzt: " before it, exported against the file in format.
void WriteFullTranslation(const std::filesystem::path& table, const std::string& format,
                          const std::filesystem::path& translation);

// What an import costs in resident memory, in a process that does nothing
// else: the string file loaded as kavrinstr loads it (table: what the load
// added), then the translation imported into it as kavrinstr imports it
// (read, every entry checked, the changed texts applied; growth: the peak
// during the import less the memory before it).
struct ImportMemory {
    std::size_t table = 0;
    std::size_t growth = 0;
};
[[nodiscard]] ImportMemory ImportAndMeasureMemory(const std::filesystem::path& table, const std::string& format,
                                                  const std::filesystem::path& translation);

} // namespace kavrin::bench
