/*
 * Joins a job on the memory's thread to a progress window through three atomics: the job writes
 * its share and its end, the window its wish to stop.
 */
#include "MemoryProgress.h"

#include "MemoryService.h"
#include "WorkProgress.h"

#include <atomic>

namespace kavrin {

void RunWithProgress(QWidget* parent, CMemoryService& service, const QString& label,
                     const std::function<void(memory::CTranslationMemory* memory, const memory::Progress& progress)>& work)
{
    std::atomic<bool> done = false, stop = false;
    std::atomic<int> permille = 0;
    service.Post([&](memory::CTranslationMemory* memory) {
        work(memory, [&](double share) {
            // Cut to whole thousandths: a share of 0.4567 is kept as 456.
            permille = static_cast<int>(share * 1000);
            return !stop;
        });
        // Comes last, because the locals the job refers to may be gone once it is set.
        done = true;
    });
    // The work reads only what it was given; the window waits for it here.
    WaitWithProgress(
        parent, label, QStringLiteral("IDD_MEMORY_PROGRESS"), [&] { return !done; },
        [&] { return permille / 1000.0; }, [&] { stop = true; });
}

} // namespace kavrin
