// kavrinstr stats and lint, run as a translator runs them, and held against
// translate-toolkit's pofilter and pocount on the same texts exported to PO.

#include "Kavrinstr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kavrin {
namespace {

using test::ProgramRun;
using test::ReadBytes;

class Translation : public Kavrinstr {
protected:
    static bool HasTool(const std::string& tool)
    {
        // The name goes in as the shell's $1 and is not pasted into the command. command -v exits
        // with 0 only for a name the shell can resolve.
        return RunShell("command -v \"$1\" >/dev/null", {tool}).exitCode == 0;
    }
};

// A small translation of a small original: two translated (one with a lost
// placeholder), one untranslated, one the mod added, one the original has
// that is missing here.
TEST_F(Translation, StatsCountTheStringsAndTheOriginalsWords)
{
    // The words the totals below count: Sword has 1, the second string 4 with %d taken as a word,
    // Open the door 3. Shield's 1 goes into neither total, because that string is missing from the
    // translation.
    const std::string original = Write("en.str", {Rec(16, 1, "Sword"), Rec(16, 2, "You found %d golds."),
                                                  Rec(16, 3, "Open the door"), Rec(16, 4, "Shield")});
    // Strings are paired by key. @16:3 holds the same text as its original and so counts as
    // untranslated. The last record has a key the original lacks, and the %d lost in @16:2 gives
    // the one string with warnings.
    const std::string file = Write("de.str", {Rec(16, 1, "Schwert"), Rec(16, 2, "Du hast Gold gefunden."),
                                              Rec(16, 3, "Open the door"), Rec(0xE901, 36, "Neu")});
    const ProgramRun text = Run({"stats", file, "--source", original});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The 3 in the second line is 2 translated and 1 untranslated, without the missing Shield, and
    // 2 of 3 is 66.67 percent cut down to 66, not rounded. The words are 1 + 4 = 5 translated and
    // 3 untranslated.
    EXPECT_EQ(text.out, "4 strings: 2 translated, 1 untranslated, 1 only here\n"
                        "translated 2 of 3 strings of the original (66%)\n"
                        "missing here: 1 strings of the original\n"
                        "with warnings: 1 strings\n"
                        "words of the original: 5 translated, 3 untranslated\n");
    const ProgramRun json = Run({"stats", file, "--source", original, "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, "{\n  \"strings\": 4,\n  \"translated\": 2,\n  \"untranslated\": 1,\n  \"only_here\": 1,\n"
                        "  \"missing_here\": 1,\n  \"with_warnings\": 1,\n  \"words_translated\": 5,\n"
                        "  \"words_untranslated\": 3\n}\n");

    ExpectError(Run({"stats", file, "--source", (dir / "gone.str").string()}), 2, "gone.str");
    ExpectError(Run({"stats", (dir / "gone.str").string(), "--source", original}), 2, "gone.str");
    EXPECT_EQ(Run({"stats", file}).exitCode, 2);
}

// One original text translated two ways flags both strings; an untranslated
// one and the same translation twice flag nothing.
TEST_F(Translation, LintFindsOneOriginalTranslatedTwoWays)
{
    const std::string original = Write("en.str", {Rec(16, 1, "Open"), Rec(16, 2, "Open"), Rec(16, 3, "Open"),
                                                  Rec(16, 4, "Close"), Rec(16, 5, "Close"), Rec(16, 6, "Line\r\n")});
    // The literals are cut after a hex escape because the escape takes in every hex digit that
    // follows: uncut, the f's of ffnen and the e of en would become part of the number.
    const std::string file =
        Write("de.str", {Rec(16, 1, "\xD6" "ffnen"), Rec(16, 2, "Open"), Rec(16, 3, "Aufmachen"),
                         Rec(16, 4, "Schlie\xDF" "en"), Rec(16, 5, "Schlie\xDF" "en"), Rec(16, 6, "Zeile\r\n")});
    const ProgramRun run = Run({"lint", file, "--source", original, "--check", "consistency"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Each of the two strings names the other. The first column is the place in the file counted
    // from 0, so @16:3 has 2. The file's byte D6 comes out as UTF-8, C3 96.
    EXPECT_EQ(run.out, "0\t@16:1\tconsistency\tthe same original is translated otherwise at @16:3: \"Aufmachen\"\n"
                       "2\t@16:3\tconsistency\tthe same original is translated otherwise at @16:1: \"\xC3\x96" "ffnen\"\n");
    ExpectError(Run({"lint", file, "--check", "consistency"}), 2, "give --source ORIGINAL");
}

// The exit code says what happened: 0 for no findings, 1 for findings, 2 for a command that could
// not be carried out. A finding in the text output is position, key, check and message split by
// tabs, which LintFlags below relies on.
TEST_F(Translation, LintSaysEachFindingOnALineAndExitsByWhatItFound)
{
    const std::string original = Write("en.str", {Rec(16, 1, "You found %d golds."), Rec(16, 2, "Take the sword")});
    // The third record repeats the key 16:1 and is therefore named @16:1#2. The original has no
    // second 16:1, so only checks that need no original report on it. In @16:2 the one spot
    // between the two das raises two findings.
    const std::string file =
        Write("de.str", {Rec(16, 1, "Du hast Gold gefunden"), Rec(16, 2, "Nimm das  das Schwert"),
                         Rec(16, 1, "the the")});
    const ProgramRun run = Run({"lint", file, "--source", original});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
              "0\t@16:1\tplaceholders\tthe placeholders differ from the original's: missing \"%d\"\n"
              "0\t@16:1\tend-punctuation\tthe original ends in \".\", the translation does not end in . ! ? : or "
              "\u2026\n"
              "1\t@16:2\tdouble-space\t1 double space where the original has none\n"
              "1\t@16:2\trepeated-word\tthe word \"das\" stands twice in a row\n"
              "2\t@16:1#2\trepeated-word\tthe word \"the\" stands twice in a row\n");
    const ProgramRun chosen = Run({"lint", file, "--source", original, "--check", "placeholders,double-space", "--json"});
    EXPECT_EQ(chosen.exitCode, 1) << chosen.err;
    EXPECT_EQ(chosen.out, "[\n"
                          "  {\"position\": 0, \"key\": \"@16:1\", \"check\": \"placeholders\", \"message\": \"the "
                          "placeholders differ from the original's: missing \\\"%d\\\"\"},\n"
                          "  {\"position\": 1, \"key\": \"@16:2\", \"check\": \"double-space\", \"message\": \"1 "
                          "double space where the original has none\"}\n"
                          "]\n");
    // Without an original only the two checks that need none run.
    const ProgramRun alone = Run({"lint", file});
    EXPECT_EQ(alone.exitCode, 1);
    // double-space words its message otherwise here, having no original to compare with. Nimm das
    // is 8 characters long, so the pair of spaces starts at character 9, counted from 1.
    EXPECT_EQ(alone.out, "1\t@16:2\tdouble-space\ttwo spaces in a row at character 9\n"
                         "1\t@16:2\trepeated-word\tthe word \"das\" stands twice in a row\n"
                         "2\t@16:1#2\trepeated-word\tthe word \"the\" stands twice in a row\n");
    const ProgramRun clean = Run({"lint", original, "--json"});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out, "[]\n");

    ExpectError(Run({"lint", file, "--check", "grammar"}), 2, "there is no check \"grammar\"");
    // A check that needs an original is left out silently when no checks are named, but asking for
    // it by name without --source is an error.
    ExpectError(Run({"lint", file, "--check", "numbers"}), 2, "give --source ORIGINAL");
    ExpectError(Run({"lint", (dir / "gone.str").string()}), 2, "gone.str");
}

// Spelling, in each file's language: exactly the words planted misspelt are
// flagged, never a placeholder, tag, path or number, and each with up to
// three of the dictionary's suggestions. Where the code page names no one
// language, --target-language says which.
TEST_F(Translation, LintSpellingFlagsExactlyTheWordsMisspelt)
{
    struct Language {
        const char* tag;
        int codePage;
        std::vector<const char*> texts; // UTF-8
        std::vector<std::string> misspelt;
    };
    // Besides the planted words the texts hold things that must pass though they are no words: %s
    // and %d, the b and i tags, a path with backslashes, the number 12 and x64.
    const Language languages[] = {
        {"en", 1252,
         {"The captain waits at the north gate.", "Press %s to continue, <b>brave</b> hero!",
          "Play Data\\Sounds\\door.wav at level 12 on x64.", "The swrod is sharp.", "Yuo have %d gold coins."},
         {"swrod", "Yuo"}},
        {"de", 1252,
         {"Der Hauptmann wartet am Tor.", "Du hast nicht genug Gold, %s.", "Das Schwret ist scharf.",
          "Kommen Sie sp\xC3\xA4ter wieder, <i>Freund</i>.", "Sie haben sie nihct gesehen."},
         {"Schwret", "nihct"}},
        {"ru", 1251,
         {"\xD0\xA3 \xD0\xB2\xD0\xB0\xD1\x81 \xD0\xBD\xD0\xB5\xD1\x82 \xD0\xB7\xD0\xBE\xD0\xBB\xD0\xBE\xD1\x82\xD0\xB0.",
          "\xD0\x9C\xD0\xB5\xD1\x87 %d \xD0\xBE\xD1\x81\xD1\x82\xD1\x80\xD1\x8B\xD0\xB9.",
          "\xD0\x9C\xD0\xB5\xD1\x87\xD1\x87 \xD0\xBE\xD1\x81\xD1\x82\xD1\x80\xD1\x8B\xD0\xB9."},
         {"\xD0\x9C\xD0\xB5\xD1\x87\xD1\x87"}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.tag);
        const CodePage page = *CodePage::FromNumber(language.codePage);
        std::vector<StringRecord> records;
        for (std::size_t i = 0; i < language.texts.size(); ++i)
            records.push_back(Rec(16, static_cast<std::uint16_t>(i), page.EncodeUtf8(language.texts[i]).bytes));
        const std::string file = Write(std::string(language.tag) + ".str", records);
        std::vector<std::string> args{"lint", file, "--check", "spelling", "--code-page", std::to_string(language.codePage)};
        // Windows-1252 serves several languages, so the run must first fail without
        // --target-language and then work with it. 1251 is run without the option, which shows
        // that the language is taken from the code page.
        if (language.codePage == 1252) {
            ExpectError(Run(args), 2, "give --target-language");
            args.insert(args.end(), {"--target-language", language.tag});
        }
        const ProgramRun run = Run(args);
        // A missing dictionary ends the whole test here, including the languages not yet run and
        // the check of xx below.
        if (run.err.find("no spelling dictionary") != std::string::npos)
            GTEST_SKIP() << run.err; // scripts/setup installs them
        ASSERT_EQ(run.exitCode, 1) << run.err;
        std::vector<std::string> flagged;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t message = line.find("\tspelling\t");
            ASSERT_NE(message, std::string::npos) << line;
            const std::size_t open = line.find('"', message), close = line.find('"', open + 1);
            flagged.push_back(line.substr(open + 1, close - open - 1));
            // The number of suggestions is the commas after the flagged word plus one: 2 commas
            // are 3 suggestions and pass, 3 commas are 4 and fail. With no suggestion this still
            // gives 1, so the arrow and a quote after it are looked for as well.
            const std::size_t suggestions = std::count(line.begin() + close, line.end(), ',') + 1;
            EXPECT_LE(suggestions, 3u) << line;
            EXPECT_NE(line.find("\" \xE2\x86\x92 \"", close), std::string::npos) << line;
        }
        EXPECT_EQ(flagged, language.misspelt);
    }
    const std::string file = Write("de.str", {Rec(16, 1, "Schwret")});
    ExpectError(Run({"lint", file, "--check", "spelling", "--target-language", "xx"}), 2,
                "no spelling dictionary for xx: install hunspell-xx.");
}

// The glossary check: a term of the original whose agreed translation is
// not in the string; TBX names its languages, CSV takes the file's.
TEST_F(Translation, LintGlossaryNamesTheTermsNotTranslatedAsAgreed)
{
    // Terms are found without regard to case: captain Orsa matches the entry Captain Orsa, and
    // STURMTOR counts as Sturmtor. @16:1 has the captain right but Nordtor for the gate, so one
    // term is reported. @16:3 equals its original and is passed over.
    const std::string original = Write("en.str", {Rec(16, 1, "Go to the Stormgate, captain Orsa."),
                                                  Rec(16, 2, "The stormgate is closed."), Rec(16, 3, "Open the Stormgate")});
    const std::string file = Write("de.str", {Rec(16, 1, "Geh zum Nordtor, Hauptfrau Orsa."),
                                              Rec(16, 2, "Das STURMTOR ist zu."), Rec(16, 3, "Open the Stormgate")});
    test::WriteBytes(dir / "terms.csv", "term,translation,note\nStormgate,Sturmtor,\nCaptain Orsa,Hauptfrau Orsa,\n");
    test::WriteBytes(dir / "terms.tbx",
                     "<martif type=\"TBX-Basic\" xml:lang=\"en\"><text><body><termEntry>"
                     "<langSet xml:lang=\"en\"><tig><term>Stormgate</term></tig></langSet>"
                     "<langSet xml:lang=\"de\"><tig><term>Sturmtor</term></tig></langSet></termEntry></body></text></martif>");
    const std::string expected = "0\t@16:1\tglossary\t'Stormgate' should be 'Sturmtor' (glossary)\n";
    // Giving --glossary is enough to switch the check on; the third run names it in --check as
    // well. The first two run the other checks too, so the strings above must raise no other
    // finding.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--glossary", (dir / "terms.tbx").string()},
          std::vector<std::string>{"--glossary", (dir / "terms.csv").string(), "--target-language", "de"},
          std::vector<std::string>{"--glossary", (dir / "terms.csv").string(), "--target-language", "de", "--check",
                                   "glossary,numbers"}}) {
        std::vector<std::string> args{"lint", file, "--source", original};
        args.insert(args.end(), options.begin(), options.end());
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.out, expected);
    }
    ExpectError(Run({"lint", file, "--source", original, "--glossary", (dir / "terms.csv").string()}), 2,
                "give --target-language");
    ExpectError(Run({"lint", file, "--glossary", (dir / "terms.tbx").string()}), 2, "give --source ORIGINAL");
    ExpectError(Run({"lint", file, "--source", original, "--check", "glossary"}), 2, "give --glossary");
    test::WriteBytes(dir / "bad.tbx", "<martif><text><body>&nbsp;</body></text></martif>");
    ExpectError(Run({"lint", file, "--source", original, "--glossary", (dir / "bad.tbx").string()}), 2,
                "bad.tbx\":1: the reference &nbsp; is not one of XML's own");
}

