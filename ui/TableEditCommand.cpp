/*
 * Redo and undo share one step, since each application leaves its opposite held.
 */
#include "TableEditCommand.h"

#include "KavrinStrEditDoc.h"

#include <utility>

namespace kavrin {

CTableEditCommand::CTableEditCommand(CKavrinStrEditDoc& document, TableEdit edit, const QString& text, CView* sender)
    : QUndoCommand(text), m_document(document), m_edit(std::move(edit)), m_sender(sender)
{
}

void CTableEditCommand::redo() { ApplyHeldEdit(); }

void CTableEditCommand::undo() { ApplyHeldEdit(); }

void CTableEditCommand::ApplyHeldEdit()
{
    // The exchange clears the sender while passing it, so later calls pass null.
    m_edit = m_document.Apply(std::move(m_edit), std::exchange(m_sender, nullptr));
}

} // namespace kavrin
