#pragma once

#include "MemoryUnit.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin::memory {

class MemoryStore;

// What a call on the memory came to. A damaged database (not a database, or
// one whose pages do not hold together) is told apart, so that its file can
// be moved aside and a new one started.
struct MemoryResult {
    enum class Kind { ok, damaged, failed, cancelled };
    Kind kind = Kind::ok;
    std::string message; // a sentence naming the file; empty when ok
    [[nodiscard]] bool ok() const { return kind == Kind::ok; }
    [[nodiscard]] bool damaged() const { return kind == Kind::damaged; }
};

// What an addition did.
struct AddCounts {
    std::size_t added = 0;   // new units
    std::size_t updated = 0; // units there already, now used again
};

// The units of one language pair.
struct PairCount {
    LanguagePair languages;
    std::size_t units = 0;
};

struct MemoryStats {
    std::vector<PairCount> pairs; // by source, then target language
    std::size_t units = 0;
    std::size_t files = 0; // the origins' files
};

// Called now and then during long work with the share done (0 to 1); false
// stops the work, which then changes nothing.
using Progress = std::function<bool(double)>;

// The translation memory: one SQLite database file, in WAL mode with a busy
// timeout, so that two editors and a command-line run can use it at once.
// Each addition is one transaction: a process killed in the middle of one
// leaves the units as they were before it. One object to a thread; another
// thread opens the file again.
class CTranslationMemory {
public:
    // The database at path, made (with its folder) when missing and brought
    // to the current schema; checked with PRAGMA quick_check. Never throws.
    static std::pair<std::unique_ptr<CTranslationMemory>, MemoryResult> Open(const std::string& path);
    ~CTranslationMemory();

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // Learns each unit (its origin kept; a unit there already only gains
    // the origin and is used again), all or nothing.
    MemoryResult Add(const LanguagePair& languages, const std::vector<UnitToAdd>& units, AddCounts* counts = nullptr,
                     const Progress& progress = {});
    // Takes the units as they stand, with their origins and times (a TMX
    // file read), all or nothing.
    MemoryResult Import(const std::vector<MemoryUnit>& units, AddCounts* counts = nullptr,
                        const Progress& progress = {});
    // Every origin in the file path goes; a unit left with none goes too.
    MemoryResult RemoveOrigin(const std::string& path, std::size_t* removedUnits = nullptr);

    // The units whose source is text, most recently used first; then, when
    // minScore is below 100, the best others scoring at least minScore,
    // best first: at most limit in all; with their origins unless told not.
    enum class Origins { with, without };
    MemoryResult Lookup(const std::string& text, const LanguagePair& languages, int minScore, std::size_t limit,
                        std::vector<MemoryMatch>& matches, Origins origins = Origins::with);
    // The units of one pair (every pair when none), oldest first.
    MemoryResult Units(const std::optional<LanguagePair>& languages, std::vector<MemoryUnit>& units);
    MemoryResult Stats(MemoryStats& stats);

private:
    CTranslationMemory(std::string path, std::unique_ptr<MemoryStore> store);

    std::string m_path;
    std::unique_ptr<MemoryStore> m_store;
};

} // namespace kavrin::memory
