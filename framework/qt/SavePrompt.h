#pragma once

#include <QCoreApplication>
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

// The buttons of a question: its own button (answers save), an optional
// second (answers discard; none when empty) and the one that stops
// (answers cancel; Escape and the close box too). A check box under the
// text when `checkBox` is given; `checked` then holds its state afterwards.
struct QuestionButtons {
    QString keep = {};
    QString discard = {};
    QString cancel = QCoreApplication::translate("SavePrompt", "Cancel");
    QString checkBox = {};
    bool* checked = nullptr;
};
SaveAnswer AskQuestion(const QString& text, const QuestionButtons& buttons, QWidget* parent = nullptr);

// Asks "Save changes to NAME?" with Save, Discard and Cancel.
SaveAnswer AskToSaveChanges(const QString& documentName, QWidget* parent = nullptr);

// Tests answer every question here instead of in a modal box; an empty
// handler restores the box.
void SetSavePromptHandlerForTesting(std::function<SaveAnswer(const QString& text)> handler);
// What the check box of a question answered by the test handler holds.
void SetQuestionCheckBoxForTesting(bool checked);

} // namespace kavrin
