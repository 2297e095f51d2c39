/*
 * Shows a message in a modal QMessageBox and translates between the integer button sets and
 * answers its callers use and Qt's own buttons. A test handler, when set, gets the text and type
 * first and its return value becomes the answer.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace kavrin {

namespace {

MessageBoxHandler& TestHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

int AnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

} // namespace

void SetMessageBoxHandlerForTesting(MessageBoxHandler handler) { TestHandler() = std::move(handler); }

int AfxMessageBox(const QString& text, int type, unsigned /*helpId*/)
{
    if (TestHandler())
        return TestHandler()(text, type);

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // The type is matched as a whole value, and one not listed gets a lone OK button. MB_YESNO
    // (4), for example, shows Yes and No with Yes as default, and a click on No returns IDNO (7).
    switch (type) {
    case MB_OKCANCEL:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MB_YESNOCANCEL:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        defaultButton = QMessageBox::Yes;
        icon = QMessageBox::Question;
        break;
    case MB_YESNO:
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = QMessageBox::Yes;
        icon = QMessageBox::Question;
        break;
    default:
        break;
    }
    // With no active window the box has no parent.
    QMessageBox box(icon, QStringLiteral("KavrinStrEdit"), text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.exec();
    return AnswerFor(box.standardButton(box.clickedButton()));
}

} // namespace kavrin
