#pragma once

#include "DocumentJournal.h"
#include "TableEdit.h"

#include <QUndoCommand>

namespace kavrin {

class CKavrinStrEditDoc;
class CView;

// One table edit as a step of the undo history. It holds the edit's value and
// nothing of the table: each redo and undo has the document apply the value
// it holds and keeps the inverse that gives back, so after the first redo it
// holds what undoes the edit, after an undo the edit itself again.
class CTableEditCommand : public QUndoCommand {
public:
    // text names the edit in the Edit menu ("Apply Changes", ...). The first
    // redo, which carries the edit out, does not tell sender (the view that
    // made it and shows it by its own rules); every later one tells all views.
    // log, when given, hears of every redo and undo before it is applied.
    CTableEditCommand(CKavrinStrEditDoc& document, TableEdit edit, const QString& text, CView* sender,
                      CEditLog* log = nullptr);

    void redo() override;
    void undo() override;

private:
    void ApplyHeldEdit(JournalEntry::Kind step);

    CKavrinStrEditDoc& m_document;
    TableEdit m_edit;
    CView* m_sender;
    CEditLog* m_log;
    bool m_done = false; // the first redo, which makes the edit, is behind
};

} // namespace kavrin
