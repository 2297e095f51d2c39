#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

enum class SaveAnswer { save, discard, cancel };

// Asks "Save changes to NAME?" with Save, Discard and Cancel; Escape and the
// close box answer Cancel.
SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent = nullptr);

// Tests answer the question here instead of in a modal box; an empty handler
// restores the box.
void SetSavePromptHandlerForTesting(std::function<SaveAnswer(const QString& text)> handler);

} // namespace kavrin
