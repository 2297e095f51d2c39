#include "TableEdit.h"

#include <algorithm>
#include <cassert>

namespace kavrin {

namespace {

// The text of the record at edit.position and the edit's text trade places:
// the edit then holds the old text, which is its inverse.
TableChange SwapText(CStringTable& table, ReplaceTextEdit& edit)
{
    StringRecord& record = table.RecordAt(edit.position);
    std::string old(TextOf(record));
    SetRecordText(record, edit.text);
    edit.text = std::move(old);
    return {TableChange::Kind::textReplaced, edit.position, {}};
}

struct Applier {
    CStringTable& table;
    std::vector<TableChange>& changes;

    TableEdit operator()(ReplaceTextEdit edit)
    {
        changes.push_back(SwapText(table, edit));
        return edit;
    }

    TableEdit operator()(ReplaceTextsEdit edit)
    {
        for (ReplaceTextEdit& replacement : edit.replacements)
            changes.push_back(SwapText(table, replacement));
        std::reverse(edit.replacements.begin(), edit.replacements.end());
        return edit;
    }

    TableEdit operator()(InsertEdit edit)
    {
        assert(edit.position <= table.Count());
        table.Insert(edit.position, std::move(edit.record));
        const IndexRange renumbered = table.SwapAddedPairs(edit.position + 1, edit.pairs);
        changes.push_back({TableChange::Kind::recordInserted, edit.position, renumbered});
        return RemoveEdit{edit.position, std::move(edit.pairs)};
    }

    TableEdit operator()(RemoveEdit edit)
    {
        assert(edit.position < table.Count());
        StringRecord removed = table.Erase(edit.position);
        const IndexRange renumbered = table.SwapAddedPairs(edit.position, edit.pairs);
        changes.push_back({TableChange::Kind::recordRemoved, edit.position, renumbered});
        return InsertEdit{edit.position, std::move(removed), std::move(edit.pairs)};
    }
};

} // namespace

AppliedEdit ApplyEdit(CStringTable& table, TableEdit edit)
{
    AppliedEdit applied;
    applied.inverse = std::visit(Applier{table, applied.changes}, std::move(edit));
    return applied;
}

} // namespace kavrin
