#pragma once

#include <cstddef>
#include <filesystem>

namespace kavrin::bench {

// The command-line tool's commands on a table of `strings` records, whole
// processes as a script runs them, each beside its yardstick in turn
// (RegisterPaired: the counter "ratio", and "rss", the peak resident memory
// over the input files' sizes); their files are written to workDir the
// first time a benchmark wants them:
//   diff_tool_1m  kavrinstr diff of the table and a later version of it
//                 (Revised), beside kavrinstr check of both files
//   merge_tool_1m kavrinstr merge of the table (BASE), its later version
//                 (NEW) and its translation with every other text changed
//                 (MINE), beside kavrinstr check of the three
//   list_tool_1m  kavrinstr list of the table, its output thrown away,
//                 beside kavrin_read_limit on it
struct ToolSettings {
    std::filesystem::path kavrinstr;
    std::filesystem::path readLimit;
    std::filesystem::path peakOf; // kavrin_peak_of
    std::filesystem::path workDir;
    std::size_t strings = 1000000;
};
void RegisterToolBenchmarks(const ToolSettings& settings);

} // namespace kavrin::bench
