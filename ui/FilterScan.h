#pragma once

#include "BackgroundTask.h"
#include "TextSearch.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kavrin {

class CStringTable;

// Runs a scan of the table (ScanRecords) on a thread of its own, so that the
// window goes on answering while a million texts are searched. Only the
// newest scan reports: starting one stops the one before, whose result is
// dropped. The table must not change while a scan reads it: whoever changes
// it calls Cancel first, which returns once the thread has stopped reading.
class CFilterScan : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::vector<std::uint32_t> hits)>;

    explicit CFilterScan(QObject* parent = nullptr);

    // Scans table with test, over within when given (a copy, so that the
    // caller may change its own), and hands the hits to done on this
    // object's thread, unless another Start or a Cancel comes first. The
    // scan is shared out among threads (see ScanRecords).
    void Start(const CStringTable& table, PlacedRecordTest test, std::optional<std::vector<std::uint32_t>> within,
               unsigned threads, Done done);
    // Stops the running scan and waits for its thread; its result is dropped.
    void Cancel() { m_task.Cancel(); }
    [[nodiscard]] bool Running() const { return m_task.Running(); }

private:
    CBackgroundTask m_task;
};

} // namespace kavrin
