#pragma once

#include "MemoryUnit.h"
#include "Sqlite.h"
#include "TranslationMemory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kavrin::memory {

// The memory's tables behind CTranslationMemory: every call may throw
// DatabaseError, which CTranslationMemory turns into a MemoryResult.
class MemoryStore {
public:
    explicit MemoryStore(const std::string& path);

    // False when progress stopped it (nothing changed then).
    bool Add(const LanguagePair& languages, const std::vector<UnitToAdd>& units, std::int64_t now, AddCounts& counts,
             const Progress& progress);
    bool Import(const std::vector<MemoryUnit>& units, AddCounts& counts, const Progress& progress);
    std::size_t RemoveOrigin(const std::string& path);

    void Exact(const std::string& text, std::int64_t pair, std::vector<MemoryMatch>& matches, bool withOrigins);
    void Fuzzy(const std::string& text, std::int64_t pair, int minScore, std::size_t limit,
               std::vector<MemoryMatch>& matches, bool withOrigins);
    void FillOrigins(MemoryUnit& unit, std::int64_t id);
    [[nodiscard]] std::optional<std::int64_t> PairId(const LanguagePair& languages);

    void Units(const std::optional<LanguagePair>& languages, std::vector<MemoryUnit>& units);
    void Stats(MemoryStats& stats);

private:
    // One unit learnt: found or made, its origins added, its times widened.
    bool Learn(std::int64_t pair, const std::string& source, const std::string& target,
               const std::vector<Origin>& origins, std::int64_t added, std::int64_t used);
    std::int64_t MakePair(const LanguagePair& languages);
    std::int64_t FileId(const std::string& path);
    template <typename Work> bool InTransaction(Work work);
    // Counts the trigrams of a source made (+1) or gone (-1), written with
    // the transaction.
    void CountGrams(std::string_view source, int change);
    void WriteGramCounts();
    [[nodiscard]] std::int64_t UnitsWithGram(const std::string& gram);

    Connection m_db;
    Statement m_findUnit;
    Statement m_insertUnit;
    Statement m_insertGrams;
    Statement m_touchUnit;
    Statement m_insertOrigin;
    Statement m_unitOrigins;
    Statement m_findPair;
    Statement m_exact;
    Statement m_gramUnits;
    Statement m_addGramUnits;
    Statement m_holders;
    Statement m_unitById;
    std::unordered_map<std::string, std::int64_t> m_files;     // within one transaction
    std::unordered_map<std::string, std::int64_t> m_gramDelta; // within one transaction
    std::unordered_map<std::string, std::int64_t> m_pairs;     // "en\nde": a pair's id, once known, never changes
};

// A source's hash as the units_by_source index holds it.
[[nodiscard]] std::int64_t SourceHash(std::string_view text);

} // namespace kavrin::memory
