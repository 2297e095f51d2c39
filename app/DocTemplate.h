#pragma once

#include <QCoreApplication>
#include <QString>

namespace kavrin {

// The fields of the document type: the window title, the type's name, the
// file dialogs' filter and extension, and the names the desktop knows it by.
struct DocTemplateStrings {
    QString windowTitle = QStringLiteral("KavrinStrEdit");
    QString fileNewName = QStringLiteral("KavrinStr");
    QString filterName = QCoreApplication::translate("CDocTemplate", "Kavrin String File (*.str)");
    QString filterExt = QStringLiteral(".str");
    QString regFileTypeId = QStringLiteral("KavrinStrEdit.Document");
    QString regFileTypeName = QStringLiteral("KavrinStr Document");
};

} // namespace kavrin
