/*
 * Feeds one thread from a queue of closures under m_mutex; that thread opens the memory when a job
 * first asks for it and keeps it for the later ones. Matches and problems go back as queued calls
 * to the thread this object belongs to. m_wake tells the worker of a new job or of the stop,
 * m_idle tells Finish that a job has ended.
 */
#include "MemoryService.h"

#include "MemoryPlace.h"

#include <QMetaObject>

namespace kavrin {

CMemoryService::CMemoryService(std::string path, QObject* parent)
    : QObject(parent), m_path(path.empty() ? memory::DefaultMemoryPath() : std::move(path))
{
    // m_thread is the last member declared, so everything Run uses is built before the thread
    // starts.
    m_thread = std::thread([this] { Run(); });
}

CMemoryService::~CMemoryService()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // Run returns only once the queue is empty, so what was learnt just before closing is still
    // worked off here.
    m_thread.join();
}

void CMemoryService::Run()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || !m_work.empty(); });
            if (m_work.empty()) // stopping, with nothing left to write
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
            // Set under the same lock as the pop, or Finish could see an empty queue while the job
            // just taken has yet to run.
            m_bBusy = true;
        }
        // Called without the mutex, so that more can be queued meanwhile and a lookup can take the
        // lock itself.
        work();
        {
            const std::lock_guard lock(m_mutex);
            m_bBusy = false;
        }
        m_idle.notify_all();
    }
}

memory::CTranslationMemory* CMemoryService::Memory()
{
    if (m_memory || m_bFailed)
        return m_memory.get();
    std::string error = memory::PrepareMemoryFile(m_path);
    bool damaged = false;
    if (error.empty()) {
        auto [opened, result] = memory::CTranslationMemory::Open(m_path);
        m_memory = std::move(opened);
        error = result.message;
        damaged = result.damaged();
    }
    if (!m_memory) {
        m_bFailed = true;
        const QString message = QString::fromStdString(error);
        QMetaObject::invokeMethod(this, [this, message, damaged] { emit problem(message, damaged); },
                                  Qt::QueuedConnection);
    }
    return m_memory.get();
}

void CMemoryService::Lookup(std::string text, memory::LanguagePair languages, int minScore, std::size_t limit,
                            std::function<void(std::vector<memory::MemoryMatch>)> found)
{
    const std::lock_guard lock(m_mutex);
    const std::uint64_t ticket = ++m_nLookup;
    // A lookup still waiting is dropped: only the newest is wanted.
    m_work.push_back([this, ticket, text = std::move(text), languages = std::move(languages), minScore, limit,
                      found = std::move(found)] {
        {
            // With lookups 1, 2 and 3 waiting, m_nLookup is 3: the first two return here without a
            // search.
            const std::lock_guard stale(m_mutex);
            if (ticket != m_nLookup)
                return;
        }
        memory::CTranslationMemory* memory = Memory();
        if (!memory)
            return;
        std::vector<memory::MemoryMatch> matches;
        if (!memory->Lookup(text, languages, minScore, limit, matches).ok())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, ticket, found, matches = std::move(matches)]() mutable {
                // Asked again on delivery, since a newer lookup may have come while this one
                // searched.
                if (ticket == m_nLookup)
                    found(std::move(matches));
            },
            Qt::QueuedConnection);
    });
    m_wake.notify_one();
}

void CMemoryService::Learn(memory::LanguagePair languages, std::vector<memory::UnitToAdd> units)
{
    const std::lock_guard lock(m_mutex);
    m_work.push_back([this, languages = std::move(languages), units = std::move(units)] {
        if (memory::CTranslationMemory* memory = Memory()) {
            const memory::MemoryResult added = memory->Add(languages, units);
            if (!added.ok()) {
                const QString message = QString::fromStdString(added.message);
                const bool damaged = added.damaged();
                QMetaObject::invokeMethod(this, [this, message, damaged] { emit problem(message, damaged); },
                                          Qt::QueuedConnection);
            }
        }
    });
    m_wake.notify_one();
}

void CMemoryService::Post(std::function<void(memory::CTranslationMemory*)> work)
{
    const std::lock_guard lock(m_mutex);
    m_work.push_back([this, work = std::move(work)] { work(Memory()); });
    m_wake.notify_one();
}

void CMemoryService::Finish()
{
    std::unique_lock lock(m_mutex);
    // A job must not call this: its own m_bBusy would keep the wait from ending.
    m_idle.wait(lock, [this] { return m_work.empty() && !m_bBusy; });
}

std::string CMemoryService::MoveAside(std::string& error)
{
    std::string aside;
    {
        const std::lock_guard lock(m_mutex);
        // The references to aside and error hold because Finish below waits for this job.
        m_work.push_back([this, &aside, &error] {
            // The memory is closed before its file is moved.
            m_memory.reset();
            aside = memory::MoveAside(m_path, error);
            m_bFailed = false;
        });
    }
    m_wake.notify_one();
    Finish();
    return aside;
}

} // namespace kavrin
