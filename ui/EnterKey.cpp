/*
 * Puts an event filter on a list that runs an action for Enter pressed without modifiers and
 * leaves other events to the usual handling.
 */
#include "EnterKey.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace kavrin {

namespace {

class CEnterKeyFilter : public QObject {
public:
    // The list is the filter's parent and deletes it, so the caller has nothing to keep or free.
    CEnterKeyFilter(QAbstractItemView& list, std::function<void()> action)
        : QObject(&list), m_action(std::move(action))
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                m_action();
                // True ends the event here; passed on, it could still press the dialog's default
                // button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void OnEnter(QAbstractItemView& list, std::function<void()> action) { new CEnterKeyFilter(list, std::move(action)); }

} // namespace kavrin
