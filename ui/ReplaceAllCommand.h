#pragma once

#include "TableEdit.h"

#include <QUndoCommand>

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;

// Replace All as one step of the undo history. The batch changes texts only,
// so the form keeps its string: each redo and undo applies the batch without
// the form's hints (one a string) and then shows the form's string once, with
// its text as the step left it.
class CReplaceAllCommand : public QUndoCommand {
public:
    CReplaceAllCommand(CKavrinStrEditDoc& document, CKavrinStrEditView& form, TableEdit edit, const QString& text);

    void redo() override;
    void undo() override;

private:
    void ApplyHeldEdit();

    CKavrinStrEditDoc& m_document;
    CKavrinStrEditView& m_form;
    TableEdit m_edit;
};

} // namespace kavrin
