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
    CTableChangeList& changes;

    TableEdit operator()(ReplaceTextEdit edit)
    {
        PreparedText prepared = PrepareText(table, edit);
        changes.Add(CommitText(table, edit, prepared));
        return edit;
    }

    // All or nothing: the table prepares everything before the first text
    // changes.
    TableEdit operator()(ReplaceTextsEdit edit)
    {
        for (const BatchText replacement : edit.replacements)
            changes.Add({TableChange::Kind::textReplaced, replacement.position, {}});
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
        changes.Add({TableChange::Kind::recordInserted, edit.position, renumbered});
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
        changes.Add({TableChange::Kind::recordRemoved, edit.position, renumbered});
        return inverse;
    }
};

} // namespace

CTableChangeList::CTableChangeList(std::initializer_list<TableChange> changes)
{
    Reserve(changes.size());
    for (const TableChange& change : changes)
        Add(change);
}

void CTableChangeList::Reserve(std::size_t count)
{
    m_texts.reserve(count);
    m_changes.reserve(1);
}

void CTableChangeList::Add(const TableChange& change)
{
    const bool text = change.kind == TableChange::Kind::textReplaced && change.renumbered.empty();
    if (text && m_changes.empty()) {
        assert(change.position <= UINT32_MAX);
        m_texts.push_back(static_cast<std::uint32_t>(change.position));
        return;
    }
    if (m_changes.empty() && !m_texts.empty()) {
        m_changes.reserve(m_texts.size() + 1);
        for (const std::uint32_t position : m_texts)
            m_changes.push_back({TableChange::Kind::textReplaced, position, {}});
        m_texts = {};
    }
    m_changes.push_back(change);
}

void CTableChangeList::clear()
{
    m_texts.clear();
    m_changes.clear();
}

bool operator==(const CTableChangeList& a, const CTableChangeList& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

AppliedEdit ApplyEdit(CStringTable& table, TableEdit edit)
{
    AppliedEdit applied;
    // Reserved before anything changes, so that recording a change that has
    // been made cannot run out of memory and lose the inverse.
    const auto* batch = std::get_if<ReplaceTextsEdit>(&edit);
    applied.changes.Reserve(batch ? batch->replacements.size() : 1);
    applied.inverse = std::visit(Applier{table, applied.changes}, std::move(edit));
    // Nothing points into the texts between two edits: the time to give
    // dead bytes back.
    table.ReclaimIfWasteful();
    return applied;
}

} // namespace kavrin
