/*
 * Tests the translation memory on real database files in temporary folders: adding, importing,
 * removing and looking up units, then opening files that are too new, too old or damaged. Most
 * tests fill a memory through the class and read it back through lookups, unit lists or
 * statistics. Where a file has to be in a state the class does not leave behind, the test closes
 * the memory, changes the file with SQLite or byte by byte, and opens it again. The last tests
 * cover the names and permissions of the files.
 */
#include "MemoryFixture.h"
#include "MemoryPlace.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

namespace kavrin::memory::test {
namespace {

using kavrin::test::TempDir;
using kavrin::test::WriteBytes;

// Keeps the order of the matches, so that comparing the result checks the ranking as well as the
// scores.
std::vector<std::pair<std::string, int>> Scored(const std::vector<MemoryMatch>& matches)
{
    std::vector<std::pair<std::string, int>> scored;
    for (const MemoryMatch& match : matches)
        scored.emplace_back(match.unit.target, match.score);
    return scored;
}

TEST(TranslationMemory, OneUnitPerPairOfTextsWithEveryOrigin)
{
    TempDir dir;
    // Declared after the folder, so the memory is destroyed, and its database closed, before the
    // TempDir is.
    auto memory = OpenMemory(dir / "memory.sqlite");
    AddCounts counts;
    ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/mods/a.str", {{"Open", "Öffnen"}, {"Close", "Schließen"}}), &counts).ok());
    EXPECT_EQ(counts.added, 2u);
    // The first pair is already stored and just gains an origin, which counts as updated. The
    // second has a known source but another translation, which makes it a unit of its own. The
    // counts are those of this call, not a running total.
    ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/mods/b.str", {{"Open", "Öffnen"}, {"Open", "Aufmachen"}}), &counts).ok());
    EXPECT_EQ(counts.added, 1u);
    EXPECT_EQ(counts.updated, 1u);
    ASSERT_TRUE(memory->Add({"en", "fr"}, UnitsOf("/mods/c.str", {{"Open", "Ouvrir"}})).ok());

    std::vector<MemoryMatch> matches;
    ASSERT_TRUE(memory->Lookup("Open", EN_DE, 100, 10, matches).ok());
    ASSERT_EQ(matches.size(), 2u);
    // Both were used by the last addition; the later unit stands first.
    EXPECT_EQ(matches[0].unit.target, "Aufmachen");
    EXPECT_EQ(matches[1].unit.target, "Öffnen");
    EXPECT_EQ(matches[1].score, 100);
    const std::vector<Origin> both{{"/mods/a.str", "@1:0"}, {"/mods/b.str", "@1:0"}};
    EXPECT_EQ(matches[1].unit.origins, both);

    MemoryStats stats;
    ASSERT_TRUE(memory->Stats(stats).ok());
    // Two units from a.str, "Aufmachen" from b.str and "Ouvrir" from c.str. The shared "Öffnen"
    // counts once.
    EXPECT_EQ(stats.units, 4u);
    EXPECT_EQ(stats.files, 3u);
    ASSERT_EQ(stats.pairs.size(), 2u);
    EXPECT_EQ(stats.pairs[0].languages, EN_DE);
    EXPECT_EQ(stats.pairs[0].units, 3u);
}

TEST(TranslationMemory, RemovingAFileTakesTheUnitsLeftWithoutOrigin)
{
    TempDir dir;
    auto memory = OpenMemory(dir / "memory.sqlite");
    ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/a.str", {{"Open the door", "Tür öffnen"}, {"Quit", "Beenden"}})).ok());
    ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/b.str", {{"Quit", "Beenden"}})).ok());
    std::size_t removed = 0;
    ASSERT_TRUE(memory->RemoveOrigin("/a.str", &removed).ok());
    // "Quit" still has its origin in b.str and stays; "Open the door" had no other origin and
    // goes.
    EXPECT_EQ(removed, 1u);
    std::vector<MemoryUnit> units;
    ASSERT_TRUE(memory->Units(std::nullopt, units).ok());
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].target, "Beenden");
    EXPECT_EQ(units[0].origins, (std::vector<Origin>{{"/b.str", "@1:0"}}));
    // The gone unit is out of the trigram index too.
    std::vector<MemoryMatch> matches;
    // One character more than the removed source, which would score 92 and be found at a minimum
    // of 50 if the unit were still there.
    ASSERT_TRUE(memory->Lookup("Open the doors", EN_DE, 50, 10, matches).ok());
    EXPECT_TRUE(matches.empty());
    EXPECT_EQ(IntegrityOf(dir / "memory.sqlite"), "ok");
}

