// kavrinstr memory and pretranslate on real files: what they print, their
// exit statuses, the files they write, and a memory add killed halfway.
#include "Kavrinstr.h"

#include <sqlite3.h>

#include <csignal>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kavrin {
namespace {

class Memory : public Kavrinstr {
protected:
    // Runs kavrinstr with --memory on the test's own memory after args.
    test::ProgramRun RunOn(std::vector<std::string> args) const
    {
        args.insert(args.end(), {"--memory", memory});
        return Run(args);
    }

    std::string Texts(const std::string& name, const std::vector<std::string>& texts) const
    {
        std::vector<StringRecord> records;
        for (std::size_t i = 0; i < texts.size(); ++i)
            records.push_back(Rec(16, static_cast<std::uint16_t>(360 + i), texts[i]));
        return Write(name, std::move(records));
    }

    const std::string memory = (dir / "memory.sqlite").string();
};

TEST_F(Memory, LearnsATranslationAndPretranslatesTheNextVersion)
{
    const std::string en = Texts("en.str", {"Open", "Close", "Save the game", "Untranslated", ""});
    const std::string de = Texts("de.str", {"\xD6" "ffnen", "Schlie\xDF" "en", "Spiel speichern", "Untranslated", ""});
    test::ProgramRun run = RunOn({"memory", "add", en, de, "--target-language", "de"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Added 3 units to the memory (0 there already).\n");
    // The same again only uses them again.
    EXPECT_EQ(RunOn({"memory", "add", en, de, "--target-language", "de"}).out,
              "Added 0 units to the memory (3 there already).\n");

    run = RunOn({"memory", "stats", "--json"});
    EXPECT_EQ(run.out, "{\"memory\": \"" + memory
                           + "\", \"units\": 3, \"files\": 1, \"pairs\": [{\"source\": \"en\", \"target\": \"de\", "
                             "\"units\": 3}]}\n");

    // The next version: one text changed a little, one new.
    const std::string en2 = Texts("en2.str", {"Open", "Close", "Save the game!", "New text", "Close"});
    const std::string out = (dir / "de2.str").string();
    run = RunOn({"pretranslate", en2, "--source", en2, "-o", out, "--target-language", "de"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Pre-translated 3 strings (0 with several translations to choose from).\n");
    const CStringTable exact = Read(out);
    EXPECT_EQ(TextOf(exact[0]), "\xD6" "ffnen");
    EXPECT_EQ(TextOf(exact[2]), "Save the game!");
    EXPECT_EQ(TextOf(exact[4]), "Schlie\xDF" "en");

    run = RunOn({"pretranslate", en2, "--source", en2, "--min-score", "90", "--dry-run", "--target-language", "de"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // "Save the game!" against "Save the game": one of 14 characters, 92.
    EXPECT_EQ(run.out, "0\t@16:360\t100\tÖffnen\n1\t@16:361\t100\tSchließen\n2\t@16:362\t92\tSpiel speichern\n"
                       "4\t@16:364\t100\tSchließen\n"
                       "Pre-translated 4 strings (0 with several translations to choose from).\n");
}

TEST_F(Memory, TheMostRecentOfSeveralTranslationsWinsAndIsCounted)
{
    const std::string en = Texts("en.str", {"Open", "Close"});
    RunOn({"memory", "add", en, Texts("old.str", {"Aufmachen", "Zumachen"}), "--target-language", "de"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // a later second
    RunOn({"memory", "add", en, Texts("new.str", {"\xD6" "ffnen", "Close"}), "--target-language", "de"});
    const std::string file = Texts("de.str", {"Open", "Close"});
    const test::ProgramRun run = RunOn({"pretranslate", file, "--source", en, "--target-language", "de", "--backup"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Pre-translated 2 strings (1 with several translations to choose from).\n");
    const CStringTable table = Read(file);
    EXPECT_EQ(TextOf(table[0]), "\xD6" "ffnen");
    EXPECT_EQ(TextOf(table[1]), "Zumachen");
    EXPECT_TRUE(std::filesystem::exists(file + ".bak"));
}

TEST_F(Memory, TmxOutAndInAndRemovingAFile)
{
    const std::string en = Texts("en.str", {"Open", "Line one\r\nLine two"});
    const std::string de = Texts("de.str", {"\xD6" "ffnen", "Zeile eins\r\nZeile zwei"});
    ASSERT_EQ(RunOn({"memory", "add", en, de, "--target-language", "de"}).exitCode, 0);
    const std::string tmx = (dir / "out.tmx").string();
    test::ProgramRun run = RunOn({"memory", "export", "-o", tmx});
    EXPECT_EQ(run.out, "Exported 2 units to \"" + tmx + "\".\n");
    EXPECT_NE(test::ReadBytes(tmx).find("<seg>Zeile eins\nZeile zwei</seg>"), std::string::npos);
    EXPECT_EQ(RunOn({"memory", "export", "-o", tmx, "--target-language", "fr"}).out,
              "Exported 0 units to \"" + tmx + "\".\n");
    ASSERT_EQ(RunOn({"memory", "export", "-o", tmx}).exitCode, 0);

    const std::string other = (dir / "other.sqlite").string();
    run = Run({"memory", "import", tmx, "--memory", other});
    EXPECT_EQ(run.out, "Imported 2 units (0 there already).\n");
    EXPECT_EQ(Run({"memory", "stats", "--memory", other}).out,
              "Memory: " + other + "\nUnits: 2 from 1 file\nen to de: 2 units\n");

    run = RunOn({"memory", "remove", "--from", de});
    EXPECT_EQ(run.out, "Removed what came from \"" + de + "\": 2 units left with no other origin.\n");
    EXPECT_EQ(RunOn({"memory", "stats"}).out, "Memory: " + memory + "\nUnits: 0 from 0 files\n");
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // "MEMORY", "EN", "TMX" stand for the test's files
    std::string tmx;                // written to TMX first
    int exitCode;
    std::string message;
};

class MemoryRefusal : public Memory, public testing::WithParamInterface<RefusalCase> {};

TEST_P(MemoryRefusal, SaysWhyAndChangesNothing)
{
    const std::string en = Texts("en.str", {"Open"});
    const std::string tmx = (dir / "in.tmx").string();
    test::WriteBytes(tmx, GetParam().tmx);
    test::WriteBytes(dir / "damaged.sqlite", "SQLite format 3" + std::string(5000, '\x01'));
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "EN" ? en : arg == "TMX" ? tmx : arg == "DAMAGED" ? (dir / "damaged.sqlite").string() : arg);
    const test::ProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadBytes(dir / "damaged.sqlite").size(), 5015u);
}

const std::string TMX_HEAD = "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryRefusal,
    testing::Values(
        RefusalCase{"DamagedMemory", {"memory", "stats", "--memory", "DAMAGED"}, "", 2, "is damaged"},
        RefusalCase{"NoTargetLanguageForWindows1252",
                    {"memory", "add", "EN", "EN"},
                    "",
                    2,
                    "give --target-language"},
        RefusalCase{"UnitWithMarkup",
                    {"memory", "import", "TMX", "--memory", "DAMAGED"},
                    TMX_HEAD + "<tu><tuv xml:lang=\"en\"><seg>a<ph>1</ph></seg></tuv><tuv xml:lang=\"de\"><seg>b</seg>"
                               "</tuv></tu></body></tmx>",
                    1,
                    "in.tmx\":3: the segment holds the inline element <ph>"},
        RefusalCase{"EntityInTmx",
                    {"memory", "import", "TMX"},
                    "<?xml version=\"1.0\"?><!DOCTYPE tmx [<!ENTITY e \"x\">]><tmx><body>&e;</body></tmx>",
                    2,
                    "is not one of XML's own"},
        RefusalCase{"ScoreOutOfRange",
                    {"pretranslate", "EN", "--source", "EN", "--min-score", "0", "--target-language", "de"},
                    "",
                    2,
                    "--min-score takes a score from 1 to 100"}),
    [](const auto& row) { return std::string(row.param.name); });

// A memory add killed at a random moment leaves a database that holds
// together, with the whole file's units or none of them.
TEST_F(Memory, AKilledAddLeavesAWholeDatabase)
{
    std::vector<std::string> english, german;
    for (int i = 0; i < 30000; ++i) {
        english.push_back("Source text number " + std::to_string(i));
        german.push_back("Zieltext Nummer " + std::to_string(i));
    }
    const std::string en = Texts("en.str", english);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> delayMs(20, 600);
    std::size_t before = 0;
    for (int round = 0; round < 4; ++round) {
        german[0] = "Runde " + std::to_string(round);
        for (std::string& text : german)
            text += "+";
        const std::string de = Texts("de" + std::to_string(round) + ".str", german);
        std::vector<std::string> args{KAVRINSTR_PATH, "memory", "add", en, de, "--target-language", "de",
                                      "--memory", memory};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, KAVRINSTR_PATH, nullptr, nullptr, argv.data(), environ), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        sqlite3* db = nullptr;
        // Killed before it made the file or its tables, it holds no unit.
        ASSERT_EQ(sqlite3_open_v2(memory.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        std::string verdict;
        std::size_t units = 0;
        sqlite3_exec(db, "PRAGMA integrity_check", [](void* out, int, char** v, char**) {
            *static_cast<std::string*>(out) += v[0]; return 0; }, &verdict, nullptr);
        sqlite3_exec(db, "SELECT count(*) FROM units", [](void* out, int, char** v, char**) {
            *static_cast<std::size_t*>(out) = std::stoul(v[0]); return 0; }, &units, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(verdict, "ok") << round;
        EXPECT_TRUE(units == before || units == before + 30000) << round << ": " << before << " -> " << units;
        before = units;
    }
}

} // namespace
} // namespace kavrin
