#include "JournalReplay.h"

#include "KavrinStrEditDoc.h"
#include "TableHistory.h"

#include <QString>

#include <algorithm>
#include <type_traits>

namespace kavrin {

namespace {

// Whether every position the edit names is in the table: a journal that
// passed its checks yet does not fit its base is replayed no further.
bool FitsTable(const TableEdit& edit, std::size_t count)
{
    return std::visit(
        [count](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ReplaceTextEdit>)
                return e.position < count;
            else if constexpr (std::is_same_v<E, ReplaceTextsEdit>)
                return std::all_of(e.replacements.begin(), e.replacements.end(),
                                   [count](const BatchText r) { return r.position < count; });
            else if constexpr (std::is_same_v<E, InsertEdit>)
                return e.position <= count && e.pairs.size() <= count + 1 - e.position;
            else
                return e.position < count && e.pairs.size() <= count - e.position;
        },
        edit);
}

} // namespace

JournalReplay ReplayJournal(CTableHistory& history, const std::vector<JournalEntry>& entries)
{
    CEditLog* const log = history.EditLog();
    history.SetEditLog(nullptr);
    const CKavrinStrEditDoc& document = history.Document();
    JournalReplay replay;
    // While in step, the history holds exactly the steps of the journal
    // that the journal's own history held, in the same order.
    bool inStep = true;
    for (const JournalEntry& entry : entries) {
        if (entry.kind == JournalEntry::Kind::typed) {
            replay.typed = entry;
            continue;
        }
        if (!FitsTable(*entry.applied, document.Table().Count()))
            break;
        replay.typed.reset();
        ++replay.steps;
        const QString name = QString::fromStdString(entry.name);
        if (inStep && entry.kind == JournalEntry::Kind::undo && history.CanUndo()) {
            history.Undo();
            continue;
        }
        if (inStep && entry.kind == JournalEntry::Kind::redo && history.CanRedo()) {
            history.Redo();
            continue;
        }
        if (entry.kind != JournalEntry::Kind::edit)
            inStep = false;
        history.Push(*entry.applied, name, nullptr);
    }
    history.SetEditLog(log);
    return replay;
}

} // namespace kavrin
