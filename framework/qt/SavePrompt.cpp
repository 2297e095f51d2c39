#include "SavePrompt.h"

#include <QMessageBox>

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

SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent)
{
    const QString text = QStringLiteral("Save changes to %1?").arg(documentName);
    if (TestHandler())
        return TestHandler()(text);

    QMessageBox box(QMessageBox::Warning, QStringLiteral("KavrinStrEdit"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::save;
    case QMessageBox::Discard: return SaveAnswer::discard;
    default: return SaveAnswer::cancel;
    }
}

} // namespace kavrin
