/*
 * Every question ends in the overload that takes QuestionButtons, which gets its answer from the
 * test handler or from a modal box. The other functions only supply texts and buttons. The answer
 * is found by comparing the clicked button with the ones added here, not by the box's result code.
 */
#include "SavePrompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kavrin {

namespace {
std::function<SaveAnswer(const QString&)>& TestHandler()
{
    static std::function<SaveAnswer(const QString&)> handler;
    return handler;
}
// Keeps its value from one question to the next until a test sets it again.
bool& TestCheckBox()
{
    static bool checked = false;
    return checked;
}
} // namespace

void SetQuestionCheckBoxForTesting(bool checked) { TestCheckBox() = checked; }

void SetSavePromptHandlerForTesting(std::function<SaveAnswer(const QString& text)> handler)
{
    TestHandler() = std::move(handler);
}

SaveAnswer AskQuestion(const QString& text, const QString& keepButton, QWidget* parent)
{
    return AskQuestion(text, QuestionButtons{.keep = keepButton, .discard = QCoreApplication::translate("SavePrompt", "&Discard")}, parent);
}

SaveAnswer AskQuestion(const QString& text, const QuestionButtons& buttons, QWidget* parent)
{
    if (TestHandler()) {
        // Filled in before the handler runs, so the handler can already see the state through the
        // caller's variable.
        if (buttons.checked)
            *buttons.checked = TestCheckBox();
        return TestHandler()(text);
    }

    QMessageBox box(QMessageBox::Warning, QStringLiteral("KavrinStrEdit"), text, QMessageBox::NoButton, parent);
    // Texts of our own, so that each button has its access key (Alt+S, Alt+D).
    QPushButton* keep = box.addButton(buttons.keep, QMessageBox::AcceptRole);
    // Stays null for a question with two buttons, which is why each later use tests it first.
    QPushButton* discard =
        buttons.discard.isEmpty() ? nullptr : box.addButton(buttons.discard, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(buttons.cancel, QMessageBox::RejectRole);
    // The object names stay the same in every language, unlike the button texts.
    keep->setObjectName(QStringLiteral("IDYES"));
    if (discard)
        discard->setObjectName(QStringLiteral("IDNO"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    // The box is the parent and deletes the check box when it goes out of scope, so the state must
    // be read before this function returns.
    if (!buttons.checkBox.isEmpty())
        box.setCheckBox(new QCheckBox(buttons.checkBox, &box));
    box.setDefaultButton(keep);
    box.setEscapeButton(cancel);
    box.exec();
    // Stored whichever button was clicked, Cancel included. Without a check box the caller's
    // variable keeps its value.
    if (buttons.checked && box.checkBox())
        *buttons.checked = box.checkBox()->isChecked();
    if (box.clickedButton() == keep)
        return SaveAnswer::save;
    if (discard && box.clickedButton() == discard)
        return SaveAnswer::discard;
    // Whatever is not one of the other two buttons counts as Cancel, so an unclear end never saves
    // or discards.
    return SaveAnswer::cancel;
}

SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent)
{
    return AskQuestion(QCoreApplication::translate("SavePrompt", "Save changes to %1?").arg(documentName),
                       QCoreApplication::translate("SavePrompt", "&Save"), parent);
}

} // namespace kavrin
