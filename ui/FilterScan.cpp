#include "FilterScan.h"

#include "StringTable.h"

#include <QMetaObject>

namespace kavrin {

CFilterScan::CFilterScan(QObject* parent) : QObject(parent) {}

CFilterScan::~CFilterScan() { Cancel(); }

void CFilterScan::Cancel()
{
    ++m_nGeneration;
    m_bRunning = false;
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

void CFilterScan::Start(const CStringTable& table, RecordTest test, std::optional<std::vector<std::uint32_t>> within,
                        unsigned threads, Done done)
{
    Cancel();
    m_bRunning = true;
    const std::uint64_t generation = m_nGeneration;
    m_thread = std::jthread([this, &table, test = std::move(test), within = std::move(within), done = std::move(done),
                             generation, threads](std::stop_token stop) mutable {
        std::optional<std::vector<std::uint32_t>> hits =
            ScanRecords(table, test, within ? &*within : nullptr, stop, threads);
        if (!hits)
            return;
        // Back on the window's thread; a newer scan or a cancel in between
        // makes the result stale.
        QMetaObject::invokeMethod(
            this,
            [this, generation, hits = std::move(*hits), done = std::move(done)]() mutable {
                if (generation != m_nGeneration)
                    return;
                m_bRunning = false;
                done(std::move(hits));
            },
            Qt::QueuedConnection);
    });
}

} // namespace kavrin
