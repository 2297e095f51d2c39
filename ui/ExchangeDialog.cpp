/*
 * Builds one dialog for either direction of a translation exchange and turns its fields into an
 * ExchangeChoices. The constructor makes the rows both kinds share, then those of its own kind
 * alone, so the widgets of the other kind stay null. Choices branches on the stored kind for the
 * same reason. Nothing is read from or written to a file here: the dialog collects paths and
 * options, and its caller acts on them.
 */
#include "ExchangeDialog.h"

#include "FileRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin {

// Of initial only the two languages are used, and only for an export; the other fields start at
// their widgets' defaults. Widgets are made without a parent and become the dialog's children once
// the form layout joins the dialog's own.
CExchangeDialog::CExchangeDialog(Kind kind, QWidget* parent, const ExchangeChoices& initial)
    : QDialog(parent), m_kind(kind)
{
    const bool exporting = kind == Kind::exportTexts;
    setObjectName(exporting ? QStringLiteral("IDD_EXPORT") : QStringLiteral("IDD_IMPORT"));
    setWindowTitle(exporting ? tr("Export") : tr("Import"));
    auto* form = new QFormLayout;
    m_file = AddFileRow(*form, exporting ? tr("&Translation file to write:") : tr("&Translation file:"),
                        "IDC_EXCHANGE_FILE", exporting ? FileDialogKind::save : FileDialogKind::open,
                        TranslationFileType(), BrowseCaption());
    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("IDC_EXCHANGE_FORMAT"));
    // This entry carries no data, which is how Choices tells it from a named format.
    m_format->addItem(tr("By the file's extension"));
    for (const exchange::Format& format : exchange::Formats())
        m_format->addItem(QString::fromStdString(format.label), QString::fromStdString(format.name));
    form->addRow(tr("&Format:"), m_format);
    // The second browse button has its own access key, so that the two rows do not compete for
    // one.
    m_source = AddFileRow(*form, tr("&Original (optional):"), "IDC_EXCHANGE_SOURCE", FileDialogKind::open,
                          StringFileType(), SecondBrowseCaption());
    if (exporting) {
        m_sourceLanguage = new QLineEdit(initial.sourceLanguage);
        m_sourceLanguage->setObjectName(QStringLiteral("IDC_SOURCE_LANGUAGE"));
        form->addRow(tr("&Source language:"), m_sourceLanguage);
        m_targetLanguage = new QLineEdit(initial.targetLanguage);
        m_targetLanguage->setObjectName(QStringLiteral("IDC_TARGET_LANGUAGE"));
        form->addRow(tr("Ta&rget language:"), m_targetLanguage);
        m_separator = new QComboBox;
        m_separator->setObjectName(QStringLiteral("IDC_CSV_SEPARATOR"));
        // The data words are what Choices looks up, so the labels can be translated freely.
        m_separator->addItem(tr("Comma"), QStringLiteral("comma"));
        m_separator->addItem(tr("Semicolon"), QStringLiteral("semicolon"));
        m_separator->addItem(tr("Tab"), QStringLiteral("tab"));
        form->addRow(tr("CSV se&parator:"), m_separator);
        m_keepIdentical = new QCheckBox(tr("&Keep texts that are still the original's as translated"));
        m_keepIdentical->setObjectName(QStringLiteral("IDC_KEEP_IDENTICAL"));
        form->addRow(m_keepIdentical);
    } else {
        m_ignoreSource = new QCheckBox(tr("Take translations whose &source text has changed"));
        m_ignoreSource->setObjectName(QStringLiteral("IDC_IGNORE_SOURCE"));
        form->addRow(m_ignoreSource);
        m_includeFuzzy = new QCheckBox(tr("Take f&uzzy translations"));
        m_includeFuzzy->setObjectName(QStringLiteral("IDC_INCLUDE_FUZZY"));
        form->addRow(m_includeFuzzy);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // The file box starts empty and textChanged fires only on a change, so the button has to be
    // disabled here first. After that any non-empty text enables it; whether the file exists is
    // not checked.
    ok->setEnabled(false);
    connect(m_file, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Fields that belong to the other kind keep the defaults of ExchangeChoices: an import returns
// "en" as source language and ',' as separator.
ExchangeChoices CExchangeDialog::Choices() const
{
    ExchangeChoices choices;
    choices.file = m_file->text();
    // Without data, format stays null and the file's extension decides.
    if (m_format->currentData().isValid())
        choices.format = exchange::FormatNamed(m_format->currentData().toString().toStdString());
    choices.source = m_source->text();
    if (m_kind == Kind::exportTexts) {
        choices.sourceLanguage = m_sourceLanguage->text();
        choices.targetLanguage = m_targetLanguage->text();
        // With Semicolon chosen, the word "semicolon" is looked up, not the label; a word the
        // lookup does not know gives a comma.
        choices.separator = exchange::CsvSeparatorNamed(m_separator->currentData().toString().toStdString()).value_or(',');
        choices.keepIdentical = m_keepIdentical->isChecked();
    } else {
        choices.ignoreSource = m_ignoreSource->isChecked();
        choices.includeFuzzy = m_includeFuzzy->isChecked();
    }
    return choices;
}

} // namespace kavrin
