#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kavrin::bench {

// A translator's round trip in PO on a table of `strings` records, half of
// them translated:
//   export_po_<tag>  the catalogue of the file against its original, written
//                    as PO bytes
//   import_po_<tag>  those bytes read, every entry checked, the changed texts
//                    applied through the document
void RegisterExchangeBenchmarks(std::size_t strings, const std::string& tag);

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

} // namespace kavrin::bench
