#pragma once

#include <cstddef>
#include <string>

namespace kavrin::bench {

// Insert at position 0, Append and Remove at position 0 on a table of
// `strings` records whose added strings stand first, so that an edit at
// position 0 moves and renumbers everything behind it, each planned and
// applied through the document. Registered as edit_insert_<tag>,
// edit_append_<tag>, edit_remove_<tag>.
void RegisterEditBenchmarks(std::size_t strings, const std::string& tag);

// The undo of the same edits: the inverse each one gave, applied through the
// document. Registered as undo_insert_<tag>, undo_append_<tag>,
// undo_remove_<tag>; withInsertAndAppend false leaves the first two out (a
// table over the limit of strings takes neither, so there is nothing to undo).
void RegisterUndoBenchmarks(std::size_t strings, const std::string& tag, bool withInsertAndAppend);

} // namespace kavrin::bench
