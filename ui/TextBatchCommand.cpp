/*
 * Applies a batch of text edits and its reversal through one shared path, keeping the form on the
 * string it shows.
 */
#include "TextBatchCommand.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"

#include <utility>

namespace kavrin {

CTextBatchCommand::CTextBatchCommand(CKavrinStrEditDoc& document, CKavrinStrEditView& form, TableEdit edit,
                                       const QString& text)
    : QUndoCommand(text), m_document(document), m_form(form), m_edit(std::move(edit))
{
}

void CTextBatchCommand::redo() { ApplyHeldEdit(); }

void CTextBatchCommand::undo() { ApplyHeldEdit(); }

void CTextBatchCommand::ApplyHeldEdit()
{
    const std::optional<std::uint32_t> shown = m_form.CurrentPosition();
    // Apply returns the edit for the opposite direction, which is held for the next undo or redo.
    m_edit = m_document.Apply(std::move(m_edit), &m_form);
    if (shown)
        m_form.ShowString(*shown, true);
}

} // namespace kavrin
