#pragma once

#include <filesystem>

namespace kavrin::bench {

// What the recovery journal costs an edit, with the journal in workDir:
// journal_apply_30k (one Apply Changes at 30,000 strings, its record written
// and flushed first) beside journal_bare_30k (the same Apply, then a bare
// write and fdatasync of the same record's bytes to a file in the same
// folder); journal_replace_all_1m (a Replace All of 200,000 strings at
// 1,000,000, journaled) beside replace_all_unjournaled_1m (the same without).
void RegisterJournalBenchmarks(const std::filesystem::path& workDir);

} // namespace kavrin::bench
