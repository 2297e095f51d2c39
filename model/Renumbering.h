#pragma once

#include "Identifiers.h"
#include "TableEdit.h"

#include <cstddef>
#include <vector>

namespace kavrin {

// One added string that an Insert or Remove gives a new pair: other game
// files that find it by its old pair no longer would.
struct Renumbered {
    std::size_t position = 0; // where it stands after the edit
    Identifier from;
    Identifier to;
    friend bool operator==(const Renumbered&, const Renumbered&) = default;
};

// The strings whose pair `edit`, planned on `table` as it stands, would
// change, in table order; none for an edit that renumbers nothing.
[[nodiscard]] std::vector<Renumbered> RenumberingOf(const CStringTable& table, const TableEdit& edit);

} // namespace kavrin
