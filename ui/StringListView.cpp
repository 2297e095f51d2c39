/*
 * Shows the strings as whole, read-only rows and turns keys into actions. Copy and Enter are first
 * claimed in event() as shortcut overrides, then reach keyPressEvent(), which fills the clipboard
 * from the selected rows or emits textBoxWanted(). Column fitting needs the model to be set first.
 */
#include "StringListView.h"

#include "StringListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace kavrin {

namespace {

bool IsReturnKey(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier;
}

} // namespace

CStringListView::CStringListView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed heights: the view never measures a row it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::doubleClicked, this, &CStringListView::textBoxWanted);
}

void CStringListView::FitTextColumns()
{
    QHeaderView* header = horizontalHeader();
    // A stretched last section would override its own resize mode, and the state column could not
    // shrink to its contents.
    header->setStretchLastSection(false);
    auto fit = [this, header] {
        const int columns = model() ? model()->columnCount() : 0;
        // With five columns only column 4 stretches; with seven, 4 and 5 share the width and 6
        // fits its contents.
        for (int column = CStringListModel::textColumn; column < columns; ++column)
            header->setSectionResizeMode(column, column == CStringListModel::stateColumn ? QHeaderView::ResizeToContents
                                                                                          : QHeaderView::Stretch);
    };
    fit();
    // The flag keeps a second call from connecting again; without a model it stays false, so a
    // later call can still connect.
    if (model() && !m_bFitting) {
        m_bFitting = true;
        connect(model(), &QAbstractItemModel::columnsInserted, this, fit);
        connect(model(), &QAbstractItemModel::modelReset, this, fit);
    }
}

QString CStringListView::SelectedRowsText() const
{
    const auto* list = qobject_cast<const CStringListModel*>(model());
    if (!list || !selectionModel())
        return {};
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no row order.
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : rows)
        lines << list->RowText(row);
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

bool CStringListView::event(QEvent* event)
{
    // The window's Copy and Enter belong to the text box; in the list they
    // are the list's own.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of
        // triggering the shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || IsReturnKey(key)) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void CStringListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        // With no row selected the clipboard keeps its contents, yet the key is still consumed.
        if (const QString text = SelectedRowsText(); !text.isEmpty())
            QApplication::clipboard()->setText(text);
        return;
    }
    if (IsReturnKey(event)) {
        emit textBoxWanted();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace kavrin

namespace kavrin {

QModelIndex CStringListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Without Control, QTableView takes Home and End to the first or last column of the current
    // row.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

} // namespace kavrin
