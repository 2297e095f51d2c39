/*
 * Edits a copy of the file's glossary in a table and gives it back only on saving. Show takes a
 * new copy with its path and clears the modified mark; Fill then rebuilds the table from it.
 * Typing flows the other way, through OnItemChanged into m_working, while adding and deleting
 * change m_working first and then refill. All of this relies on a table row having the same number
 * as its term, so the search hides rows and never removes them. Whatever would replace or drop the
 * copy must pass MaySetAside first.
 */
#include "GlossaryDialog.h"

#include "FileDialogs.h"
#include "FileGlossary.h"
#include "MessageBox.h"
#include "SavePrompt.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kavrin {

namespace {

// The order must match the header labels and FieldOf; kColumns is the number of columns and bounds
// the loops over them.
enum Column { kSource, kTarget, kNote, kColumns };

DocumentFileType GlossaryFileType()
{
    return {CGlossaryDialog::tr("Glossaries (*.tbx *.csv)"), QStringLiteral(".tbx")};
}

// Returns a reference, so that Fill reads and OnItemChanged writes through the same mapping. Any
// column other than the first two is taken as the note.
std::string& FieldOf(GlossaryTerm& term, int column)
{
    return column == kSource ? term.source : column == kTarget ? term.target : term.note;
}

QPushButton* AddButton(QHBoxLayout& row, const QString& text, const char* name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // Qt makes push buttons in a dialog auto-default, and Enter in the search box could then press
    // one of these.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

} // namespace

CGlossaryDialog::CGlossaryDialog(CFileGlossary& glossary, const FileLanguages& languages, QWidget* parent)
    : QDialog(parent), m_glossary(glossary), m_languages(languages)
{
    setObjectName(QStringLiteral("IDD_GLOSSARY"));
    setWindowTitle(tr("Glossary"));
    auto* layout = new QVBoxLayout(this);

    auto* files = new QHBoxLayout;
    connect(AddButton(*files, tr("&New"), "IDC_GLOSSARY_NEW"), &QPushButton::clicked, this, &CGlossaryDialog::OnNew);
    connect(AddButton(*files, tr("&Open..."), "IDC_GLOSSARY_OPEN"), &QPushButton::clicked, this,
            &CGlossaryDialog::OnOpen);
    m_save = AddButton(*files, tr("&Save"), "IDC_GLOSSARY_SAVE");
    connect(m_save, &QPushButton::clicked, this, &CGlossaryDialog::OnSave);
    m_saveAs = AddButton(*files, tr("Save &As..."), "IDC_GLOSSARY_SAVE_AS");
    connect(m_saveAs, &QPushButton::clicked, this, &CGlossaryDialog::OnSaveAs);
    m_closeGlossary = AddButton(*files, tr("Close &Glossary"), "IDC_GLOSSARY_CLOSE");
    connect(m_closeGlossary, &QPushButton::clicked, this, &CGlossaryDialog::OnCloseGlossary);
    files->addStretch(1);
    layout->addLayout(files);

    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("IDC_GLOSSARY_FILE"));
    m_file->setWordWrap(true);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_file);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("Sea&rch:"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("IDC_GLOSSARY_SEARCH"));
    m_search->setAccessibleName(tr("Search the terms"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    connect(m_search, &QLineEdit::textChanged, this, &CGlossaryDialog::Filter);

    auto* termsLabel = new QLabel(tr("&Terms:"), this);
    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName(QStringLiteral("IDC_GLOSSARY_TERMS"));
    m_table->setAccessibleName(tr("Terms"));
    m_table->setHorizontalHeaderLabels({tr("Source Term"), tr("Target Term"), tr("Note")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    termsLabel->setBuddy(m_table);
    layout->addWidget(termsLabel);
    layout->addWidget(m_table, 1);
    connect(m_table, &QTableWidget::itemChanged, this, &CGlossaryDialog::OnItemChanged);

    auto* termRow = new QHBoxLayout;
    m_newTerm = AddButton(*termRow, tr("Ne&w Term"), "IDC_GLOSSARY_NEW_TERM");
    connect(m_newTerm, &QPushButton::clicked, this, &CGlossaryDialog::OnNewTerm);
    m_deleteTerm = AddButton(*termRow, tr("&Delete Term"), "IDC_GLOSSARY_DELETE_TERM");
    connect(m_deleteTerm, &QPushButton::clicked, this, &CGlossaryDialog::OnDeleteTerm);
    termRow->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    termRow->addWidget(buttons);
    layout->addLayout(termRow);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CGlossaryDialog::UpdateControls);

    // Show takes its glossary by value, so edits in the table do not reach m_glossary before a
    // save.
    if (const auto& terms = glossary.Terms())
        Show(terms->Terms(), glossary.Path());
    else
        Show(std::nullopt, {});
    resize(640, 420);
}

QString CGlossaryDialog::Name() const
{
    return m_strPath.isEmpty() ? tr("Untitled") : QFileInfo(m_strPath).fileName();
}

// An empty path with a glossary means one not saved yet; without a glossary the path is empty too.
// The modified mark is cleared because the copy has just come from a file, or is new and holds no
// work to lose.
void CGlossaryDialog::Show(std::optional<Glossary> glossary, const QString& path)
{
    m_working = std::move(glossary);
    m_strPath = path;
    m_bModified = false;
    Fill();
}

void CGlossaryDialog::Fill()
{
    // Setting an item emits itemChanged, which would write the cells back and mark an untouched
    // glossary as modified.
    m_bFilling = true;
    m_table->setRowCount(0);
    if (m_working) {
        m_table->setRowCount(static_cast<int>(m_working->terms.size()));
        for (int row = 0; row < m_table->rowCount(); ++row)
            for (int column = 0; column < kColumns; ++column)
                m_table->setItem(row, column,
                                 new QTableWidgetItem(QString::fromStdString(
                                     FieldOf(m_working->terms[static_cast<std::size_t>(row)], column))));
    }
    m_bFilling = false;
    // The rebuilt rows all start visible, so the search is applied again, and only now, when every
    // cell has its item.
    Filter(m_search->text());
    UpdateControls();
}

void CGlossaryDialog::UpdateControls()
{
    const bool open = m_working.has_value();
    if (!open)
        m_file->setText(tr("No glossary is open for this file. Start a new one or open one."));
    else if (m_strPath.isEmpty())
        m_file->setText(tr("A new glossary, not saved yet."));
    else
        m_file->setText(tr("The glossary: %1").arg(m_strPath));
    m_table->setEnabled(open);
    m_search->setEnabled(open);
    m_save->setEnabled(open);
    m_saveAs->setEnabled(open);
    m_closeGlossary->setEnabled(open);
    m_newTerm->setEnabled(open);
    // Rows must be selected as well, which is why a change of selection also leads here.
    m_deleteTerm->setEnabled(open && !m_table->selectedItems().isEmpty());
}

// A row stays when any of its three cells contains the text in either case: "net" keeps a row with
// "Internet" in its note. Each cell must already have an item, as Fill leaves them.
void CGlossaryDialog::Filter(const QString& text)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool shown = text.isEmpty();
        for (int column = 0; column < kColumns && !shown; ++column)
            shown = m_table->item(row, column)->text().contains(text, Qt::CaseInsensitive);
        m_table->setRowHidden(row, !shown);
    }
}

