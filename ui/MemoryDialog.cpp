/*
 * Builds two dialogs around a translation memory, neither of which works on the memory directly.
 * The first displays the figures passed to ShowStats and hands its button clicks to callbacks
 * supplied by the caller. The second collects an original and a translation path with a code page
 * for each, which the getters return. Its code page boxes store the page number as item data, and
 * the helpers that select and read a page rely on that.
 */
#include "MemoryDialog.h"

#include "Export.h"
#include "FileRow.h"
#include "FormText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kavrin {

namespace {

QString Count(std::size_t count) { return QString::fromStdString(exchange::GroupedCount(count)); }

QComboBox* CodePageBox(const char* name)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    for (const CodePage& each : CodePage::All())
        box->addItem(CodePageLabel(each), each.Number());
    return box;
}

// A page that is not in the list makes findData return -1, which leaves the box with nothing
// selected.
void Choose(QComboBox& box, CodePage page) { box.setCurrentIndex(box.findData(page.Number())); }

// Windows-1252 stands in when FromNumber does not accept the number; with nothing selected, that
// number is 0, from an invalid QVariant.
CodePage Chosen(const QComboBox& box)
{
    return CodePage::FromNumber(box.currentData().toInt()).value_or(CodePage::Windows1252());
}

} // namespace

CMemoryDialog::CMemoryDialog(const QString& path, Actions actions, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_MEMORY"));
    setWindowTitle(tr("Translation Memory"));
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(tr("The memory: %1").arg(path), this);
    file->setWordWrap(true);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("IDC_MEMORY_SUMMARY"));
    auto* pairsLabel = new QLabel(tr("&Units by languages:"), this);
    m_pairs = new QTreeWidget(this);
    m_pairs->setObjectName(QStringLiteral("IDC_MEMORY_PAIRS"));
    m_pairs->setRootIsDecorated(false);
    m_pairs->setHeaderLabels({tr("Source"), tr("Target"), tr("Units")});
    pairsLabel->setBuddy(m_pairs);
    layout->addWidget(m_summary);
    layout->addWidget(pairsLabel);
    layout->addWidget(m_pairs, 1);

    auto* buttons = new QDialogButtonBox(this);
    const std::pair<QString, std::function<void()>> work[] = {
        {tr("&Add Files..."), actions.addFiles},
        {tr("&Import TMX..."), actions.importTmx},
        {tr("&Export TMX..."), actions.exportTmx},
        {tr("&Remove What Came From a File..."), actions.removeFile},
    };
    // Runs parallel to work: names[i] goes to the button made from work[i]. Add, remove or reorder
    // entries in both together, because the loop is bounded by work alone.
    const char* names[] = {"IDC_MEMORY_ADD_FILES", "IDC_MEMORY_IMPORT", "IDC_MEMORY_EXPORT", "IDC_MEMORY_REMOVE"};
    for (std::size_t i = 0; i < std::size(work); ++i) {
        QPushButton* button = buttons->addButton(work[i].first, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(names[i]));
        // Push buttons in a dialog are auto-default, so otherwise pressing Enter could start one
        // of these jobs.
        button->setAutoDefault(false);
        // The connection keeps its own copy of the callback, so whatever the callback refers to
        // must stay valid as long as the button can be clicked.
        connect(button, &QPushButton::clicked, this, work[i].second);
    }
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}

// Replaces everything shown before, so it can be called again with new figures. Until the first
// call the summary and the list are empty.
void CMemoryDialog::ShowStats(const memory::MemoryStats& stats)
{
    m_summary->setText(tr("%1 units from %2 files").arg(Count(stats.units), Count(stats.files)));
    m_pairs->clear();
    for (const memory::PairCount& pair : stats.pairs)
        new QTreeWidgetItem(m_pairs, {QString::fromStdString(pair.languages.source),
                                      QString::fromStdString(pair.languages.target), Count(pair.units)});
}

CMemoryFilesDialog::CMemoryFilesDialog(CodePageOf codePageOf, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_MEMORY_ADD_FILES"));
    setWindowTitle(tr("Add Files to the Memory"));
    auto* form = new QFormLayout;
    m_original = AddFileRow(*form, tr("&Original:"), "IDC_MEMORY_ORIGINAL", FileDialogKind::open, StringFileType(),
                            BrowseCaption());
    m_originalPage = CodePageBox("IDC_MEMORY_ORIGINAL_CODE_PAGE");
    form->addRow(tr("&Code page of its texts:"), m_originalPage);
    m_translation = AddFileRow(*form, tr("&Translation:"), "IDC_MEMORY_TRANSLATION", FileDialogKind::open,
                               StringFileType(), SecondBrowseCaption());
    m_translationPage = CodePageBox("IDC_MEMORY_TRANSLATION_CODE_PAGE");
    form->addRow(tr("Code &page of its texts:"), m_translationPage);
    Choose(*m_originalPage, CodePage::Windows1252());
    Choose(*m_translationPage, CodePage::Windows1252());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled because its state is worked out only when a path changes.
    ok->setEnabled(false);
    // The inner lambda runs long after the constructor has returned, so it copies ok, page and
    // codePageOf instead of referring to locals.
    const auto follow = [this, ok, codePageOf](QLineEdit* box, QComboBox* page) {
        connect(box, &QLineEdit::textChanged, this, [this, ok, codePageOf, page](const QString& text) {
            // Both paths are tested whichever one changed; a path only has to be non-empty, not
            // name an existing file.
            ok->setEnabled(!m_original->text().isEmpty() && !m_translation->text().isEmpty());
            // A half-typed path leaves the page alone. Once the text names a file, the page found
            // for it replaces the selection, even one made by hand.
            if (codePageOf && QFileInfo(text).isFile())
                Choose(*page, codePageOf(text));
        });
    };
    follow(m_original, m_originalPage);
    follow(m_translation, m_translationPage);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString CMemoryFilesDialog::Original() const { return m_original->text(); }
CodePage CMemoryFilesDialog::OriginalPage() const { return Chosen(*m_originalPage); }
QString CMemoryFilesDialog::Translation() const { return m_translation->text(); }
CodePage CMemoryFilesDialog::TranslationPage() const { return Chosen(*m_translationPage); }

} // namespace kavrin
