/*
 * Puts the public calls on top of MemoryStore and turns its DatabaseError into a MemoryResult.
 * Each call on an open memory passes through Guarded, where a work function returning false means
 * cancelled. Lookup joins exact and fuzzy matches into one list and fills in their languages.
 */
#include "TranslationMemory.h"

#include "MemoryStore.h"

#include <chrono>

namespace kavrin::memory {

namespace {

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

MemoryResult Failed(const std::string& path, const DatabaseError& error)
{
    if (error.Damaged())
        return {MemoryResult::Kind::damaged, "the translation memory " + path + " is damaged (" + error.what() + ")"};
    return {MemoryResult::Kind::failed, "the translation memory " + path + " cannot be used (" + error.what() + ")"};
}

// Runs work on the store, its DatabaseError as a result.
template <typename Work> MemoryResult Guarded(const std::string& path, Work work)
{
    try {
        // Only a DatabaseError becomes a result. Another exception, such as one thrown by
        // progress, goes on to the caller, after InTransaction has rolled back.
        return work() ? MemoryResult{} : MemoryResult{MemoryResult::Kind::cancelled, {}};
    } catch (const DatabaseError& error) {
        return Failed(path, error);
    }
}

} // namespace

std::pair<std::unique_ptr<CTranslationMemory>, MemoryResult> CTranslationMemory::Open(const std::string& path)
{
    try {
        // The constructor is private, so std::make_unique cannot reach it.
        std::unique_ptr<CTranslationMemory> memory(new CTranslationMemory(path, std::make_unique<MemoryStore>(path)));
        return {std::move(memory), MemoryResult{}};
    } catch (const DatabaseError& error) {
        return {nullptr, Failed(path, error)};
    }
}

CTranslationMemory::CTranslationMemory(std::string path, std::unique_ptr<MemoryStore> store)
    : m_path(std::move(path)), m_store(std::move(store))
{
}

CTranslationMemory::~CTranslationMemory() = default;

MemoryResult CTranslationMemory::Add(const LanguagePair& languages, const std::vector<UnitToAdd>& units,
                                     AddCounts* counts, const Progress& progress)
{
    AddCounts done;
    MemoryResult result = Guarded(m_path, [&] { return m_store->Add(languages, units, Now(), done, progress); });
    // Written on failure and cancellation too, as zeros, since the store fills done only after its
    // commit.
    if (counts)
        *counts = done;
    return result;
}

MemoryResult CTranslationMemory::Import(const std::vector<MemoryUnit>& units, AddCounts* counts,
                                        const Progress& progress)
{
    AddCounts done;
    MemoryResult result = Guarded(m_path, [&] { return m_store->Import(units, done, progress); });
    if (counts)
        *counts = done;
    return result;
}

MemoryResult CTranslationMemory::RemoveOrigin(const std::string& path, std::size_t* removedUnits)
{
    return Guarded(m_path, [&] {
        const std::size_t removed = m_store->RemoveOrigin(path);
        // Written only once the store has committed; after an error it keeps its old value.
        if (removedUnits)
            *removedUnits = removed;
        return true;
    });
}

MemoryResult CTranslationMemory::Lookup(const std::string& text, const LanguagePair& languages, int minScore,
                                        std::size_t limit, std::vector<MemoryMatch>& matches, Origins origins)
{
    return Guarded(m_path, [&] {
        const std::optional<std::int64_t> pair = m_store->PairId(languages);
        // A pair the memory has never seen is a success without matches.
        if (!pair)
            return true;
        const bool withOrigins = origins == Origins::with;
        m_store->Exact(text, *pair, matches, withOrigins);
        for (MemoryMatch& match : matches)
            match.unit.languages = languages;
        // Exact matches come most recently used first, so the cut drops the oldest used. Entries
        // already in matches count towards limit and take these languages too, so start with an
        // empty vector.
        if (matches.size() > limit)
            matches.resize(limit);
        // Fuzzy matches only fill the places left: with limit 5, 2 exact matches leave 3, while 7
        // are cut to 5 and the search is skipped.
        if (minScore < 100 && matches.size() < limit) {
            const std::size_t first = matches.size();
            m_store->Fuzzy(text, *pair, minScore, limit - matches.size(), matches, withOrigins);
            for (std::size_t i = first; i < matches.size(); ++i)
                matches[i].unit.languages = languages;
        }
        return true;
    });
}

MemoryResult CTranslationMemory::Units(const std::optional<LanguagePair>& languages, std::vector<MemoryUnit>& units)
{
    return Guarded(m_path, [&] {
        m_store->Units(languages, units);
        return true;
    });
}

MemoryResult CTranslationMemory::Stats(MemoryStats& stats)
{
    return Guarded(m_path, [&] {
        m_store->Stats(stats);
        return true;
    });
}

} // namespace kavrin::memory
