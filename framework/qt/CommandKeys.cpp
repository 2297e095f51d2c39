/*
 * Filters the events of the whole application and stops the ShortcutOverride that Qt sends a
 * focused widget ahead of a key press, when the key is listed and the widget belongs to the
 * window.
 */
#include "CommandKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kavrin {

CCommandKeys::CCommandKeys(QWidget& window, QList<QKeySequence> keys)
    : QObject(&window), m_window(window), m_keys(std::move(keys))
{
    QCoreApplication::instance()->installEventFilter(this);
}

CCommandKeys::~CCommandKeys() { QCoreApplication::instance()->removeEventFilter(this); }

bool CCommandKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog is a window of its own, so its controls keep these keys.
    if (widget->window() != &m_window)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Without the keypad flag, a key on the number pad matches the plain key in the list.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (m_keys.contains(pressed)) {
        // Not taken by the control: the window's shortcut has it.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kavrin
