/*
 * Wraps Qt's event delivery, so that a std::bad_alloc leaving a handler ends that one event, not
 * the event loop.
 */
#include "Application.h"

#include "MessageBox.h"

#include <QCoreApplication>

#include <new>

namespace kavrin {

bool CApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(OutOfMemoryMessage());
        // The event's sender gets false, as for an unhandled event.
        return false;
    }
}

QString CApplication::OutOfMemoryMessage()
{
    return QCoreApplication::translate("CApplication", "The command was not carried out: there is not enough memory.");
}

} // namespace kavrin
