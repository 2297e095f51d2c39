#pragma once

#include <QPlainTextEdit>

namespace kavrin {

// The form's text box: several lines, wrapped at the right edge, Enter starts
// a new line. Its limit holds back typing, pasting and dropping only: a text
// set into the box is shown whole, however long. A line break counts as two
// characters, as it takes two bytes (CR LF) in the table.
class CStringTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CStringTextEdit(QWidget* parent = nullptr);

    void SetLimitText(int limit) { m_nLimit = limit; }
    [[nodiscard]] int GetLimitText() const { return m_nLimit; }
    void SetMargins(int left, int right);
    // The length the text takes in the table.
    [[nodiscard]] int StoredLength() const;
    // The box's text exactly as it stands, every line break as '\n'.
    [[nodiscard]] QString Text() const;
    // The selected text, every line break as '\n'.
    [[nodiscard]] QString SelectedText() const;
    // Puts text at the cursor in place of the selection as typing does (one
    // step of the box's undo); refused whole, as typing is, where the limit
    // leaves no room for it (false).
    bool TypeText(const QString& text);

signals:
    // Typing, pasting or dropping met the limit (a beep says so too).
    void limitReached();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void RefuseTyping();
    // How many stored characters may still be added in place of the selection.
    [[nodiscard]] int RoomForInsertion() const;
    // The longest start of text that fits in room.
    [[nodiscard]] static QString FittingPart(const QString& text, int room);

    int m_nLimit = 0; // 0: no limit
};

// The length of text in the table: a line break counts as two.
int StoredLength(const QString& text);

} // namespace kavrin
