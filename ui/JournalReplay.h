#pragma once

#include "RecoveryJournal.h"

#include <optional>
#include <vector>

namespace kavrin {

class CTableHistory;

// What a replay gives beyond the table: the text typed and not applied when
// the journal ended, where no step came after it; how many steps were
// replayed (a step that does not fit the table ends the replay).
struct JournalReplay {
    std::optional<JournalEntry> typed;
    std::size_t steps = 0;
};

// Replays a recovered journal's steps onto history, whose document holds the
// table the journal starts from, so that the undo history holds them too.
// Undo and redo are undone and redone on the history while it holds the very
// step they name; a step from before the journal began (undone after a
// save, or before a compaction) is put on the history as a step of its own
// from the value the journal kept, and so is every later undo and redo, so
// that the table always comes out as the journal left it. The history
// tells no journal while it replays.
JournalReplay ReplayJournal(CTableHistory& history, const std::vector<JournalEntry>& entries);

} // namespace kavrin
