/*
 * Keeps translation units in SQLite tables, beside a trigram index and a count of units per
 * trigram. Opening sets up the connection, checks the file and migrates the schema before the
 * store's long-lived statements are prepared. Add, Import and RemoveOrigin run their work through
 * InTransaction, which writes the trigram count changes gathered on the way just before COMMIT, so
 * that units, index and counts change together. Exact finds a source by its hash and then compares
 * the text. Exact and Units read their rows first and attach the origins afterwards through
 * FillOrigins.
 */
#include "MemoryStore.h"

#include "MatchScore.h"
#include "MemoryGrams.h"
#include "MemorySchema.h"

#include <sqlite3.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace kavrin::memory {

namespace {

// Another writer holds the database: wait this long before giving up.
constexpr int BUSY_TIMEOUT_MS = 30000;
// Progress is asked before units 0, 1024, 2048 and so on: 3000 units give the shares 0, 0.34 and
// 0.68, never 1.
constexpr std::size_t PROGRESS_EVERY = 1024;

void Configure(Connection& db)
{
    sqlite3_busy_timeout(db.Handle(), BUSY_TIMEOUT_MS);
    // In WAL mode a committed transaction survives the process being killed
    // with synchronous=NORMAL; only a power cut may take the last one back.
    // The switch to WAL of a new file is told "busy" at once, without
    // waiting, while another process makes the same switch: tried again.
    for (int waited = 0;; waited += 10) {
        try {
            db.Run("PRAGMA journal_mode=WAL");
            break;
        } catch (const DatabaseError& error) {
            // The low byte is the primary code: SQLITE_BUSY_RECOVERY, 261, gives 5, SQLITE_BUSY.
            // waited counts only the sleeps, so there are at most 3001 tries with 3000 sleeps
            // between them before the error goes to the caller.
            if ((error.Code() & 0xff) != SQLITE_BUSY || waited >= BUSY_TIMEOUT_MS)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // WAL mode is remembered by the file, but this setting belongs to the connection and must be
    // made at each opening.
    db.Run("PRAGMA synchronous=NORMAL");
}

// Stops at the first problem found. Its text is thrown under SQLITE_CORRUPT, so that
// DatabaseError::Damaged() holds for it. The verdict is copied before Reset, which ends the life
// of the row's text.
void QuickCheck(Connection& db)
{
    Statement check(db, "PRAGMA quick_check(1)");
    std::string verdict = check.Step() ? std::string(check.Text(0)) : std::string("no answer");
    check.Reset();
    if (verdict != "ok")
        throw DatabaseError(SQLITE_CORRUPT, verdict);
}

} // namespace

// The hash is stored in the units table, so another hash function would no longer find the rows
// already there. The cast keeps the 64 bits, as SQLite's integers are signed: a hash with its top
// bit set is stored as a negative number. Equal hashes do not prove equal texts, so Learn and
// Exact compare the source as well.
std::int64_t SourceHash(std::string_view text)
{
    return static_cast<std::int64_t>(XXH3_64bits(text.data(), text.size()));
}

// Members are built in the order of their declaration, so m_db is open first, and the comma
// expression in m_findUnit then configures, checks and migrates it before the first statement is
// compiled. Preparing needs the tables to exist: m_findUnit must stay the first Statement declared
// after m_db.
MemoryStore::MemoryStore(const std::string& path)
    : m_db(path, true)
    , m_findUnit((Configure(m_db), QuickCheck(m_db), MigrateSchema(m_db), m_db),
                 "SELECT id, source, target FROM units WHERE pair = ?1 AND source_hash = ?2")
    , m_insertUnit(m_db, "INSERT INTO units(pair, source_hash, source, target, length, added, used) "
                         "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
    , m_insertGrams(m_db, "INSERT INTO grams(rowid, source) VALUES(?1, ?2)")
    , m_touchUnit(m_db, "UPDATE units SET added = min(added, ?2), used = max(used, ?3) WHERE id = ?1")
    , m_insertOrigin(m_db, "INSERT OR IGNORE INTO origins(unit, file, key) VALUES(?1, ?2, ?3)")
    , m_unitOrigins(m_db, "SELECT f.path, o.key FROM origins o JOIN files f ON f.id = o.file WHERE o.unit = ?1 "
                          "ORDER BY f.path, o.key")
    , m_findPair(m_db, "SELECT id FROM languages WHERE source = ?1 AND target = ?2")
    , m_exact(m_db, "SELECT id, source, target, added, used FROM units WHERE pair = ?1 AND source_hash = ?2 "
                    "ORDER BY used DESC, id DESC")
    , m_gramUnits(m_db, "SELECT units FROM gram_units WHERE gram = ?1")
    , m_addGramUnits(m_db, "INSERT INTO gram_units(gram, units) VALUES(?1, ?2) "
                           "ON CONFLICT(gram) DO UPDATE SET units = units + excluded.units")
    , m_holders(m_db, "SELECT rowid FROM grams WHERE grams MATCH ?1")
    , m_unitById(m_db, "SELECT pair, length, source, target, added, used FROM units WHERE id = ?1")
{
}

void MemoryStore::CountGrams(std::string_view source, int change)
{
    for (std::string& gram : GramsOf(source))
        m_gramDelta[std::move(gram)] += change;
}

// Runs inside the transaction, before COMMIT. The upsert adds the change to a stored count (3 and
// +2 give 5) or starts a row with it. Gathering the changes first means one write for each
// trigram, however many units share it, and none where they cancel out.
void MemoryStore::WriteGramCounts()
{
    for (const auto& [gram, change] : m_gramDelta)
        if (change != 0)
            m_addGramUnits.Bind(1, gram).Bind(2, change).Run();
    m_gramDelta.clear();
}

// A trigram without a row counts as 0. Only one row is read, so the statement is reset by hand;
// Step does that itself only when it returns false.
std::int64_t MemoryStore::UnitsWithGram(const std::string& gram)
{
    m_gramUnits.Bind(1, gram);
    if (!m_gramUnits.Step())
        return 0;
    const std::int64_t units = m_gramUnits.Integer(0);
    m_gramUnits.Reset();
    return units;
}

// Commits when work returns true, rolls back when it returns false or throws. work must not begin
// a transaction of its own, since SQLite does not nest BEGIN.
template <typename Work> bool MemoryStore::InTransaction(Work work)
{
    // IMMEDIATE takes the write lock now, so that waiting for another writer happens before any
    // work is done. It stands outside the try: if it fails there is nothing to roll back.
    m_db.Run("BEGIN IMMEDIATE");
    // File ids are kept for one transaction only: a rollback, or a RemoveOrigin by another
    // process, can make them wrong.
    m_files.clear();
    m_gramDelta.clear();
    bool done = false;
    try {
        done = work();
        if (done) {
            WriteGramCounts();
            m_db.Run("COMMIT");
        }
    } catch (...) {
        // Called directly, with its result ignored: SQLite may have rolled back by itself already,
        // and Run would then throw an error that hides the first one.
        sqlite3_exec(m_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_gramDelta.clear();
        throw;
    }
    if (!done)
        m_db.Run("ROLLBACK");
    m_gramDelta.clear();
    return done;
}

// Only a pair that was found is remembered. A missing one is asked for again each time, since a
// later Add may create it. The newline keeps the two tags apart in the key.
std::optional<std::int64_t> MemoryStore::PairId(const LanguagePair& languages)
{
    const std::string name = languages.source + "\n" + languages.target;
    if (const auto known = m_pairs.find(name); known != m_pairs.end())
        return known->second;
    m_findPair.Bind(1, languages.source).Bind(2, languages.target);
    if (!m_findPair.Step())
        return std::nullopt;
    const std::int64_t id = m_findPair.Integer(0);
    m_findPair.Reset();
    m_pairs.emplace(name, id);
    return id;
}

std::int64_t MemoryStore::MakePair(const LanguagePair& languages)
{
    if (const std::optional<std::int64_t> id = PairId(languages))
        return *id;
    Statement insert(m_db, "INSERT INTO languages(source, target) VALUES(?1, ?2)");
    insert.Bind(1, languages.source).Bind(2, languages.target).Run();
    return m_db.LastRowId();
}

// An ignored INSERT does not set the last row id, so the id is read back with a SELECT, which
// serves a new path and a known one alike.
std::int64_t MemoryStore::FileId(const std::string& path)
{
    if (const auto known = m_files.find(path); known != m_files.end())
        return known->second;
    Statement insert(m_db, "INSERT OR IGNORE INTO files(path) VALUES(?1)");
    insert.Bind(1, path).Run();
    Statement find(m_db, "SELECT id FROM files WHERE path = ?1");
    find.Bind(1, path).Step();
    const std::int64_t id = find.Integer(0);
    find.Reset();
    m_files.emplace(path, id);
    return id;
}

bool MemoryStore::Learn(std::int64_t pair, const std::string& source, const std::string& target,
                        const std::vector<Origin>& origins, std::int64_t added, std::int64_t used)
{
    const std::int64_t hash = SourceHash(source);
    std::optional<std::int64_t> id;
    // One source may have several targets, and these share a hash, so the rows are walked until
    // both texts agree.
    m_findUnit.Bind(1, pair).Bind(2, hash);
    while (m_findUnit.Step())
        if (m_findUnit.Text(1) == source && m_findUnit.Text(2) == target) {
            id = m_findUnit.Integer(0);
            // The loop is left before its last row, so the statement must be reset here: SQLite
            // refuses to bind to one still in use. The id is read first, while the row is valid.
            m_findUnit.Reset();
            break;
        }
    const bool made = !id;
    if (made) {
        m_insertUnit.Bind(1, pair).Bind(2, hash).Bind(3, source).Bind(4, target);
        m_insertUnit.Bind(5, static_cast<std::int64_t>(CharactersOf(source).size())).Bind(6, added).Bind(7, used).Run();
        // Read before the insert into grams, which is another insert on this connection.
        id = m_db.LastRowId();
        m_insertGrams.Bind(1, *id).Bind(2, source).Run();
        // Only a new unit is counted; one found was counted when it was made.
        CountGrams(source, +1);
    } else {
        // The times only widen: a unit with added 100 and used 200, learnt again with 50 and 150,
        // ends with 50 and 200.
        m_touchUnit.Bind(1, *id).Bind(2, added).Bind(3, used).Run();
    }
    for (const Origin& origin : origins)
        m_insertOrigin.Bind(1, *id).Bind(2, FileId(origin.path)).Bind(3, origin.key).Run();
    return made;
}

bool MemoryStore::Add(const LanguagePair& languages, const std::vector<UnitToAdd>& units, std::int64_t now,
                      AddCounts& counts, const Progress& progress)
{
    AddCounts done;
    const bool finished = InTransaction([&] {
        // Made before the loop, so even an empty list leaves the pair in languages.
        const std::int64_t pair = MakePair(languages);
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (progress && i % PROGRESS_EVERY == 0 && !progress(static_cast<double>(i) / units.size()))
                return false;
            const UnitToAdd& unit = units[i];
            // With both times 0 the unit gets now twice; with added 500 and used 0 it gets 500
            // twice.
            const std::int64_t added = unit.added ? unit.added : now;
            // The conditional picks which counter to raise. A unit listed twice in one call counts
            // once as added and once as updated, since the second finds the first's row.
            ++(Learn(pair, unit.source, unit.target, {unit.origin}, added, unit.used ? unit.used : added)
                   ? done.added
                   : done.updated);
        }
        return true;
    });
    // The caller's counts stay untouched when the work was rolled back.
    if (finished)
        counts = done;
    return finished;
}

bool MemoryStore::Import(const std::vector<MemoryUnit>& units, AddCounts& counts, const Progress& progress)
{
    AddCounts done;
    const bool finished = InTransaction([&] {
        std::optional<LanguagePair> last;
        std::int64_t pair = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (progress && i % PROGRESS_EVERY == 0 && !progress(static_cast<double>(i) / units.size()))
                return false;
            const MemoryUnit& unit = units[i];
            // Neighbouring units often share their languages, so the pair is looked up only when
            // it changes. Unlike in Add, times of 0 are stored as they are.
            if (!last || !(*last == unit.languages)) {
                pair = MakePair(unit.languages);
                last = unit.languages;
            }
            ++(Learn(pair, unit.source, unit.target, unit.origins, unit.added, unit.used) ? done.added : done.updated);
        }
        return true;
    });
    if (finished)
        counts = done;
    return finished;
}

std::size_t MemoryStore::RemoveOrigin(const std::string& path)
{
    std::size_t removed = 0;
    InTransaction([&] {
        Statement file(m_db, "SELECT id FROM files WHERE path = ?1");
        file.Bind(1, path);
        // An unknown path is no error: an empty transaction is committed and 0 returned.
        if (!file.Step())
            return true;
        const std::int64_t fileId = file.Integer(0);
        file.Reset();
        // The units that lose their last origin, with their sources: the
        // trigram index keeps no text and must be told what it indexed.
        Statement orphans(m_db, "SELECT u.id, u.source FROM units u WHERE u.id IN "
                                "(SELECT unit FROM origins WHERE file = ?1) AND NOT EXISTS "
                                "(SELECT 1 FROM origins o WHERE o.unit = u.id AND o.file <> ?1)");
        Statement unindex(m_db, "INSERT INTO grams(grams, rowid, source) VALUES('delete', ?1, ?2)");
        Statement drop(m_db, "DELETE FROM units WHERE id = ?1");
        orphans.Bind(1, fileId);
        // Collected before anything is deleted, so that the query does not walk units while rows
        // are taken out of it. A unit with origins in this file and another one is not among them
        // and only loses an origin row below.
        std::vector<std::pair<std::int64_t, std::string>> gone;
        while (orphans.Step())
            gone.emplace_back(orphans.Integer(0), std::string(orphans.Text(1)));
        for (const auto& [id, source] : gone) {
            unindex.Bind(1, id).Bind(2, source).Run();
            drop.Bind(1, id).Run();
            CountGrams(source, -1);
        }
        // Must come after the orphans are read, as that query finds them through these rows. It
        // also clears the origins of the units just dropped, which were all in this file.
        Statement origins(m_db, "DELETE FROM origins WHERE file = ?1");
        origins.Bind(1, fileId).Run();
        Statement files(m_db, "DELETE FROM files WHERE id = ?1");
        files.Bind(1, fileId).Run();
        removed = gone.size();
        return true;
    });
    return removed;
}

// Appends in order of path, then key, so the front origin is the first by path.
void MemoryStore::FillOrigins(MemoryUnit& unit, std::int64_t id)
{
    m_unitOrigins.Bind(1, id);
    while (m_unitOrigins.Step())
        unit.origins.push_back({std::string(m_unitOrigins.Text(0)), std::string(m_unitOrigins.Text(1))});
}

// Appends the matches, the most recently used first, and leaves their languages for the caller to
// fill in.
void MemoryStore::Exact(const std::string& text, std::int64_t pair, std::vector<MemoryMatch>& matches,
                        bool withOrigins)
{
    Statement& find = m_exact;
    find.Bind(1, pair).Bind(2, SourceHash(text));
    std::vector<std::int64_t> ids;
    while (find.Step()) {
        if (find.Text(1) != text)
            continue;
        MemoryMatch match;
        match.score = 100;
        match.unit.source = text;
        match.unit.target = find.Text(2);
        match.unit.added = find.Integer(3);
        match.unit.used = find.Integer(4);
        ids.push_back(find.Integer(0));
        matches.push_back(std::move(match));
    }
    // The new matches are the last ids.size() entries: with 5 matches and 2 ids, the origins go to
    // entries 3 and 4.
    for (std::size_t i = 0; withOrigins && i < ids.size(); ++i)
        FillOrigins(matches[matches.size() - ids.size() + i].unit, ids[i]);
}

void MemoryStore::Units(const std::optional<LanguagePair>& languages, std::vector<MemoryUnit>& units)
{
    Statement all(m_db, "SELECT u.id, l.source, l.target, u.source, u.target, u.added, u.used FROM units u "
                        "JOIN languages l ON l.id = u.pair WHERE ?1 IS NULL OR (l.source = ?1 AND l.target = ?2) "
                        "ORDER BY u.id");
    // Left unbound, ?1 is NULL and the WHERE lets every unit through.
    if (languages)
        all.Bind(1, languages->source).Bind(2, languages->target);
    std::vector<std::int64_t> ids;
    while (all.Step()) {
        MemoryUnit unit;
        unit.languages = {std::string(all.Text(1)), std::string(all.Text(2))};
        unit.source = all.Text(3);
        unit.target = all.Text(4);
        unit.added = all.Integer(5);
        unit.used = all.Integer(6);
        ids.push_back(all.Integer(0));
        units.push_back(std::move(unit));
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        FillOrigins(units[units.size() - ids.size() + i], ids[i]);
}

void MemoryStore::Stats(MemoryStats& stats)
{
    // Counts from the units, so a pair without any does not appear. The totals are added to stats,
    // which should come in fresh.
    Statement pairs(m_db, "SELECT l.source, l.target, count(*) FROM units u JOIN languages l ON l.id = u.pair "
                          "GROUP BY u.pair ORDER BY l.source, l.target");
    while (pairs.Step()) {
        stats.pairs.push_back({{std::string(pairs.Text(0)), std::string(pairs.Text(1))},
                               static_cast<std::size_t>(pairs.Integer(2))});
        stats.units += stats.pairs.back().units;
    }
    Statement files(m_db, "SELECT count(*) FROM files");
    // count(*) gives exactly one row, even for an empty table.
    files.Step();
    stats.files = static_cast<std::size_t>(files.Integer(0));
    files.Reset();
}

} // namespace kavrin::memory
