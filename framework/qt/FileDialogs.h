#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

// The document type as the file dialogs offer it: the filter line
// ("Kavrin String File (*.str)") and the extension (".str").
struct DocumentFileType {
    QString filterName;
    QString extension;
};

// The chosen file's path, or an empty string when the user cancelled. The
// dialog's title says what it is for ("Open" unless given).
QString PromptForOpenFileName(QWidget* parent, const DocumentFileType& type, const QString& title = {});
// suggested is the path the dialog starts with; the type's extension is
// added to a name typed without one.
QString PromptForSaveFileName(QWidget* parent, const QString& suggested, const DocumentFileType& type);

// Where the file dialogs start: the folder a dialog last chose a file in,
// this session; before that, the open document's folder; without one, the
// working folder. The document commands tell the document's folder.
void SetDocumentFolder(const QString& folder);
[[nodiscard]] QString FileDialogStartFolder();

enum class FileDialogKind { open, save };
// Tests choose the file here instead of in a dialog; an empty handler
// restores the dialogs.
void SetFileDialogHandlerForTesting(std::function<QString(FileDialogKind kind, const QString& suggested)> handler);

} // namespace kavrin
