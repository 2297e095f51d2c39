#include "WorkProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>

namespace kavrin {

bool WaitWithProgress(QWidget* parent, const QString& label, const QString& objectName,
                      const std::function<bool()>& running, const std::function<double()>& share,
                      const std::function<void()>& cancel)
{
    constexpr int kSteps = 1000;
    QProgressDialog progress(label, QObject::tr("Cancel"), 0, kSteps, parent);
    progress.setObjectName(objectName);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    bool cancelled = false;
    const auto lookAtCancel = [&] {
        if (progress.wasCanceled() && !cancelled) {
            cancelled = true;
            cancel();
        }
    };
    // The events are handled at least once, so that a Cancel pressed at
    // once counts however quick the work is.
    do {
        progress.setValue(static_cast<int>(share() * kSteps));
        lookAtCancel();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        lookAtCancel();
        if (running())
            QThread::msleep(5);
    } while (running());
    progress.reset();
    return cancelled;
}

} // namespace kavrin