// One text of the table held against pofilter: its original and its
// translation, as code-page bytes (Windows-1252).
struct Row {
    // Used to look the row up in keys and from DISAGREEMENTS, so it must be unique: a second row
    // of the same name would take over the first one's entry.
    const char* name;
    const char* original;
    const char* translation;
};

// The place of a row becomes the id of its string, the first being @16:0. A row that DISAGREEMENTS
// does not list must get the same verdict from both tools in all the pairings.
const Row ROWS[] = {
    {"lost-directive", "You found %d golds.", "Du hast Gold gefunden."},
    {"directives-swapped", "%d of %s", "%s von %d"},
    {"percent-dropped", "100%% done", "100 fertig"},
    {"positional-reordered", "%1$s hits %2$s", "%2$s wird von %1$s getroffen"},
    {"precision-kept", "Size: %5.2f", "Gr\xF6\xDF" "e: %5.2f"},
    {"qt-markers-swapped", "%1 of %2", "%2 von %1"},
    {"brace-marker-changed", "{0} gold", "{1} Gold"},
    {"line-break-lost", "Line one\r\nLine two", "Zeile eins Zeile zwei"},
    {"line-break-moved-off-the-end", "Ends with a break\r\n", "Endet mit\r\nUmbruch"},
    {"line-breaks-kept", "One\r\nTwo\r\nThree", "Eins\r\nZwei\r\nDrei"},
    {"trailing-space-lost", "Name: ", "Name:"},
    {"no-break-space-for-space", "Name: ", "Nom :\xA0"},
    {"indent-lost", "  Indented", "Einger\xFC" "ckt"},
    {"tab-indent-lost", "\tIndented with a tab", "Mit Tab einger\xFC" "ckt"},
    {"tab-kept", "Tab\tseparated", "Tab\tgetrennt"},
    {"double-space-added", "Two words here", "Zwei  W\xF6rter hier"},
    {"three-spaces-kept", "Three   spaces", "Drei   Leerzeichen"},
    {"repeated-word", "Take the sword", "Nimm das das Schwert"},
    {"repeated-across-full-stops", "Run. Run!", "Lauf. Lauf."},
    {"repeated-before-a-comma", "It is over", "Es ist ist, vorbei"},
    {"repeated-around-a-tag", "<b>The</b> end", "<b>Das</b> das Ende"},
    {"bracket-lost", "Gold (5)", "Gold 5"},
    {"bracket-half-lost", "Press (A)", "Dr\xFC" "cke A)"},
    {"square-brackets-kept", "[Yes]", "[Ja]"},
    {"tags-kept", "<b>Bold</b> text", "<b>Fett</b> Text"},
    {"number-lost", "Found 25 gold", "Gold gefunden"},
    {"number-repeated", "Wait 5 seconds", "5 Sekunden warten, 5"},
    {"decimal-comma", "Version 1.5", "Version 1,5"},
    {"superscript-written-out", "Area in m\xB2", "Fl\xE4" "che in m2"},
    {"degrees-written-out", "Rotate 90\xB0 left", "Um 90 Grad drehen"},
    {"numbers-reordered", "5 of 10", "10 von 5"},
    {"number-added", "No gold", "5 Gold"},
    {"resource-translated", "Textures\\UI\\button_%s.tga", "Texturen\\UI\\knopf_%s.tga"},
    {"far-too-long", "Sword", "Ein Schwert, das sehr lang beschrieben ist"},
    {"ellipsis-lost", "Loading\x85", "Lade"},
    {"plain", "Hello world", "Hallo Welt"},
    {"untranslated", "Same  text here", "Same  text here"},
};

