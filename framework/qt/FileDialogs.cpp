#include "FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace kavrin {

namespace {
std::function<QString(FileDialogKind, const QString&)>& TestHandler()
{
    static std::function<QString(FileDialogKind, const QString&)> handler;
    return handler;
}

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suggested,
                      const DocumentFileType& type)
{
    const bool saving = mode == QFileDialog::AcceptSave;
    if (TestHandler())
        return TestHandler()(saving ? FileDialogKind::save : FileDialogKind::open, suggested);

    QFileDialog dialog(parent, saving ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({type.filterName, QStringLiteral("All Files (*)")});
    QString suffix = type.extension;
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void SetFileDialogHandlerForTesting(std::function<QString(FileDialogKind kind, const QString& suggested)> handler)
{
    TestHandler() = std::move(handler);
}

QString PromptForOpenFileName(QWidget* parent, const DocumentFileType& type)
{
    return RunFileDialog(parent, QFileDialog::AcceptOpen, {}, type);
}

QString PromptForSaveFileName(QWidget* parent, const QString& suggested, const DocumentFileType& type)
{
    return RunFileDialog(parent, QFileDialog::AcceptSave, suggested, type);
}

} // namespace kavrin