// The row number is used directly as the term's index. The search is not run again here, so a row
// being edited stays in view even when its new text no longer matches.
void CGlossaryDialog::OnItemChanged(QTableWidgetItem* item)
{
    if (m_bFilling || !m_working || item->row() >= static_cast<int>(m_working->terms.size()))
        return;
    FieldOf(m_working->terms[static_cast<std::size_t>(item->row())], item->column()) = item->text().toStdString();
    m_bModified = true;
}

void CGlossaryDialog::OnNewTerm()
{
    if (!m_working)
        return;
    // A new term is seen whatever the search holds.
    m_search->clear();
    m_working->terms.emplace_back();
    m_bModified = true;
    // Fill filters by the search box, and a blank term contains no search text, so the box has to
    // be cleared before this or the new row would be hidden.
    Fill();
    // The term was added at the end, so its row is the last one.
    QTableWidgetItem* first = m_table->item(m_table->rowCount() - 1, kSource);
    m_table->setCurrentItem(first);
    m_table->editItem(first);
}

void CGlossaryDialog::OnDeleteTerm()
{
    if (!m_working)
        return;
    std::vector<int> rows;
    // The selection lists cells, not rows: one whole row comes as three items, and without this
    // test three terms would be erased for it.
    for (const QTableWidgetItem* item : m_table->selectedItems())
        if (std::find(rows.begin(), rows.end(), item->row()) == rows.end())
            rows.push_back(item->row());
    if (rows.empty())
        return;
    // Erasing from the highest row down keeps the remaining numbers valid. With rows 1 and 3 of
    // five chosen, erasing 1 first would move the old row 4 to place 3, and the wrong term would
    // go.
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : rows)
        m_working->terms.erase(m_working->terms.begin() + row);
    m_bModified = true;
    Fill();
}

