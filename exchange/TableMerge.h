#pragma once

#include "StringKey.h"
#include "StringTable.h"

#include <string>
#include <vector>

namespace kavrin::exchange {

// A string that both the update and the user's file changed, each its own
// way: the user's side is kept.
struct MergeConflict {
    StringKey key;   // as BASE (or NEW, for a string BASE has not) keys it
    std::string why; // "changed in NEW and in MINE", ...
};

struct MergeResult {
    CStringTable table;
    std::vector<MergeConflict> conflicts;
    std::size_t taken = 0;    // texts of NEW taken over
    std::size_t removed = 0;  // strings NEW removed, removed here too
    std::size_t added = 0;    // strings NEW added, added here too
};

// Takes a game update into the user's work, strings matched by key: BASE is
// the game's file the user started from, NEW the updated game's, MINE the
// user's. A text NEW changed is taken unless MINE changed it to another
// text; a string NEW removed goes unless MINE changed it; a game string NEW
// added keeps its pair (the game finds it by it) and goes behind the game
// string before it in NEW; an added string NEW added is appended with the
// next pair of the sequence. What cannot be taken stays as MINE has it and
// is listed as a conflict.
[[nodiscard]] MergeResult MergeTables(const CStringTable& base, const CStringTable& update, const CStringTable& mine);

} // namespace kavrin::exchange
