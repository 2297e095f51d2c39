#pragma once

#include "TableEdit.h"

#include <QUndoCommand>

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;

// A batch of text replacements (Replace All, an import) as one step of the
// undo history. The batch changes texts only, so the form keeps its string:
// each redo and undo applies the batch without the form's hints (one a
// string, thousands for a large batch) and then shows the form's string once,
// with its text as the step left it.
class CTextBatchCommand : public QUndoCommand {
public:
    CTextBatchCommand(CKavrinStrEditDoc& document, CKavrinStrEditView& form, TableEdit edit, const QString& text);

    void redo() override;
    void undo() override;

private:
    void ApplyHeldEdit();

    CKavrinStrEditDoc& m_document;
    CKavrinStrEditView& m_form;
    TableEdit m_edit;
};

} // namespace kavrin
