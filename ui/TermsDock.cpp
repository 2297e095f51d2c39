/*
 * Shows a list of glossary terms, one row each in the order given, with a label below that
 * explains an empty list. Show and ShowNothing replace the rows and m_terms together, so the row
 * index sent with taken() can be used directly as an index into Terms().
 */
#include "TermsDock.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace kavrin {

namespace {
// Follows the order of the header labels; kColumns is the column count and must stay last.
enum Column { kNumber, kTerm, kTranslation, kNote, kColumns };
// Index 8 shows "9"; from index 9 on the number cell is left empty.
constexpr std::size_t kNumbered = 9;
} // namespace

CTermsDock::CTermsDock(QWidget* parent) : QDockWidget(tr("Terms"), parent)
{
    setObjectName(QStringLiteral("IDD_TERMS_DOCK"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("IDC_TERMS"));
    m_list->setAccessibleName(tr("Terms"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(kColumns);
    m_list->setHeaderLabels({tr("#"), tr("Term"), tr("Translation"), tr("Note")});
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit taken(m_list->indexOfTopLevelItem(item)); });
    m_note = new QLabel(body);
    m_note->setObjectName(QStringLiteral("TermsNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    setWidget(body);
    ShowNothing(tr("No string is shown."));
}

void CTermsDock::ShowNothing(const QString& why)
{
    m_terms.clear();
    m_list->clear();
    m_note->setText(why);
    // An empty reason hides the label, leaving just the empty list.
    m_note->setVisible(!why.isEmpty());
}

void CTermsDock::Show(std::vector<GlossaryTerm> terms)
{
    m_list->clear();
    m_terms = std::move(terms);
    for (std::size_t i = 0; i < m_terms.size(); ++i) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(kNumber, i < kNumbered ? QString::number(i + 1) : QString());
        item->setText(kTerm, QString::fromStdString(m_terms[i].source));
        item->setText(kTranslation, QString::fromStdString(m_terms[i].target));
        item->setText(kNote, QString::fromStdString(m_terms[i].note));
    }
    // The text is cleared as well as hidden, so Note() returns an empty string while terms are
    // listed, not the previous reason.
    m_note->setText(m_terms.empty() ? tr("The glossary has no term of this original.") : QString());
    m_note->setVisible(m_terms.empty());
}

QString CTermsDock::Note() const { return m_note->text(); }

} // namespace kavrin
