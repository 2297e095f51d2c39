#pragma once

#include <functional>

class QDialog;

namespace kavrin {

// Runs dialog modally and returns its result. Every modal dialog of the
// program (About, print, print preview, page setup) goes through here so that
// tests can look at it instead of entering its loop.
int RunModalDialog(QDialog& dialog);

// The handler gets the dialog and returns the result the dialog would have
// given; an empty handler restores the modal loop.
void SetModalDialogHandlerForTesting(std::function<int(QDialog& dialog)> handler);

} // namespace kavrin
