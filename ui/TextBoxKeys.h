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

// The keys of the text box's Undo, Cut, Copy and Paste (ID_EDIT_...).
QList<QKeySequence> TextBoxCommandKeys(CommandId id);

// Keeps those keys for the text box while another control of the form has
// the focus: a line edit (the index box, the identifier boxes) would take
// them for itself. Declined there, a key goes on to the window's command,
// which acts on the text box; where no command has the key (the form on its
// own), the key press is given to command here.
class CTextBoxKeys : public QObject {
    Q_OBJECT
public:
    CTextBoxKeys(std::function<void(CommandId)> command, QObject* parent);

    void Watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edit command whose key this is, if any.
    [[nodiscard]] static std::optional<CommandId> CommandOf(const QKeyEvent* key);

    std::function<void(CommandId)> m_command;
};

} // namespace kavrin
