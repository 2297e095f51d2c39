/*
 * Helpers for the tests of the translation memory. Some work through CTranslationMemory itself:
 * they open it, build the units to add and count what is stored. The others read the database file
 * directly with SQLite, so that a test can check the stored data without going through the class.
 */
#pragma once

#include "TestFiles.h"
#include "TranslationMemory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace kavrin::memory::test {

inline const LanguagePair EN_DE{"en", "de"};

inline std::unique_ptr<CTranslationMemory> OpenMemory(const std::string& path)
{
    auto [memory, result] = CTranslationMemory::Open(path);
    EXPECT_TRUE(result.ok()) << result.message;
    // A structured binding is not moved implicitly on return, so the move has to be written out.
    return std::move(memory);
}

inline std::vector<UnitToAdd> UnitsOf(const std::string& file,
                                      const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::vector<UnitToAdd> units;
    // The place is the index in the list, so the first text of every file is at "@1:0".
    for (std::size_t i = 0; i < texts.size(); ++i)
        units.push_back({texts[i].first, texts[i].second, {file, "@1:" + std::to_string(i)}});
    return units;
}

// What one query of a database file gives: its rows' first columns, joined.
inline std::string QueryText(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string text;
    sqlite3_exec(
        db, sql,
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            // Anything but 0 would stop the query at this row.
            return 0;
        },
        &text, nullptr);
    sqlite3_close(db);
    return text;
}

// What SQLite itself says of a database file.
inline std::string IntegrityOf(const std::string& path) { return QueryText(path, "PRAGMA integrity_check"); }

inline std::size_t UnitCount(CTranslationMemory& memory)
{
    MemoryStats stats;
    EXPECT_TRUE(memory.Stats(stats).ok());
    return stats.units;
}

} // namespace kavrin::memory::test
