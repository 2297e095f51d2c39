#pragma once

#include <QTableView>

namespace kavrin {

// The table of the string list. Rows of one height, so that a million of
// them scroll without a look at any row but the visible ones. It keeps its
// own keys: Page Up/Down, Home/End move in it, Ctrl+C copies the chosen rows
// (as tab-separated lines) rather than the text box's selection, and Enter
// asks for the text box, as a double click does.
class CStringListView : public QTableView {
    Q_OBJECT
public:
    explicit CStringListView(QWidget* parent = nullptr);

    // The chosen rows as lines of tab-separated fields, in row order.
    [[nodiscard]] QString SelectedRowsText() const;

signals:
    void textBoxWanted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and the last string, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace kavrin