TEST(TranslationMemory, ExactFirstThenFuzzyBestFirstFromTheMinimum)
{
    TempDir dir;
    auto memory = OpenMemory(dir / "memory.sqlite");
    ASSERT_TRUE(memory
                    ->Add(EN_DE, UnitsOf("/a.str", {{"Press %s to continue", "Drücke %s, um fortzufahren"},
                                                     {"Press %s to continue.", "Drücke %s."},
                                                     {"Press %s to cancel", "Drücke %s zum Abbrechen"},
                                                     {"Hold %s to continue", "Halte %s"},
                                                     {"Something else entirely", "Etwas anderes"}}))
                    .ok());
    std::vector<MemoryMatch> matches;
    ASSERT_TRUE(memory->Lookup("Press %s to continue", EN_DE, 70, 10, matches).ok());
    // Of 20 characters: one added (95), "Press" for "Hold" five (75), "continue"
    // for "cancel" six (70).
    const std::vector<std::pair<std::string, int>> expected{{"Drücke %s, um fortzufahren", 100},
                                                            {"Drücke %s.", 95},
                                                            {"Halte %s", 75},
                                                            {"Drücke %s zum Abbrechen", 70}};
    EXPECT_EQ(Scored(matches), expected);
    matches.clear();
    ASSERT_TRUE(memory->Lookup("Press %s to continue", EN_DE, 90, 10, matches).ok());
    EXPECT_EQ(matches.size(), 2u);
    matches.clear();
    // The same source text in another language pair gives nothing: lookups do not cross pairs.
    ASSERT_TRUE(memory->Lookup("Press %s to continue", {"en", "fr"}, 70, 10, matches).ok());
    EXPECT_TRUE(matches.empty());
}

TEST(TranslationMemory, ImportKeepsTimesAndOrigins)
{
    TempDir dir;
    auto memory = OpenMemory(dir / "memory.sqlite");
    // The last two values are the times of adding and of last use. They are far from the present,
    // so a time taken from the clock during the import would show.
    MemoryUnit unit{"Save", "Speichern", EN_DE, {{"/x.tmx", "@5:6"}}, 1000, 2000};
    AddCounts counts;
    // The same unit twice in one import is stored once and counted once.
    ASSERT_TRUE(memory->Import({unit, unit}, &counts).ok());
    EXPECT_EQ(counts.added, 1u);
    std::vector<MemoryUnit> units;
    ASSERT_TRUE(memory->Units(EN_DE, units).ok());
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].added, 1000);
    EXPECT_EQ(units[0].used, 2000);
    EXPECT_EQ(units[0].origins, unit.origins);
}

TEST(TranslationMemory, ACancelledAdditionChangesNothing)
{
    TempDir dir;
    auto memory = OpenMemory(dir / "memory.sqlite");
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < 5000; ++i)
        texts.emplace_back("Text " + std::to_string(i), "Text " + std::to_string(i) + " de");
    int calls = 0;
    const MemoryResult result =
        memory->Add(EN_DE, UnitsOf("/a.str", texts), nullptr, [&calls](double) { return ++calls < 3; });
    EXPECT_EQ(result.kind, MemoryResult::Kind::cancelled);
    EXPECT_EQ(UnitCount(*memory), 0u);
}

TEST(TranslationMemory, TheSchemaHasItsVersion)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    // Makes a valid file and closes it at once, so that just the version number is wrong
    // afterwards.
    OpenMemory(path).reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto [memory, result] = CTranslationMemory::Open(path);
    EXPECT_FALSE(memory);
    // A file that is too new counts as failed, and the message tells the user why.
    EXPECT_EQ(result.kind, MemoryResult::Kind::failed);
    EXPECT_NE(result.message.find("newer version"), std::string::npos) << result.message;
}