bool CGlossaryDialog::MaySetAside()
{
    if (!m_bModified)
        return true;
    switch (AskQuestion(tr("Save changes to the glossary %1?").arg(Name()), tr("&Save"), this)) {
    case SaveAnswer::save: return OnSave();
    // Nothing is cleared here. If the user discards and then cancels the file chooser in OnOpen,
    // the edits are still in the table and still marked, and the question comes again later.
    case SaveAnswer::discard: return true;
    case SaveAnswer::cancel: break;
    }
    return false;
}

void CGlossaryDialog::OnNew()
{
    if (!MaySetAside())
        return;
    // Only the dialog has this glossary so far; m_glossary learns of it in SaveTo. It starts
    // unmodified, so leaving it untouched asks nothing.
    Show(Glossary{m_languages.source, m_languages.target, {}}, {});
}

void CGlossaryDialog::OnOpen()
{
    if (!MaySetAside())
        return;
    const QString path = PromptForOpenFileName(this, GlossaryFileType(), tr("Open Glossary"));
    if (path.isEmpty())
        return;
    // An empty error means success. On failure Show is not reached, so the table keeps the terms
    // and path it had.
    if (const QString error = m_glossary.Open(path, m_languages); !error.isEmpty()) {
        AfxMessageBox(tr("The glossary was not opened. %1").arg(error));
        return;
    }
    Show(m_glossary.Terms()->Terms(), path);
}

bool CGlossaryDialog::OnSave()
{
    if (!m_working)
        return false;
    if (m_strPath.isEmpty())
        return OnSaveAs();
    return SaveTo(m_strPath);
}

bool CGlossaryDialog::OnSaveAs()
{
    if (!m_working)
        return false;
    const QString suggested = m_strPath.isEmpty() ? FileDialogStartFolder() + QStringLiteral("/glossary.tbx") : m_strPath;
    const QString path = PromptForSaveFileName(this, suggested, GlossaryFileType());
    return !path.isEmpty() && SaveTo(path);
}

bool CGlossaryDialog::SaveTo(const QString& path)
{
    // The clean-up works on a copy, so a save that fails leaves the table as the user had it,
    // blank rows included.
    Glossary glossary = *m_working;
    // A row left wholly empty holds nothing to keep; a term with one side
    // only would not be read back, so it is not written.
    std::erase_if(glossary.terms, [](const GlossaryTerm& term) {
        return term.source.empty() && term.target.empty() && term.note.empty();
    });
    // The first incomplete term stops the save before anything is written, and the message names
    // it by the side that is filled in: "port" without a target is reported as "port". A row with
    // only a note is stopped as well.
    for (std::size_t i = 0; i < glossary.terms.size(); ++i)
        if (glossary.terms[i].source.empty() || glossary.terms[i].target.empty()) {
            AfxMessageBox(tr("The glossary was not saved: the term \"%1\" needs both a source term and a target term.")
                              .arg(QString::fromStdString(glossary.terms[i].source.empty() ? glossary.terms[i].target
                                                                                           : glossary.terms[i].source)));
            return false;
        }
    if (const QString error = m_glossary.Save(path, glossary); !error.isEmpty()) {
        AfxMessageBox(tr("The glossary was not saved. %1").arg(error));
        return false;
    }
    // The table now shows what was written, without the blank rows, and the dialog moves to the
    // new path after Save As.
    Show(std::move(glossary), path);
    return true;
}

void CGlossaryDialog::OnCloseGlossary()
{
    if (!MaySetAside())
        return;
    m_glossary.Close();
    Show(std::nullopt, {});
}

// The Close button, Escape and the window's own close button all end in this call, so the question
// is asked in one place. Returning without the base call keeps the dialog open.
void CGlossaryDialog::done(int result)
{
    if (!MaySetAside())
        return;
    QDialog::done(result);
}

} // namespace kavrin
