/*
 * Lays out a file row, a code page list and the OK and Cancel buttons, and ties them together
 * through one signal. Each change of the file's text sets whether OK can be pressed and, once the
 * text names an existing file, has the codePageOf callback pick the entry of the list. Path and
 * Page read the widgets themselves, so the dialog object must still exist when they are called.
 */
#include "OriginalDialog.h"

#include "FileRow.h"
#include "FormText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin {

COriginalDialog::COriginalDialog(const QString& path, CodePage page, CodePageOf codePageOf, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_OPEN_ORIGINAL"));
    setWindowTitle(tr("Open Original"));
    auto* form = new QFormLayout;
    m_file = AddFileRow(*form, tr("&Original:"), "IDC_ORIGINAL_FILE", FileDialogKind::open, StringFileType(),
                        BrowseCaption());
    // Filled in before textChanged is connected, so that the callback does not replace the page
    // passed in.
    m_file->setText(path);
    m_page = new QComboBox;
    m_page->setObjectName(QStringLiteral("IDC_ORIGINAL_CODE_PAGE"));
    for (const CodePage& each : CodePage::All())
        m_page->addItem(CodePageLabel(each), each.Number());
    form->addRow(tr("&Code page of its texts:"), m_page);
    ChoosePage(page);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(!path.isEmpty());
    connect(m_file, &QLineEdit::textChanged, this, [this, ok, codePageOf](const QString& text) {
        ok->setEnabled(!text.isEmpty());
        // A file named whole: its code page as it would be opened with.
        if (codePageOf && QFileInfo(text).isFile())
            ChoosePage(codePageOf(text));
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// A number the list lacks gives index -1, which leaves nothing selected.
void COriginalDialog::ChoosePage(CodePage page) { m_page->setCurrentIndex(m_page->findData(page.Number())); }

QString COriginalDialog::Path() const { return m_file->text(); }

CodePage COriginalDialog::Page() const
{
    return CodePage::FromNumber(m_page->currentData().toInt()).value_or(CodePage::Windows1252());
}

} // namespace kavrin