// A memory of the first schema, which counted no trigrams, gets the counts,
// and its fuzzy lookups find what they found.
TEST(TranslationMemory, TheFirstSchemaIsMigrated)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    ASSERT_TRUE(OpenMemory(path)->Add(EN_DE, UnitsOf("/a.str", {{"Press %s to continue", "Drücke %s"}})).ok());
    // Gives all trigram counts as one text, sorted by trigram, so that the state before and after
    // the migration can be compared with one check.
    auto counts = [&path] {
        return QueryText(path, "SELECT group_concat(gram || '=' || units, ' ') FROM (SELECT * FROM gram_units ORDER BY gram)");
    };
    const std::string before = counts();
    EXPECT_NE(before.find("Pre=1"), std::string::npos) << before;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Takes the file back to the first schema: the table of counts goes, a view of the full-text
    // index's vocabulary takes its place, and the version is set to 1. The units and the index
    // stay, so the counts can be made again from them.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE gram_units; CREATE VIRTUAL TABLE gram_counts USING fts5vocab(grams, row); "
                               "PRAGMA user_version = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Opening the file is what migrates it.
    auto memory = OpenMemory(path);
    EXPECT_EQ(counts(), before);
    std::vector<MemoryMatch> matches;
    ASSERT_TRUE(memory->Lookup("Press %s to continue.", EN_DE, 70, 10, matches).ok());
    ASSERT_EQ(matches.size(), 1u);
    // One character added among 21: 100 × 20 ÷ 21, rounded down.
    EXPECT_EQ(matches[0].score, 95);
}

TEST(TranslationMemory, ADamagedFileIsToldAndMovedAsideWhole)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    {
        // The inner block closes the memory before the file is read. Closing the last connection
        // moves what is still in SQLite's write-ahead log into the database file.
        auto memory = OpenMemory(path);
        ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/a.str", {{"Open", "Öffnen"}})).ok());
    }
    // Pages overwritten in the middle of the file, as a bad disk does.
    std::string bytes = kavrin::test::ReadBytes(path);
    ASSERT_GT(bytes.size(), 4096u);
    // The first 1124 bytes stay, SQLite's header among them, so the file still looks like a
    // database and the damage has to be found further in. The second file, plain text, is the case
    // without such a header.
    for (std::size_t i = 1024 + 100; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(0xA5);
    WriteBytes(path, bytes);
    WriteBytes(dir / "other.sqlite", "not a database at all, just text" + std::string(4096, 'x'));
    for (const std::string& file : {path, std::string(dir / "other.sqlite")}) {
        auto [memory, result] = CTranslationMemory::Open(file);
        EXPECT_FALSE(memory) << file;
        EXPECT_TRUE(result.damaged()) << result.message;
        EXPECT_NE(result.message.find(file), std::string::npos) << result.message;
    }
    std::string error;
    const std::string aside = MoveAside(path, error);
    ASSERT_TRUE(error.empty()) << error;
    // The file set aside keeps its bytes exactly as they were, damage included.
    EXPECT_EQ(kavrin::test::ReadBytes(aside), bytes);
    // The 9 is the length of ".damaged-"; what follows it is not checked here.
    EXPECT_EQ(aside.substr(0, path.size() + 9), path + ".damaged-");
    // The old name is free again, so a new memory can be made there.
    EXPECT_TRUE(OpenMemory(path));
}

TEST(MemoryPlace, DamagedNamesNeverTakeAnExistingFile)
{
    TempDir dir;
    const std::string path = dir / "memory.sqlite";
    EXPECT_EQ(DamagedName(path, "2026-12-18"), path + ".damaged-2026-12-18");
    WriteBytes(path + ".damaged-2026-12-18", "old");
    // The plain name is taken by now, so a number is added, starting at 2.
    EXPECT_EQ(DamagedName(path, "2026-12-18"), path + ".damaged-2026-12-18-2");
}

TEST(MemoryPlace, TheUsersMemoryIsPrivate)
{
    TempDir dir;
    const std::string data = dir / "data";
    // Has to come before the path is asked for. The 1 replaces a value that is already set, so the
    // test works in its own folder and not in the user's data.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string path = DefaultMemoryPath();
    EXPECT_EQ(path, data + "/kavrinstredit/memory.sqlite");
    // An empty text means success. The folder does not exist yet, and SQLite would not create it
    // when opening the file.
    ASSERT_EQ(PrepareMemoryFile(path), "");
    auto memory = OpenMemory(path); // open: its side files are there
    ASSERT_TRUE(memory->Add(EN_DE, UnitsOf("/a.str", {{"a", "b"}})).ok());
    struct stat info {};
    ASSERT_EQ(stat((data + "/kavrinstredit").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The write-ahead log holds texts just added, so it needs the same permissions as the
    // database.
    for (const std::string& file : {path, path + "-wal"}) {
        ASSERT_EQ(stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

} // namespace
} // namespace kavrin::memory::test
