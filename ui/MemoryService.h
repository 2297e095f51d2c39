#pragma once

#include "MemoryUnit.h"
#include "TranslationMemory.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kavrin {

// The window's translation memory: every read and write of it runs on one
// thread of its own, in the order asked, so that the window never waits for
// the database (its first opening checks the whole file). A lookup reports
// only when no newer lookup was asked for meanwhile; what is learnt is
// written in order. The memory is opened at the first work; one that cannot
// be opened is said once (problem()), and the window works on without it.
class CMemoryService : public QObject {
    Q_OBJECT
public:
    // path: the memory's file; empty: the user's (memory::DefaultMemoryPath).
    explicit CMemoryService(std::string path = {}, QObject* parent = nullptr);
    ~CMemoryService() override;

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // The matches of text, handed to found on the window's thread unless
    // another lookup was asked for before it was done.
    void Lookup(std::string text, memory::LanguagePair languages, int minScore, std::size_t limit,
                std::function<void(std::vector<memory::MemoryMatch>)> found);
    // Learns the units (a unit there already is used again).
    void Learn(memory::LanguagePair languages, std::vector<memory::UnitToAdd> units);
    // Runs work on the memory's thread, after what was asked before it,
    // with the memory (none when it cannot be used), and returns at once.
    void Post(std::function<void(memory::CTranslationMemory*)> work);
    // Waits until everything asked so far is done: for a test, and before
    // the memory's file is moved.
    void Finish();
    // Moves a damaged memory aside (never deleting it) and starts a new one
    // at the next work; gives the new name, or an error in error.
    std::string MoveAside(std::string& error);

signals:
    // The memory cannot be used: damaged (a file that is no database, or
    // whose pages do not hold together) or for another reason.
    void problem(const QString& message, bool damaged);

private:
    void Run();
    // The memory, opened when it is not yet and can be; none otherwise.
    memory::CTranslationMemory* Memory();

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_work;
    std::uint64_t m_nLookup = 0; // the newest lookup asked for
    bool m_bBusy = false;
    bool m_bStop = false;
    // Only the memory's thread touches these.
    std::unique_ptr<memory::CTranslationMemory> m_memory;
    bool m_bFailed = false; // said once; tried again only after MoveAside
    std::thread m_thread;
};

} // namespace kavrin
