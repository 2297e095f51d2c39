#include "TableEdit.h"

#include <algorithm>
#include <cassert>

namespace kavrin {

namespace {

// A text replacement with everything it allocates made before the table
// changes: the new text stored in the table's edit buffer and a copy of the
// old text for the inverse. Running out of memory then leaves the table as it
// was and the edit whole, and committing cannot fail.
struct PreparedText {
    StringRecord incoming;
    std::string outgoing;
};

PreparedText PrepareText(CStringTable& table, const ReplaceTextEdit& edit)
{
    std::string outgoing(TextOf(table[edit.position]));
    return {table.StoreRecord({}, edit.text), std::move(outgoing)};
}

// The record at edit.position takes the new text and the edit the old one,
// which makes it its own inverse.
TableChange CommitText(CStringTable& table, ReplaceTextEdit& edit, PreparedText& prepared) noexcept
{
    table.ReplaceText(edit.position, prepared.incoming);
    edit.text = std::move(prepared.outgoing);
    return {TableChange::Kind::textReplaced, edit.position, {}};
}

struct Applier {
    CStringTable& table;
    std::vector<TableChange>& changes;

    TableEdit operator()(ReplaceTextEdit edit)
    {
        PreparedText prepared = PrepareText(table, edit);
        changes.push_back(CommitText(table, edit, prepared));
        return edit;
    }

    // All or nothing: the table prepares everything before the first text
    // changes.
    TableEdit operator()(ReplaceTextsEdit edit)
    {
        for (const BatchText replacement : edit.replacements)
            changes.push_back({TableChange::Kind::textReplaced, replacement.position, {}});
        try {
            return ReplaceTextsEdit{table.ReplaceTexts(std::move(edit.replacements))};
        } catch (...) {
            changes.clear();
            throw;
        }
    }

    TableEdit operator()(InsertEdit edit)
    {
        assert(edit.position <= table.Count());
        table.Insert(edit.position, table.StoreRecord(edit.pair, edit.text));
        const IndexRange renumbered = table.SwapAddedPairs(edit.position + 1, edit.pairs);
        changes.push_back({TableChange::Kind::recordInserted, edit.position, renumbered});
        return RemoveEdit{edit.position, std::move(edit.pairs)};
    }

    TableEdit operator()(RemoveEdit edit)
    {
        assert(edit.position < table.Count());
        // The inverse keeps a copy: the removed text's bytes are dead from now on.
        const StringRecord& removed = table[edit.position];
        InsertEdit inverse{edit.position, IdentifierOf(removed), std::string(TextOf(removed)), std::move(edit.pairs)};
        table.Erase(edit.position);
        const IndexRange renumbered = table.SwapAddedPairs(edit.position, inverse.pairs);
        changes.push_back({TableChange::Kind::recordRemoved, edit.position, renumbered});
        return inverse;
    }
};

} // namespace

AppliedEdit ApplyEdit(CStringTable& table, TableEdit edit)
{
    AppliedEdit applied;
    // Reserved before anything changes, so that recording a change that has
    // been made cannot run out of memory and lose the inverse.
    const auto* batch = std::get_if<ReplaceTextsEdit>(&edit);
    applied.changes.reserve(batch ? batch->replacements.size() : 1);
    applied.inverse = std::visit(Applier{table, applied.changes}, std::move(edit));
    // Nothing points into the texts between two edits: the time to give
    // dead bytes back.
    table.ReclaimIfWasteful();
    return applied;
}

} // namespace kavrin
