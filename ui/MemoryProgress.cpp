#include "MemoryProgress.h"

#include "MemoryService.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

namespace kavrin {

void RunWithProgress(QWidget* parent, CMemoryService& service, const QString& label,
                     const std::function<void(memory::CTranslationMemory* memory, const memory::Progress& progress)>& work)
{
    std::atomic<bool> done = false, stop = false;
    std::atomic<int> permille = 0;
    service.Post([&](memory::CTranslationMemory* memory) {
        work(memory, [&](double share) {
            permille = static_cast<int>(share * 1000);
            return !stop;
        });
        done = true;
    });
    QProgressDialog progress(label, QObject::tr("Cancel"), 0, 1000, parent);
    progress.setObjectName(QStringLiteral("IDD_MEMORY_PROGRESS"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The work reads only what it was given; the window waits for it here.
    while (!done) {
        progress.setValue(permille);
        if (progress.wasCanceled())
            stop = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    progress.reset();
}

} // namespace kavrin
