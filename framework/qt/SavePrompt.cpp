#include "SavePrompt.h"

#include <QMessageBox>
#include <QPushButton>

namespace kavrin {

namespace {
std::function<SaveAnswer(const QString&)>& TestHandler()
{
    static std::function<SaveAnswer(const QString&)> handler;
    return handler;
}
} // namespace

void SetSavePromptHandlerForTesting(std::function<SaveAnswer(const QString& text)> handler)
{
    TestHandler() = std::move(handler);
}

SaveAnswer AskQuestion(const QString& text, const QString& keepButton, QWidget* parent)
{
    if (TestHandler())
        return TestHandler()(text);

    QMessageBox box(QMessageBox::Warning, QStringLiteral("KavrinStrEdit"), text, QMessageBox::NoButton, parent);
    // Texts of our own, so that each button has its access key (Alt+S, Alt+D).
    QPushButton* keep = box.addButton(keepButton, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("IDYES"));
    discard->setObjectName(QStringLiteral("IDNO"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    box.setDefaultButton(keep);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == keep)
        return SaveAnswer::save;
    if (box.clickedButton() == discard)
        return SaveAnswer::discard;
    return SaveAnswer::cancel;
}

SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent)
{
    return AskQuestion(QStringLiteral("Save changes to %1?").arg(documentName), QStringLiteral("&Save"), parent);
}

} // namespace kavrin
