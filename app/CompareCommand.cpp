/*
 * Compares the open table with a second file and lets texts be taken over from it. The file is
 * chosen and read first; then a dialog that is not modal gets two callbacks, one to show a string
 * in the form, the other to plan a replacement and push it onto the undo history.
 */
#include "CompareCommand.h"

#include "CompareDialog.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "OpenStringFile.h"
#include "PathText.h"
#include "StringFileRead.h"
#include "TableEdits.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace kavrin {

void OnFileCompare(QWidget* parent, const DocumentFileType& type, COpenStringFile& file, CKavrinStrEditView& view)
{
    CKavrinStrEditDoc& doc = file.Document();
    if (!doc.m_bLoaded)
        return;
    const QString path = PromptForOpenFileName(parent, type, QCoreApplication::translate("CompareCommand", "Compare With"));
    if (path.isEmpty())
        return;
    // Read before the earlier list is deleted, so that a cancel or an unreadable file leaves that
    // list open.
    StringFileRead other = ReadStringFile(ToPath(path));
    if (!other.result) {
        AfxMessageBox(QString::fromStdString(other.result.message()));
        return;
    }
    // One list at a time: a second Compare With... replaces the first.
    if (auto* earlier = parent->findChild<CCompareDialog*>(QStringLiteral("IDD_COMPARE")))
        delete earlier;

    CCompareDialog::Actions actions;
    // Both callbacks hold references and run long after this function has returned: file and view
    // must outlive the dialog.
    actions.showString = [&view](std::size_t index) { view.ShowString(static_cast<std::uint32_t>(index)); };
    actions.takeText = [&file, &view](std::size_t index, const std::string& text) {
        // The form then shows the string that took the text: what it holds
        // unapplied is asked about first.
        if (!view.SettleBeforeCommand())
            return;
        // Planned against the table as it is at the click, not as it was when the dialog opened.
        PlannedEdit planned = PlanReplaceText(file.Document().Table(), index, text);
        if (!planned) {
            AfxMessageBox(MessageText(planned.refusal()));
            return;
        }
        file.History().Push(planned.TakeEdit(), QCoreApplication::translate("CompareCommand", "Take the Other Text"), nullptr);
    };
    auto* dialog = new CCompareDialog(doc, std::move(other.table), QFileInfo(path).fileName(), std::move(actions), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace kavrin
