/*
 * Runs a dialog's modal loop or, while a test handler is set, gives the dialog to that handler and
 * returns its result instead.
 */
#include "ModalDialog.h"

#include <QDialog>

namespace kavrin {

namespace {
std::function<int(QDialog&)>& TestHandler()
{
    static std::function<int(QDialog&)> handler;
    return handler;
}
} // namespace

void SetModalDialogHandlerForTesting(std::function<int(QDialog& dialog)> handler)
{
    TestHandler() = std::move(handler);
}

int RunModalDialog(QDialog& dialog)
{
    if (TestHandler())
        return TestHandler()(dialog);
    return dialog.exec();
}

} // namespace kavrin
