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
    // The texts (the string's, and the original's while it is shown) share
    // the width the numbers leave, and the state column takes what it
    // needs; again whenever the original's columns come or go.
    void FitTextColumns();

signals:
    void textBoxWanted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and the last string, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool m_bFitting = false; // the columns follow the model's
};

} // namespace kavrin
