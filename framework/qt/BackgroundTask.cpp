/*
 * Each launch ends the thread before it and starts a new one, whose outcome is posted through the
 * event queue to this object's thread and runs there only if its generation number is still the
 * current one.
 */
#include "BackgroundTask.h"

#include <QMetaObject>

namespace kavrin {

CBackgroundTask::CBackgroundTask(QObject* parent) : QObject(parent) {}

CBackgroundTask::~CBackgroundTask() { Cancel(); }

void CBackgroundTask::Cancel()
{
    ++m_nGeneration;
    m_bRunning = false;
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void CBackgroundTask::Launch(std::function<std::function<void()>(std::stop_token)> work)
{
    Cancel();
    m_bRunning = true;
    // A first launch carries 1 and a second 2, so a call still queued from the first finds 1
    // against 2 and drops out.
    const std::uint64_t generation = m_nGeneration;
    m_thread = std::jthread([this, work = std::move(work), generation](std::stop_token stop) {
        std::function<void()> back = work(stop);
        if (!back)
            return;
        // Back on this object's thread; a newer start or a cancel in between
        // makes the result stale.
        QMetaObject::invokeMethod(
            this,
            [this, generation, back = std::move(back)] {
                if (generation != m_nGeneration)
                    return;
                // Cleared before the call, so that a done which starts new work leaves Running
                // true.
                m_bRunning = false;
                back();
            },
            Qt::QueuedConnection);
    });
}

} // namespace kavrin