// pofilter's checks, each with ours that flags the same.
struct Pairing {
    const char* pofilter;
    const char* ours;
    const char* messagePart; // the part of our message it is about; "" for all of it
};

// edge-spaces covers both ends of a string where pofilter has two checks, so the part of the
// message decides which of them a finding answers. An empty part is found in any message. Checks
// of ours with no entry here, such as end-punctuation, are not compared.
const Pairing PAIRINGS[] = {
    {"printf", "placeholders", ""},        {"newlines", "line-breaks", ""},
    {"startwhitespace", "edge-spaces", "starts with"}, {"endwhitespace", "edge-spaces", "ends in"},
    {"doublespacing", "double-space", ""}, {"doublewords", "repeated-word", ""},
    {"brackets", "brackets", ""},          {"numbers", "numbers", ""},
};

// Where we and pofilter disagree, and why. There are none for newlines,
// startwhitespace, endwhitespace, brackets and numbers.
struct Disagreement {
    const char* row;
    const char* pofilter;
    // Our own verdict needs no field: the two are required to differ, so it is the opposite of
    // this one.
    bool pofilterFlags;
    const char* why;
};

// For pofilter Lauf. Lauf. turns into a doubled Lauf, while for us the full stop keeps the two
// apart. The comma works the other way: pofilter compares ist with ist and its comma, which
// differ, and we flag the pair.
const Disagreement DISAGREEMENTS[] = {
    {"directives-swapped", "printf", true, "pofilter pairs the directives by their places, ours compare them as a multiset"},
    {"percent-dropped", "printf", false, "pofilter's printf does not flag a dropped %%, ours does"},
    {"qt-markers-swapped", "printf", true, "pofilter takes %1 for a directive of conversion 1 that keeps its place"},
    {"brace-marker-changed", "printf", false, "pofilter's printf knows no {0} markers"},
    {"repeated-across-full-stops", "doublewords", true, "pofilter drops full stops before it compares the words"},
    {"repeated-before-a-comma", "doublewords", false, "pofilter keeps the comma as a part of the word"},
    {"repeated-around-a-tag", "doublewords", true, "pofilter leaves XML tags out before it compares the words"},
};

