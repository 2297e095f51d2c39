/*
 * Both prompts go through one function, which asks the test handler if there is one and otherwise
 * runs a dialog. Function-local statics hold the handler, the document's folder and the folder
 * last chosen in. The start folder is worked out from the two folders at each call, so a change to
 * either counts from the next dialog on.
 */
#include "FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace kavrin {

namespace {
std::function<QString(FileDialogKind, const QString&)>& TestHandler()
{
    static std::function<QString(FileDialogKind, const QString&)> handler;
    return handler;
}

QString& DocumentFolder()
{
    static QString folder;
    return folder;
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suggested,
                      const DocumentFileType& type, const QString& title)
{
    const bool saving = mode == QFileDialog::AcceptSave;
    // The handler's answer returns before the last folder is set, so a test's choice does not move
    // the start folder.
    if (TestHandler())
        return TestHandler()(saving ? FileDialogKind::save : FileDialogKind::open, suggested);

    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({type.filterName, QCoreApplication::translate("FileDialogs", "All Files (*)")});
    // An extension of ".str" becomes the suffix "str".
    QString suffix = type.extension;
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(FileDialogStartFolder());
    // This comes after the start folder is set, so that a suggestion with an absolute path takes
    // the dialog to its own folder instead.
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // Reached only with a file chosen: a cancelled dialog leaves the last folder as it was.
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}
} // namespace

void SetDocumentFolder(const QString& folder) { DocumentFolder() = folder; }

QString FileDialogStartFolder()
{
    // Each folder is looked up on disk again, since it may have been removed since it was stored;
    // one that is gone gives way to the next choice.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    if (!DocumentFolder().isEmpty() && QFileInfo(DocumentFolder()).isDir())
        return DocumentFolder();
    return QDir::currentPath();
}

void SetFileDialogHandlerForTesting(std::function<QString(FileDialogKind kind, const QString& suggested)> handler)
{
    TestHandler() = std::move(handler);
}

QString PromptForOpenFileName(QWidget* parent, const DocumentFileType& type, const QString& title)
{
    return RunFileDialog(parent, QFileDialog::AcceptOpen, {}, type,
                         title.isEmpty() ? QCoreApplication::translate("FileDialogs", "Open") : title);
}

QString PromptForSaveFileName(QWidget* parent, const QString& suggested, const DocumentFileType& type)
{
    return RunFileDialog(parent, QFileDialog::AcceptSave, suggested, type,
                         QCoreApplication::translate("FileDialogs", "Save As"));
}

} // namespace kavrin
