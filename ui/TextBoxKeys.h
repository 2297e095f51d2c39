#pragma once

#include "CommandIds.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace kavrin {

// The keys of the text box's Undo, Redo, Cut, Copy and Paste (ID_EDIT_...).
QList<QKeySequence> TextBoxCommandKeys(CommandId id);

// Keeps those keys for the form's commands while a control of the form has
// the focus. A line edit (the index box, the identifier boxes) would take
// them for itself; the text box would take Undo and Redo and, with no typing
// left to undo, swallow them, where the commands go on to the table's edits.
// Declined there, a key goes on to the window's command; where no command has
// the key (the form on its own), the key press is given to command here.
class CTextBoxKeys : public QObject {
    Q_OBJECT
public:
    // Which keys a control gives up: all five (the form's other controls), or
    // Undo and Redo only (the text box, whose Cut, Copy and Paste are its own).
    enum class Keys { all, undoAndRedo };

    CTextBoxKeys(Keys keys, std::function<void(CommandId)> command, QObject* parent);

    void Watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool Keeps(CommandId id) const;
    // The edit command whose key this is, if any.
    [[nodiscard]] std::optional<CommandId> CommandOf(const QKeyEvent* key) const;

    Keys m_keys;
    std::function<void(CommandId)> m_command;
};

} // namespace kavrin
