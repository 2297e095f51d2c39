#pragma once

#include "DocumentJournal.h"
#include "TableEdit.h"
#include "UndoHistory.h"

#include <QString>

namespace kavrin {

class CKavrinStrEditDoc;
class CView;

// The undo history of an open string file. Push is the one door for every
// undoable change of the table: the form's edits, Replace, Replace All, an
// import, taking the other file's text, and whatever else edits the table
// from the window.
class CTableHistory : public CUndoHistory {
    Q_OBJECT
public:
    explicit CTableHistory(CKavrinStrEditDoc& document, QObject* parent = nullptr);

    // Has the document apply edit now, as the newest step of the history,
    // named name in the Edit menu ("Apply Changes", "Replace All (24
    // strings)", ...). sender, the view that made the edit and shows it by
    // its own rules, is not told of it this first time; undoing and redoing
    // it later tells every view.
    void Push(TableEdit edit, const QString& name, CView* sender);
    // Where every step is told before it is applied (the recovery journal);
    // none while a journal is replayed.
    void SetEditLog(CEditLog* log) { m_log = log; }
    [[nodiscard]] CEditLog* EditLog() const { return m_log; }
    [[nodiscard]] CKavrinStrEditDoc& Document() const { return m_document; }

private:
    CKavrinStrEditDoc& m_document;
    CEditLog* m_log = nullptr;
};

} // namespace kavrin
