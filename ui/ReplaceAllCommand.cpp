/*
 * Holds one edit and swaps it at each step: Apply consumes it and returns the edit that reverses
 * it. redo and undo can therefore share one method, provided they are called in turn, as
 * QUndoStack does.
 */
#include "ReplaceAllCommand.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"

#include <utility>

namespace kavrin {

CReplaceAllCommand::CReplaceAllCommand(CKavrinStrEditDoc& document, CKavrinStrEditView& form, TableEdit edit,
                                       const QString& text)
    : QUndoCommand(text), m_document(document), m_form(form), m_edit(std::move(edit))
{
}

void CReplaceAllCommand::redo() { ApplyHeldEdit(); }

void CReplaceAllCommand::undo() { ApplyHeldEdit(); }

void CReplaceAllCommand::ApplyHeldEdit()
{
    const std::optional<std::uint32_t> shown = m_form.CurrentPosition();
    m_edit = m_document.Apply(std::move(m_edit), &m_form);
    if (shown)
        m_form.ShowString(*shown, true);
}

} // namespace kavrin