// The keys pofilter flagged with each of its checks: "# (pofilter) NAME:"
// lines above each unit, then its msgctxt.
std::map<std::string, std::set<std::string>> PofilterFlags(const std::string& po)
{
    std::map<std::string, std::set<std::string>> flagged;
    std::istringstream lines(po);
    // Checks named since the last msgctxt. The comments stand above their unit, so the names have
    // to be held until the line with the key comes.
    std::vector<std::string> pending;
    for (std::string line; std::getline(lines, line);) {
        const std::string mark = "# (pofilter) ";
        if (line.rfind(mark, 0) == 0) {
            // The mark is 13 characters long. If printf: follows it, the colon is at 19, and 19 -
            // 13 = 6 characters are the name.
            pending.push_back(line.substr(mark.size(), line.find(':') - mark.size()));
        } else if (line.rfind("msgctxt \"", 0) == 0) {
            // The keyword, a space and the opening quote take 9 characters, the closing quote one
            // more: the line for @16:4 is 15 long, so 15 - 10 = 5 characters are the key. This
            // counts on the context standing on the keyword's own line.
            const std::string key = line.substr(9, line.size() - 10);
            for (const std::string& check : pending)
                flagged[check].insert(key);
            pending.clear();
        }
    }
    return flagged;
}

// Our findings: the keys each check flagged, with the messages.
std::map<std::string, std::map<std::string, std::string>> LintFlags(const std::string& out)
{
    // Keyed by check and then by string, so that it can be asked in the same way as the result of
    // PofilterFlags. A second finding of one check on one string replaces the first one's message.
    std::map<std::string, std::map<std::string, std::string>> flagged;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 4)
            flagged[fields[2]][fields[1]] = fields[3];
    }
    return flagged;
}

