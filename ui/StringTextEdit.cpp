#include "StringTextEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace kavrin {

namespace {

bool IsLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

bool IsReturnKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

int StoredLength(const QString& text)
{
    int length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i; // CR LF is one line break
        length += IsLineBreak(text[i]) ? 2 : 1;
    }
    return length;
}

CStringTextEdit::CStringTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, as everywhere else on the form.
    setTabChangesFocus(true);
    // The margins lie outside the viewport: paint them as the box itself.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CStringTextEdit::RefuseTyping()
{
    QApplication::beep();
    emit limitReached();
}

void CStringTextEdit::SetMargins(int left, int right) { setViewportMargins(left, 0, right, 0); }

QString CStringTextEdit::Text() const
{
    // toPlainText would turn a no-break space into a plain space; the raw
    // text keeps every character, only the line breaks need mapping.
    QString text = document()->toRawText();
    for (QChar& ch : text)
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = u'\n';
    return text;
}

int CStringTextEdit::StoredLength() const
{
    // Each block but the last ends in a line break of two stored characters.
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

int CStringTextEdit::RoomForInsertion() const
{
    if (m_nLimit <= 0)
        return INT_MAX;
    const int selected = kavrin::StoredLength(textCursor().selectedText());
    const int kept = StoredLength() - selected;
    // A box that already holds more than the limit (a long string set into it)
    // may still have its selection replaced by something no longer.
    return std::max(m_nLimit - kept, selected);
}

QString CStringTextEdit::FittingPart(const QString& text, int room)
{
    int length = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        qsizetype next = end + 1;
        if (text[end] == u'\r' && next < text.size() && text[next] == u'\n')
            ++next;
        else if (text[end].isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
            ++next; // never split a character in two
        const int add = IsLineBreak(text[next - 1]) ? 2 : static_cast<int>(next - end);
        if (length + add > room)
            break;
        length += add;
        end = next;
    }
    return text.left(end);
}

QString CStringTextEdit::SelectedText() const
{
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

bool CStringTextEdit::TypeText(const QString& text)
{
    if (kavrin::StoredLength(text) > RoomForInsertion()) {
        RefuseTyping();
        return false;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    return true;
}

void CStringTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsReturnKey(event)) {
        if (RoomForInsertion() < 2) {
            RefuseTyping();
            return;
        }
        // Shift+Enter would make a soft line break; every line break here is
        // the same one, so the key is taken as a plain Enter.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    const QString text = event->text();
    const bool typesText = !text.isEmpty() && (text[0].isPrint() || text[0] == u'\t')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typesText && kavrin::StoredLength(text) > RoomForInsertion()) {
        RefuseTyping();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CStringTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    const int room = RoomForInsertion();
    if (!commit.isEmpty() && kavrin::StoredLength(commit) > room) {
        QInputMethodEvent fitting(event->preeditString(), event->attributes());
        fitting.setCommitString(FittingPart(commit, room), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&fitting);
        emit limitReached();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void CStringTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    const int room = RoomForInsertion();
    if (kavrin::StoredLength(text) <= room) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString part = FittingPart(text, room);
    if (part.isEmpty()) {
        RefuseTyping();
        return;
    }
    QMimeData fitting;
    fitting.setText(part);
    QPlainTextEdit::insertFromMimeData(&fitting);
    emit limitReached();
}

} // namespace kavrin
