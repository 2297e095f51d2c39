#include "MemorySchema.h"

#include "MemoryGrams.h"
#include "Sqlite.h"

#include <sqlite3.h>

#include <iterator>
#include <string>
#include <unordered_map>

namespace kavrin::memory {

namespace {

// Step N takes a database of version N to N + 1. Texts are looked up by a
// hash of the source (units_by_source), so that no second copy of every
// source sits in an index; the trigram index keeps no copy of the texts
// either (content='') and only which unit holds a trigram (detail=none).
void CreateTables(Connection& db)
{
    db.Run(R"(CREATE TABLE languages(id INTEGER PRIMARY KEY, source TEXT NOT NULL, target TEXT NOT NULL,
                                     UNIQUE(source, target));
              CREATE TABLE units(id INTEGER PRIMARY KEY, pair INTEGER NOT NULL, source_hash INTEGER NOT NULL,
                                 source TEXT NOT NULL, target TEXT NOT NULL, length INTEGER NOT NULL,
                                 added INTEGER NOT NULL, used INTEGER NOT NULL);
              CREATE INDEX units_by_source ON units(pair, source_hash);
              CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE);
              CREATE TABLE origins(unit INTEGER NOT NULL, file INTEGER NOT NULL, key TEXT NOT NULL,
                                   PRIMARY KEY(unit, file, key)) WITHOUT ROWID;
              CREATE INDEX origins_by_file ON origins(file);
              CREATE VIRTUAL TABLE grams USING fts5(source, content='', detail=none,
                                                    tokenize='trigram case_sensitive 1');
              CREATE VIRTUAL TABLE gram_counts USING fts5vocab(grams, row);)");
}

// How many units hold each trigram, kept beside the index: the index can
// tell it only by reading the trigram's whole list of units.
void CountGrams(Connection& db)
{
    db.Run(R"(DROP TABLE gram_counts;
              CREATE TABLE gram_units(gram TEXT PRIMARY KEY, units INTEGER NOT NULL) WITHOUT ROWID;)");
    std::unordered_map<std::string, std::int64_t> counts;
    Statement sources(db, "SELECT source FROM units");
    while (sources.Step())
        for (std::string& gram : GramsOf(sources.Text(0)))
            ++counts[std::move(gram)];
    Statement insert(db, "INSERT INTO gram_units(gram, units) VALUES(?1, ?2)");
    for (const auto& [gram, units] : counts)
        insert.Bind(1, gram).Bind(2, units).Run();
}

constexpr void (*STEPS[])(Connection&) = {&CreateTables, &CountGrams};
static_assert(std::size(STEPS) == MEMORY_SCHEMA_VERSION);

int VersionOf(Connection& connection)
{
    Statement version(connection, "PRAGMA user_version");
    version.Step();
    const int value = static_cast<int>(version.Integer(0));
    version.Reset();
    return value;
}

} // namespace

void MigrateSchema(Connection& connection)
{
    if (VersionOf(connection) == MEMORY_SCHEMA_VERSION)
        return;
    connection.Run("BEGIN IMMEDIATE");
    try {
        // Read again inside the transaction: another process may have just
        // made the schema.
        int version = VersionOf(connection);
        if (version > MEMORY_SCHEMA_VERSION)
            throw DatabaseError(SQLITE_ERROR, "the memory was made by a newer version of the program (schema "
                                                  + std::to_string(version) + ")");
        for (; version < MEMORY_SCHEMA_VERSION; ++version) {
            STEPS[version](connection);
            connection.Run(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        }
        connection.Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace kavrin::memory