// Writes ROWS as a table of originals and one of translations and exports the pair to PO, anew for
// each test. The toolkit reads the PO and kavrinstr the tables, so both judge the same texts.
class AgainstTranslateToolkit : public Translation {
protected:
    void SetUp() override
    {
        std::vector<StringRecord> originals;
        std::vector<StringRecord> translations;
        for (std::uint16_t i = 0; i < std::size(ROWS); ++i) {
            originals.push_back(Rec(16, i, ROWS[i].original));
            translations.push_back(Rec(16, i, ROWS[i].translation));
            keys[ROWS[i].name] = "@16:" + std::to_string(i);
        }
        original = Write("en.str", originals);
        file = Write("de.str", translations);
        po = (dir / "de.po").string();
        const ProgramRun exported = Run({"export", file, "--source", original, "-o", po});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the PO.
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
    }

    std::map<std::string, std::string> keys; // by row
    std::string original, file, po;
};

// Brings the findings of both tools into the same form and takes each row with each pairing. The
// verdicts must differ for exactly the pairs in DISAGREEMENTS, so a difference that has gone away
// fails the test just like a new one.
TEST_F(AgainstTranslateToolkit, ChecksDisagreeWithPofilterOnlyWhereSaidAndWhy)
{
    if (!HasTool("pofilter"))
        GTEST_SKIP() << "pofilter (translate-toolkit) is not installed";
    std::string tests;
    for (const Pairing& pairing : PAIRINGS)
        tests += std::string(" -t ") + pairing.pofilter;
    const std::string report = (dir / "report.po").string();
    const ProgramRun filtered = RunShell("pofilter --progress=none" + tests + " -i \"$1\" -o \"$2\"", {po, report});
    ASSERT_EQ(filtered.exitCode, 0) << filtered.err;
    const auto theirs = PofilterFlags(ReadBytes(report));
    const ProgramRun linted = Run({"lint", file, "--source", original});
    ASSERT_EQ(linted.exitCode, 1) << linted.err;
    const auto ours = LintFlags(linted.out);

    // Every check of pofilter's has something to flag in the table.
    for (const Pairing& pairing : PAIRINGS)
        EXPECT_TRUE(theirs.contains(pairing.pofilter)) << pairing.pofilter;
    std::set<std::pair<std::string, std::string>> said;
    for (const Disagreement& d : DISAGREEMENTS) {
        said.insert({d.row, d.pofilter});
        for (const char* quiet : {"newlines", "startwhitespace", "endwhitespace", "brackets", "numbers"})
            EXPECT_NE(std::string(d.pofilter), quiet) << d.row;
    }
    for (const Row& row : ROWS) {
        const std::string& key = keys[row.name];
        for (const Pairing& pairing : PAIRINGS) {
            const bool pofilterFlags = theirs.contains(pairing.pofilter) && theirs.at(pairing.pofilter).contains(key);
            bool weFlag = false;
            // Having flagged the string is not enough: for startwhitespace an edge-spaces finding
            // counts only if its message says starts with.
            if (ours.contains(pairing.ours) && ours.at(pairing.ours).contains(key))
                weFlag = ours.at(pairing.ours).at(key).find(pairing.messagePart) != std::string::npos;
            const bool expectedToDiffer = said.contains({row.name, pairing.pofilter});
            EXPECT_EQ(pofilterFlags != weFlag, expectedToDiffer)
                << row.name << ", " << pairing.pofilter << ": pofilter " << (pofilterFlags ? "flags" : "passes")
                << " it, we " << (weFlag ? "flag" : "pass") << " it";
        }
    }
    // The loop above shows only that the verdicts differ, not which tool flags. Here that is
    // settled: for percent-dropped pofilter must pass the row, and as the two differ, the finding
    // is ours.
    for (const Disagreement& d : DISAGREEMENTS) {
        const bool pofilterFlags = theirs.contains(d.pofilter) && theirs.at(d.pofilter).contains(keys[d.row]);
        EXPECT_EQ(pofilterFlags, d.pofilterFlags) << d.row << ": " << d.why;
    }
}

