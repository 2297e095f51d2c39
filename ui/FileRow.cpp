/*
 * Makes the labelled file rows of a form, a text box with a Browse button, and the file types
 * their prompts offer.
 */
#include "FileRow.h"

#include "Format.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace kavrin {

// Returns the box for reading the path; the form's widget owns it. The button is named after the
// box, as in "IDC_EXCHANGE_FILE_BROWSE".
QLineEdit* AddFileRow(QFormLayout& form, const QString& label, const char* boxName, FileDialogKind kind,
                      const DocumentFileType& type)
{
    auto* row = new QHBoxLayout;
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(boxName));
    auto* browse = new QPushButton(QObject::tr("&Browse..."));
    browse->setObjectName(QString::fromLatin1(boxName) + QStringLiteral("_BROWSE"));
    row->addWidget(box, 1);
    row->addWidget(browse);
    // The type is captured by value, because callers pass temporaries that are gone by the time of
    // a click.
    QObject::connect(browse, &QPushButton::clicked, box, [box, kind, type] {
        const QString chosen = kind == FileDialogKind::save ? PromptForSaveFileName(box->window(), box->text(), type)
                                                            : PromptForOpenFileName(box->window(), type);
        // A cancelled prompt gives an empty name, and the box keeps its text.
        if (!chosen.isEmpty())
            box->setText(chosen);
    });
    form.addRow(label, row);
    return box;
}

DocumentFileType TranslationFileType()
{
    QStringList patterns;
    for (const exchange::Format& format : exchange::Formats())
        for (const std::string& extension : format.extensions)
            patterns << u'*' + QString::fromStdString(extension);
    // The default extension is the first one of the first format, so there must be at least one
    // format and it must have an extension.
    return {QObject::tr("Translation files (%1)").arg(patterns.join(u' ')),
            QString::fromStdString(exchange::Formats().front().extensions.front())};
}

DocumentFileType StringFileType() { return {QStringLiteral("Kavrin String File (*.str)"), QStringLiteral(".str")}; }

} // namespace kavrin
