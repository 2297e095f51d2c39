#pragma once

#include <cstddef>
#include <filesystem>

namespace kavrin::bench {

// A translation against its original, as kavrinstr and the editor's checks
// work on it:
//   lint_1m           kavrinstr lint of a table of `strings` records, half of
//                     them translated, with --source its original; the whole
//                     process, as a script runs it; its counter "ratio" over
//                     kavrinstr check of the translation and of the original,
//                     the two processes' times added up, run in turn with it
//   stats_1m          kavrinstr stats of the same, with its "ratio" likewise
//   check_keystroke   every check of a 3,000-character text against its
//                     original, as the form makes them once typing pauses
// The files are written to workDir the first time a benchmark wants them.
void RegisterTranslationBenchmarks(const std::filesystem::path& kavrinstr, const std::filesystem::path& workDir,
                                   std::size_t strings);
void RegisterKeystrokeBenchmark();

} // namespace kavrin::bench
