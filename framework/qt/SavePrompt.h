#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

// The answers to a question about work that is not kept yet: keep it first
// (the question's own button: Save, or Apply), go on without it (Discard), or
// stop (Cancel).
enum class SaveAnswer { save, discard, cancel, apply = save };

// Every question of the program with these three answers goes through here:
// text, with the question's own button keepButton (with its access key, e.g.
// "&Save"), "&Discard" and "Cancel". Escape and the close box answer Cancel.
SaveAnswer AskQuestion(const QString& text, const QString& keepButton, QWidget* parent = nullptr);

// Asks "Save changes to NAME?" with Save, Discard and Cancel.
SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent = nullptr);

// Tests answer every question here instead of in a modal box; an empty
// handler restores the box.
void SetSavePromptHandlerForTesting(std::function<SaveAnswer(const QString& text)> handler);

} // namespace kavrin
