#pragma once

#include "Bytes.h"
#include "TableEdit.h"

#include <optional>

namespace kavrin {

// A table edit as bytes and back, through the value's public shape only (the
// positions, pairs and texts an edit names), so that the way an edit keeps
// its texts can change without touching what is written. The one home of this
// shape on disk: the recovery journal's records hold edits written here.
void WriteTableEdit(CByteWriter& out, const TableEdit& edit);
// How many bytes WriteTableEdit writes for edit: the size a record that is
// written as it is made declares before its first byte.
[[nodiscard]] std::size_t EncodedSizeOf(const TableEdit& edit);
// None when the bytes are no whole edit.
[[nodiscard]] std::optional<TableEdit> ReadTableEdit(CByteReader& in);

} // namespace kavrin
