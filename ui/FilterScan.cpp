/*
 * Runs ScanRecords as a background task that owns its test and the list to search within, then
 * passes the hits to done.
 */
#include "FilterScan.h"

#include "StringTable.h"

namespace kavrin {

CFilterScan::CFilterScan(QObject* parent) : QObject(parent) {}

void CFilterScan::Start(const CStringTable& table, PlacedRecordTest test,
                        std::optional<std::vector<std::uint32_t>> within, unsigned threads, Done done)
{
    using Hits = std::vector<std::uint32_t>;
    // table is captured by reference and must outlive the scan.
    m_task.Start<Hits>(
        [&table, test = std::move(test), within = std::move(within), threads](std::stop_token stop) {
            return ScanRecords(table, test, within ? &*within : nullptr, stop, threads);
        },
        std::move(done));
}

} // namespace kavrin
