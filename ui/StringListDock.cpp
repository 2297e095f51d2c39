/*
 * Builds the string list dock and keeps its list, its filter box and the form on the same string.
 * The form's recordShown signal sets m_shown and SelectShown finds its row; the other way, a row
 * the user picks goes through OnRowChosen to the form's ShowString. m_bSelecting breaks the
 * circle, so that a selection made by the dock is not taken for the user's choice. Each change to
 * the filter controls goes through ApplyFilter to the model, and whenever the model's rows have
 * settled, the row and the summary are worked out afresh.
 */
#include "StringListDock.h"

#include "MatchHighlightDelegate.h"

#include "KavrinStrEditView.h"
#include "StringListModel.h"
#include "StringListView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrin {

namespace {

QToolButton* MakeToggle(QWidget* parent, const char* id, const QString& text, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(id));
    button->setText(text);
    button->setToolTip(name);
    // The button's text is only a sign such as ".*", so a screen reader is given the same words as
    // the tool tip.
    button->setAccessibleName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

// Escape in the filter box clears it.
class CClearOnEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Both event types are carried by a QKeyEvent, and the type is tested before the cast, so
        // the cast is never made on another kind of event.
        const bool escape = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
                            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // With an empty box the event is let through, and Escape keeps whatever meaning it has
        // elsewhere.
        if (!box || !escape || box->text().isEmpty())
            return false;
        // Qt sends ShortcutOverride first; accepting it makes Escape arrive as a key press rather
        // than set off a shortcut. The box is cleared only on the key press: cleared earlier, it
        // would be empty by then and the key press would be let through.
        if (event->type() == QEvent::KeyPress)
            box->clear();
        event->accept();
        return true;
    }
};

} // namespace

CStringListDock::CStringListDock(CStringListModel& model, CKavrinStrEditView& form, QWidget* parent)
    : QDockWidget(tr("String List"), parent), m_form(form), m_model(&model)
{
    setObjectName(QStringLiteral("IDD_STRING_LIST_DOCK"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* body = new QWidget(this);
    m_filter = new QLineEdit(body);
    m_filter->setObjectName(QStringLiteral("IDC_FILTER"));
    ShowPlaceholder();
    // The state terms are offered while an original gives the states.
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &CStringListDock::ShowPlaceholder);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &CStringListDock::ShowPlaceholder);
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    // The box is the parent of its event filter, so the two are destroyed together.
    m_filter->installEventFilter(new CClearOnEscape(m_filter));
    m_matchCase = MakeToggle(body, "IDC_FILTER_MATCH_CASE", QStringLiteral("Aa"), tr("Match case"));
    m_useRegex = MakeToggle(body, "IDC_FILTER_USE_REGEX", QStringLiteral(".*"), tr("Regular expression"));

    m_list = new CStringListView(body);
    m_list->setObjectName(QStringLiteral("IDC_STRING_LIST"));
    m_list->setAccessibleName(tr("Strings"));
    // This gives the view its selection model, so it must come before the connection to
    // currentRowChanged below. Setting another model later would bring a new selection model
    // without that connection.
    m_list->setModel(m_model);
    // The numbers as wide as their header or their widest value, the texts
    // share what is left.
    const QFontMetrics metrics = m_list->fontMetrics();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const auto& [column, digits] : {std::pair{CStringListModel::positionColumn, 7},
                                         std::pair{CStringListModel::arrayIdColumn, 5},
                                         std::pair{CStringListModel::stringIndexColumn, 5},
                                         std::pair{CStringListModel::lengthColumn, 5}}) {
        const int header = metrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString());
        // The wider of header and digits, plus two digits of margin. With digits 8 pixels wide the
        // position column needs 7 * 8 = 56; a header of 70 wins, and the column becomes 70 + 16 =
        // 86.
        m_list->setColumnWidth(column, std::max(header, digits * digit) + 2 * digit);
    }
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // freed.
    m_list->setItemDelegateForColumn(CStringListModel::textColumn, new CMatchHighlightDelegate(m_list));
    m_list->FitTextColumns();

    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("IDC_FILTER_SUMMARY"));
    m_summary->setWordWrap(true);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_matchCase);
    filterRow->addWidget(m_useRegex);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(filterRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_summary);
    setWidget(body);

    // Connected only now that every widget exists: ApplyFilter reads both toggles and writes to
    // the summary label.
    connect(m_filter, &QLineEdit::textChanged, this, &CStringListDock::ApplyFilter);
    connect(m_matchCase, &QToolButton::toggled, this, &CStringListDock::ApplyFilter);
    connect(m_useRegex, &QToolButton::toggled, this, &CStringListDock::ApplyFilter);
    connect(m_list, &CStringListView::textBoxWanted, &m_form, &CKavrinStrEditView::FocusText);
    connect(&m_form, &CKavrinStrEditView::recordShown, this, [this](std::optional<std::uint32_t> position) {
        m_shown = position;
        SelectShown();
    });
    // Filtering and edits can move the shown string to another row, or hide it, without the form
    // showing anything new, so its row is looked up again.
    connect(m_model, &CStringListModel::rowsSettled, this, [this] {
        SelectShown();
        UpdateSummary();
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnRowChosen(current); });
    // The form may have shown a string before the dock was made, and that signal was missed; the
    // state is fetched once by hand.
    m_shown = m_form.CurrentPosition();
    SelectShown();
    UpdateSummary();
}

