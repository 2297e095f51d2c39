#pragma once

#include <cstddef>
#include <filesystem>

namespace kavrin::bench {

// Spelling through Enchant with en_US (skipped where it is not installed):
//   spell_text        the misspelt words of a 3,000-character text, as the
//                     text box's highlighter finds them, with a dictionary
//                     handle already open but nothing asked of it yet
//   lint_spelling_30k kavrinstr lint --check spelling of a table of
//                     `strings` records; the whole process
//   terms             the terms of a 10,000-term glossary found in a
//                     300-character text
// The table is written to workDir the first time a benchmark wants it.
void RegisterSpellingBenchmarks(const std::filesystem::path& kavrinstr, const std::filesystem::path& workDir,
                                std::size_t strings);

} // namespace kavrin::bench