// The counts translators quote, in strings and in the original's words, are
// pocount's on the exported PO.
TEST_F(AgainstTranslateToolkit, StatsCountAsPocountCounts)
{
    if (!HasTool("pocount"))
        GTEST_SKIP() << "pocount (translate-toolkit) is not installed";
    const ProgramRun counted = RunShell("pocount --csv \"$1\"", {po});
    ASSERT_EQ(counted.exitCode, 0) << counted.err;
    // Filename, Translated Messages, Translated Source Words, Translated
    // Target Words, Fuzzy Messages, Fuzzy Source Words, Untranslated
    // Messages, Untranslated Source Words, ...
    std::istringstream lines(counted.out);
    std::string header, values;
    std::getline(lines, header);
    std::getline(lines, values);
    std::vector<std::string> fields;
    std::istringstream parts(values);
    // Spaces before a value are cut off, because the values are compared as text below and a
    // padded 12 would not equal 12.
    for (std::string field; std::getline(parts, field, ',');)
        fields.push_back(field.substr(field.find_first_not_of(' ')));
    ASSERT_GE(fields.size(), 8u) << counted.out;

    const ProgramRun stats = Run({"stats", file, "--source", original, "--json"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    // Cuts a number out of the JSON. at is the quote before the name, and the 4 covers both
    // quotes, the colon and the space: for translated, 10 letters, the number starts 14 characters
    // on. The quotes keep translated from matching inside untranslated. A number ends at its comma
    // or, for the last one, at the line break.
    auto value = [&](const std::string& name) {
        const std::size_t at = stats.out.find("\"" + name + "\": ");
        return stats.out.substr(at + name.size() + 4, stats.out.find_first_of(",\n", at) - at - name.size() - 4);
    };
    // Field 0 is the file name, so strings and source words are 1 and 2 for the translated and 6
    // and 7 for the untranslated; the fuzzy counts between them are not compared.
    EXPECT_EQ(value("translated"), fields[1]);
    EXPECT_EQ(value("words_translated"), fields[2]);
    EXPECT_EQ(value("untranslated"), fields[6]);
    EXPECT_EQ(value("words_untranslated"), fields[7]);
}

} // namespace
} // namespace kavrin
