/*
 * Opens a second string file and lists its differences from the open table in a dialog that stays
 * open beside the editor. The dialog itself changes nothing: its two actions come back here, one
 * to show a string, the other to push an edit on the undo history.
 */
#include "CompareCommand.h"

#include "CompareDialog.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "TableEditCommand.h"
#include "TableEdits.h"
#include "UndoHistory.h"

#include <QFileInfo>

namespace kavrin {

void OnFileCompare(QWidget* parent, const DocumentFileType& type, CKavrinStrEditDoc& doc, CUndoHistory& history,
                   CKavrinStrEditView& view)
{
    if (!doc.m_bLoaded)
        return;
    const QString path = PromptForOpenFileName(parent, type);
    if (path.isEmpty())
        return;
    // Lives only for this call; the dialog receives its table by value and keeps that.
    CKavrinStrEditDoc other;
    if (const Result read = other.OnOpenDocument(std::filesystem::path(path.toStdU16String())); !read) {
        AfxMessageBox(QString::fromStdString(read.message()));
        return;
    }
    // One list at a time: a second Compare With... replaces the first.
    if (auto* earlier = parent->findChild<CCompareDialog*>(QStringLiteral("IDD_COMPARE")))
        delete earlier;

    // The actions hold references and run long after this function returns, so doc, history and
    // view must outlive the dialog.
    CCompareDialog::Actions actions;
    actions.showString = [&view](std::size_t index) { view.GoToString(index); };
    actions.takeText = [&doc, &history, &view](std::size_t index, const std::string& text) {
        // The form shows the string afresh: what it holds unapplied is asked about first.
        if (!view.SettleUnappliedText())
            return;
        PlannedEdit planned = PlanReplaceText(doc.Table(), index, text);
        if (!planned) {
            AfxMessageBox(QString::fromStdString(planned.message()));
            return;
        }
        history.Stack().push(
            new CTableEditCommand(doc, planned.TakeEdit(), QObject::tr("Take the Other Text"), nullptr));
    };
    auto* dialog = new CCompareDialog(doc, other.Table(), QFileInfo(path).fileName(), std::move(actions), parent);
    // show() returns at once, so the dialog has to delete itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace kavrin
