/*
 * Makes the file rows that dialogs share and describes the file types their browse buttons offer.
 * A chosen path is put into the box as text, so listeners to textChanged learn of it just as they
 * do of typing.
 */
#include "FileRow.h"

#include "Format.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace kavrin {

QLineEdit* AddFileRow(QFormLayout& form, const QString& label, const char* boxName, FileDialogKind kind,
                      const DocumentFileType& type, const QString& browse)
{
    auto* row = new QHBoxLayout;
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(boxName));
    auto* button = new QPushButton(browse);
    button->setObjectName(QString::fromLatin1(boxName) + QStringLiteral("_BROWSE"));
    row->addWidget(box, 1);
    row->addWidget(button);
    // The captures are copies because the click comes after this function has returned. Saving
    // starts from the path already in the box; opening does not.
    QObject::connect(button, &QPushButton::clicked, box, [box, kind, type] {
        const QString chosen = kind == FileDialogKind::save ? PromptForSaveFileName(box->window(), box->text(), type)
                                                            : PromptForOpenFileName(box->window(), type);
        // An empty answer means no file was chosen, and the box keeps its path.
        if (!chosen.isEmpty())
            box->setText(chosen);
    });
    // A row of a layout gets a label without a buddy: the label is made here.
    auto* rowLabel = new QLabel(label);
    rowLabel->setBuddy(box);
    form.addRow(rowLabel, row);
    return box;
}

QString BrowseCaption() { return QCoreApplication::translate("FileRow", "&Browse..."); }

QString SecondBrowseCaption() { return QCoreApplication::translate("FileRow", "Bro&wse..."); }

// Extensions ".a" and ".b" would give the filter "*.a *.b". The first extension of the first
// format becomes the default, so neither list may be empty.
DocumentFileType TranslationFileType()
{
    QStringList patterns;
    for (const exchange::Format& format : exchange::Formats())
        for (const std::string& extension : format.extensions)
            patterns << u'*' + QString::fromStdString(extension);
    return {QCoreApplication::translate("FileRow", "Translation files (%1)").arg(patterns.join(u' ')),
            QString::fromStdString(exchange::Formats().front().extensions.front())};
}

DocumentFileType StringFileType()
{
    return {QCoreApplication::translate("CDocTemplate", "Kavrin String File (*.str)"), QStringLiteral(".str")};
}

} // namespace kavrin
