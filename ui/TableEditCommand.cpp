#include "TableEditCommand.h"

#include "KavrinStrEditDoc.h"

#include <utility>

namespace kavrin {

CTableEditCommand::CTableEditCommand(CKavrinStrEditDoc& document, TableEdit edit, const QString& text, CView* sender,
                                     CEditLog* log)
    : QUndoCommand(text), m_document(document), m_edit(std::move(edit)), m_sender(sender), m_log(log)
{
}

void CTableEditCommand::redo() { ApplyHeldEdit(std::exchange(m_done, true) ? JournalEntry::Kind::redo : JournalEntry::Kind::edit); }

void CTableEditCommand::undo() { ApplyHeldEdit(JournalEntry::Kind::undo); }

void CTableEditCommand::ApplyHeldEdit(JournalEntry::Kind step)
{
    // Written ahead: the step counts as done once its record is on disk,
    // and a crash while it is applied replays it.
    if (m_log)
        m_log->Record(step, text().toStdString(), m_edit);
    m_edit = m_document.Apply(std::move(m_edit), std::exchange(m_sender, nullptr));
    if (m_log)
        m_log->Settle();
}

} // namespace kavrin
