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

// The command-line tool's keyed commands on a table of `strings` records,
// whole processes as a script runs them, on files written to workDir the
// first time one of them runs:
//   diff_process_<tag>       kavrinstr diff of the table and a later version
//                            of it: one text in 100 changed, one string in
//                            1,000 removed and one in 1,000 moved
//   import_csv_process_<tag> kavrinstr import of a CSV file exported against
//                            the original, half of its strings translated,
//                            every entry checked against the original and the
//                            result saved to a file of its own
void RegisterToolBenchmarks(const std::filesystem::path& kavrinstr, const std::filesystem::path& workDir,
                            std::size_t strings, const std::string& tag);

} // namespace kavrin::bench