CStringListDock::~CStringListDock() = default;

void CStringListDock::FocusFilter()
{
    // The dock has to be visible, and in front of docks tabbed with it, before its box can
    // usefully take the focus. Selecting the old text lets typing replace it.
    show();
    raise();
    m_filter->setFocus(Qt::ShortcutFocusReason);
    m_filter->selectAll();
}

void CStringListDock::SetFilterText(const QString& query)
{
    // Text that differs from the old also runs ApplyFilter through textChanged, so the filter is
    // then set twice.
    m_filter->setText(query);
    ApplyFilter(); // also when the box held it already: the marks may have moved
}

void CStringListDock::OnInitialUpdate()
{
    m_shown = m_form.CurrentPosition();
    SelectShown();
}

void CStringListDock::ApplyFilter()
{
    // The middle option has no button in the dock and stays off.
    m_model->SetFilter(m_filter->text(), {m_matchCase->isChecked(), false, m_useRegex->isChecked()});
    UpdateSummary();
}

void CStringListDock::UpdateSummary() { m_summary->setText(m_model->Summary()); }

void CStringListDock::SelectShown()
{
    // No row comes out both when the form shows nothing and when the filter hides its string; in
    // either case the list ends up without a chosen row.
    const std::optional<int> row = m_shown ? m_model->RowOf(*m_shown) : std::nullopt;
    QItemSelectionModel* selection = m_list->selectionModel();
    const QModelIndex current = row ? m_model->index(*row, 0) : QModelIndex();
    // Stops when there is nothing to move, which also spares the user a scroll. A row can be
    // current without being selected, so both are checked.
    if (selection->currentIndex() == current && (!row || selection->isRowSelected(*row)))
        return;
    // The selection model signals currentRowChanged from within the calls below, so the flag must
    // be set before them and cleared only after them.
    m_bSelecting = true;
    if (row) {
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->scrollTo(current);
    } else {
        selection->clearSelection();
        // clearSelection leaves the current index alone, so it is reset separately; otherwise
        // choosing that same row again would not count as a change.
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_bSelecting = false;
}

void CStringListDock::OnRowChosen(const QModelIndex& current)
{
    // While the model moves rows the selection moves with them: that is no
    // choice of the user's.
    if (m_bSelecting || m_model->Changing() || !current.isValid())
        return;
    const std::uint32_t position = m_model->PositionAt(current.row());
    // The form shows this string already; asking for it again could bring up the question about
    // unapplied text for no reason.
    if (m_shown == position)
        return;
    // The question about unapplied text may come first; Cancel keeps the old
    // row, and the selection goes back to it once this change is over.
    if (!m_form.ShowString(position))
        QMetaObject::invokeMethod(this, &CStringListDock::SelectShown, Qt::QueuedConnection);
}

void CStringListDock::ShowPlaceholder()
{
    m_filter->setPlaceholderText(m_model->ShowsOriginal() ? tr("Filter (text, @ArrayID:StringIndex or is:untranslated)")
                                                          : tr("Filter (text or @ArrayID:StringIndex)"));
}

} // namespace kavrin
