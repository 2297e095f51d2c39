#pragma once

#include <cstddef>
#include <string>

namespace kavrin::bench {

// Insert at position 0, Append and Remove at position 0 on a table of
// `strings` records whose added strings stand first, so that an edit at
// position 0 moves and renumbers everything behind it. Registered as
// edit_insert_<tag>, edit_append_<tag>, edit_remove_<tag>.
void RegisterEditBenchmarks(std::size_t strings, const std::string& tag);

} // namespace kavrin::bench
