/*
 * Compares the open table with a fixed table from another file and shows one row for each
 * difference. Fill does the whole comparison anew and rebuilds the rows, at the start and whenever
 * the document reports a relevant change. Rows find their difference through an index into
 * m_differences, so the list and that vector must be replaced together. Taking a text goes out
 * through the takeText action; the resulting table change comes back through OnTableChanged and
 * refreshes the list.
 */
#include "CompareDialog.h"

#include "EnterKey.h"

#include "Export.h"
#include "FormText.h"
#include "KavrinStrEditDoc.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kavrin {

namespace {
// Where an item keeps its index into m_differences.
constexpr int kRowRole = Qt::UserRole;

// A text on one line of the list, as the string list shows it.
QString OneLine(const std::optional<std::string>& text, CodePage page)
{
    // A string that one side lacks has no text there, and its cell stays empty.
    return text ? TextOnOneLine(*text, page) : QString();
}

// The one word for each kind of difference, in the list and the summary
// alike: a string only the open file holds is "only here", one only the
// other file holds "only there".
QString KindWord(exchange::Difference::Kind kind)
{
    using Kind = exchange::Difference::Kind;
    switch (kind) {
    case Kind::changed: return CCompareDialog::tr("changed");
    case Kind::added: return CCompareDialog::tr("only there");
    case Kind::removed: return CCompareDialog::tr("only here");
    case Kind::moved: return CCompareDialog::tr("moved");
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return {};
}

// One sentence for the label above the list. All four counts are named, zeros included, unless the
// tables are the same.
QString Summary(const exchange::TableDiff& diff, const QString& otherName)
{
    if (diff.Same())
        return CCompareDialog::tr("The strings are the same as in %1.").arg(otherName);
    using Kind = exchange::Difference::Kind;
    auto part = [](std::size_t n, Kind kind) {
        return QString::fromStdString(exchange::GroupedCount(n)) + u' ' + KindWord(kind);
    };
    // The five values are put in by one call, so a "%2" within the file's name is not taken for a
    // place to fill.
    return CCompareDialog::tr("Against %1: %2, %3, %4, %5.")
        .arg(otherName, part(diff.changed.size(), Kind::changed), part(diff.added.size(), Kind::added),
             part(diff.removed.size(), Kind::removed), part(diff.moved.size(), Kind::moved));
}
} // namespace

// The window is built first and registered with the document last, because Fill needs the summary,
// the list and the take button. The document is held by reference and must outlive the dialog.
CCompareDialog::CCompareDialog(CKavrinStrEditDoc& doc, CStringTable other, const QString& otherName,
                               Actions actions, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_other(std::move(other)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("IDD_COMPARE"));
    setWindowTitle(tr("Compare With %1").arg(otherName));
    // Kept for Fill, which writes the summary again after each change.
    setProperty("otherName", otherName);
    m_summary = new QLabel;
    m_summary->setWordWrap(true);
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("IDC_DIFF_LIST"));
    m_list->setAccessibleName(tr("Differences"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Kind"), tr("Key"), tr("This file"), tr("The other file")});
    // The kind and the key as wide as they need, the two texts alike.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    auto showSelected = [this] {
        // A string only the other file holds has no positionA, so there is nothing to show and the
        // action is not called.
        if (const exchange::Difference* difference = Selected(); difference && difference->positionA)
            m_actions.showString(*difference->positionA);
    };
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, showSelected);
    // Enter on a row shows its string, as a double click does, and does not
    // close the dialog.
    OnEnter(*m_list, showSelected);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CCompareDialog::UpdateTakeButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_take = buttons->addButton(tr("&Take the other text"), QDialogButtonBox::ActionRole);
    m_take->setObjectName(QStringLiteral("IDC_TAKE_OTHER"));
    connect(m_take, &QPushButton::clicked, this, &CCompareDialog::TakeOtherText);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(760, 420);
    m_doc.AddView(this);
    Fill();
}

// Without this the document would go on notifying a deleted view.
CCompareDialog::~CCompareDialog() { m_doc.RemoveView(this); }

void CCompareDialog::OnUpdate(CView*, UpdateHint hint)
{
    // Whether a string changed since the save is not what the list shows.
    if (hint != UpdateHint::asSaved)
        Fill();
}

// The details of the change are not used: the comparison is always made again in full.
void CCompareDialog::OnTableChanged(const TableChanges&) { Fill(); }

void CCompareDialog::Fill()
{
    // m_other was read once, so later changes to that file on disk do not show here.
    const exchange::TableDiff diff = exchange::DiffTables(m_doc.Table(), m_other);
    m_summary->setText(Summary(diff, property("otherName").toString()));
    // Read before clear() drops the current row; it is -1 when there is none.
    const int selectedRow = m_list->currentIndex().row();
    m_list->clear();
    m_differences = diff.All();
    const CodePage page = m_doc.GetCodePage();
    QList<QTreeWidgetItem*> items;
    for (std::size_t row = 0; row < m_differences.size(); ++row) {
        const exchange::Difference& d = m_differences[row];
        auto* item = new QTreeWidgetItem(QStringList{KindWord(d.kind),
                                                     QString::fromStdString(FormatKey(d.key)), OneLine(d.textA, page),
                                                     OneLine(d.textB, page)});
        // Stored with the item so that Selected() can find the difference again.
        item->setData(0, kRowRole, QVariant::fromValue<qulonglong>(row));
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    // The selection stays at the same row number, not on the same string. If row 2 of five goes
    // away, the former row 3 moves up and is selected, so differences can be worked through in
    // turn. If the last row goes, nothing is selected.
    if (selectedRow >= 0 && selectedRow < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(selectedRow));
    // Called directly as well, since a refill may leave no selection to signal.
    UpdateTakeButton();
}

// The pointer leads into m_differences and is valid only until the next Fill.
const exchange::Difference* CCompareDialog::Selected() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // The current item can be deselected and still be current, so both are checked.
    if (!item || !item->isSelected())
        return nullptr;
    const auto row = static_cast<std::size_t>(item->data(0, kRowRole).toULongLong());
    return row < m_differences.size() ? &m_differences[row] : nullptr;
}

void CCompareDialog::UpdateTakeButton()
{
    const exchange::Difference* difference = Selected();
    // Only a changed string has a place in this table and a text in the other, the two things
    // TakeOtherText needs.
    m_take->setEnabled(difference && difference->kind == exchange::Difference::Kind::changed);
}

// Checks the kind again before it reads the two optional values, so it does not depend on the
// button's state.
void CCompareDialog::TakeOtherText()
{
    const exchange::Difference* difference = Selected();
    if (!difference || difference->kind != exchange::Difference::Kind::changed)
        return;
    // Copies: taking the text refills the list.
    const std::size_t index = *difference->positionA;
    const std::string text = *difference->textB;
    m_actions.takeText(index, text);
}

} // namespace kavrin
