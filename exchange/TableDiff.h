#pragma once

#include "StringKey.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {
class CStringTable;
}

namespace kavrin::exchange {

// One difference between two tables A and B, whose strings are matched by
// key. A side that does not hold the string has no position and no text.
struct Difference {
    enum class Kind { added, removed, changed, moved };
    Kind kind = Kind::changed;
    StringKey key;
    std::optional<std::size_t> positionA;
    std::optional<std::size_t> positionB;
    std::optional<std::string> textA; // code-page bytes, as the record holds them
    std::optional<std::string> textB;
};

// What B has that A has not (added), what A has that B has not (removed),
// the strings whose text differs (changed), and the strings with the same
// text that stand elsewhere among the strings both hold (moved). A string
// is only moved when its order against the others changed: an added or
// removed string shifts the positions behind it, but moves none of them.
struct TableDiff {
    std::vector<Difference> added;   // in B's order
    std::vector<Difference> removed; // in A's order
    std::vector<Difference> changed; // in A's order
    std::vector<Difference> moved;   // in A's order

    [[nodiscard]] bool Same() const { return added.empty() && removed.empty() && changed.empty() && moved.empty(); }
    // Every difference in one list: changed, added, removed, moved.
    [[nodiscard]] std::vector<Difference> All() const;
};

[[nodiscard]] TableDiff DiffTables(const CStringTable& a, const CStringTable& b);

[[nodiscard]] const char* KindName(Difference::Kind kind);

} // namespace kavrin::exchange
