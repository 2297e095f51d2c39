/*
 * Filters the events of the watched controls so that edit keys reach commands instead of the
 * control. A matching key first arrives as a ShortcutOverride, which is declined so that Qt tries
 * the window's shortcuts. If none takes it, the key comes back as a KeyPress and goes to the
 * callback.
 */
#include "TextBoxKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kavrin {

namespace {
constexpr CommandId textBoxCommands[] = {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
} // namespace

QList<QKeySequence> TextBoxCommandKeys(CommandId id)
{
    switch (id) {
    case ID_EDIT_UNDO: return {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)};
    case ID_EDIT_REDO: return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    case ID_EDIT_CUT: return {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)};
    case ID_EDIT_COPY: return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)};
    case ID_EDIT_PASTE: return {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
    default: return {};
    }
}

CTextBoxKeys::CTextBoxKeys(Keys keys, std::function<void(CommandId)> command, QObject* parent)
    : QObject(parent), m_keys(keys), m_command(std::move(command))
{
}

void CTextBoxKeys::Watch(QWidget* control) { control->installEventFilter(this); }

bool CTextBoxKeys::Keeps(CommandId id) const
{
    return m_keys == Keys::all || id == ID_EDIT_UNDO || id == ID_EDIT_REDO;
}

std::optional<CommandId> CTextBoxKeys::CommandOf(const QKeyEvent* key) const
{
    // Keys of the numeric pad carry KeypadModifier, which would spoil the comparison: without it,
    // Shift with the pad's Insert equals Shift+Insert. The other modifiers stay, so Ctrl+Shift+Z
    // is not taken for Ctrl+Z.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (CommandId id : textBoxCommands)
        if (Keeps(id) && TextBoxCommandKeys(id).contains(pressed))
            return id;
    return std::nullopt;
}

bool CTextBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (override || event->type() == QEvent::KeyPress) {
        if (const std::optional<CommandId> id = CommandOf(static_cast<QKeyEvent*>(event))) {
            // An accepted override would claim the key for the control, and no shortcut would be
            // tried.
            if (override)
                event->ignore();
            else
                m_command(*id);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kavrin
