// TMX both ways, with translate-toolkit as the other side: what po2tmx
// writes is read, and what we write its TMX store reads with the same units.
#include "RunProgram.h"
#include "TestFiles.h"
#include "TmxFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

// Texts a careless writer or reader would change.
const std::vector<std::pair<std::string, std::string>> TEXTS{
    {"Open the door", "Öffne die Tür"},
    {"Line one\nLine <two> & \"more\"", "Zeile eins\nZeile <zwei> & \"mehr\""},
    {"  spaces kept  ", "  Leerzeichen  "},
    {"Größe: %d ␍ ␊", "Größe: %d ␍ ␊ — 日本"},
};

// The keys step by 32, giving @59649:36, :68, :100 and :132. The change time is a minute after the
// creation time so that a reader or writer that swaps the two is noticed.
TmxDocument Document()
{
    TmxDocument document{"en", {}};
    std::int64_t time = 1797595200; // 2026-12-18 12:00 UTC
    for (std::size_t i = 0; i < TEXTS.size(); ++i)
        document.units.push_back({TEXTS[i].first, TEXTS[i].second, "en", "de", "@59649:" + std::to_string(36 + 32 * i),
                                  time, time + 60, 0});
    return document;
}

// Reduces units to plain strings that can be compared and printed. Dates go through TmxDate, so
// they are compared as TMX writes them, and the last member, which Document sets to 0, is not
// compared.
std::vector<std::vector<std::string>> Fields(const std::vector<TmxUnit>& units)
{
    std::vector<std::vector<std::string>> fields;
    for (const TmxUnit& unit : units)
        fields.push_back({unit.source, unit.target, unit.sourceLanguage, unit.targetLanguage, unit.key,
                          TmxDate(unit.created), TmxDate(unit.changed)});
    return fields;
}

test::ProgramRun Shell(const std::string& script, const test::TempDir& dir)
{
    return test::RunProgram("/bin/sh", {"-c", script, "sh", dir.path().string()});
}

TEST(Tmx, WrittenAndReadBackTheSame)
{
    const TmxDocument document = Document();
    const std::string written = WriteTmx(document);
    const TmxRead read = ReadTmx(written, "t.tmx");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(Fields(read.units), Fields(document.units)) << written;
    // A round trip alone would also pass if writer and reader shared a mistake, so the written
    // date and key are checked as text too.
    EXPECT_NE(written.find("creationdate=\"20261218T120000Z\""), std::string::npos) << written;
    EXPECT_NE(written.find("<prop type=\"x-key\">@59649:36</prop>"), std::string::npos);
}

TEST(Tmx, ReadsWhatPo2tmxWrites)
{
    const test::TempDir dir;
    // The entry with the empty msgid is the PO header; its charset tells po2tmx that the texts
    // beyond ASCII are UTF-8.
    std::string po = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    // Only line breaks and quotes are escaped, which is enough for TEXTS. A text with a backslash
    // would need that escaped here as well.
    auto quoted = [](const std::string& text) {
        std::string out;
        for (const char c : text)
            out += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
        return "\"" + out + "\"";
    };
    for (const auto& [source, target] : TEXTS)
        po += "msgid " + quoted(source) + "\nmsgstr " + quoted(target) + "\n\n";
    // An entry without a translation must not turn up as a unit, which the count below checks
    // against TEXTS alone.
    po += "msgid \"Not translated\"\nmsgstr \"\"\n";
    test::WriteBytes(dir / "de.po", po);
    const test::ProgramRun tool = Shell("cd \"$1\" && po2tmx -l pt_BR de.po de.tmx", dir);
    if (tool.exitCode == 127)
        GTEST_SKIP() << "po2tmx is not installed";
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const TmxRead read = ReadTmxFile(dir / "de.tmx");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.units.size(), TEXTS.size());
    for (std::size_t i = 0; i < TEXTS.size(); ++i) {
        EXPECT_EQ(read.units[i].source, TEXTS[i].first);
        EXPECT_EQ(read.units[i].target, TEXTS[i].second);
        EXPECT_EQ(read.units[i].sourceLanguage, "en");
        // The language goes in as pt_BR on the command line and has to come out with the hyphen
        // that TMX language codes use.
        EXPECT_EQ(read.units[i].targetLanguage, "pt-BR");
    }
}

TEST(Tmx, TranslateToolkitReadsOursWithTheSameUnits)
{
    const test::TempDir dir;
    ASSERT_TRUE(WriteTmxFile(dir / "ours.tmx", Document()));
    // The quotes around EOF keep the shell from expanding anything inside the Python program; $1
    // is expanded because it stands on the command line before it. Python reads the program from
    // standard input because of the lone dash.
    const test::ProgramRun tool = Shell("/usr/bin/python3 - \"$1/ours.tmx\" <<'EOF'\n"
                                        "import sys, json\n"
                                        "from translate.storage import tmx\n"
                                        "store = tmx.tmxfile.parsefile(sys.argv[1])\n"
                                        "print(json.dumps([[u.source, u.target] for u in store.units]))\n"
                                        "EOF",
                                        dir);
    // Only a missing Python module skips the test; a store that fails to parse our file ends in
    // the assertion below with Python's own message.
    if (tool.exitCode != 0 && tool.err.find("No module named") != std::string::npos)
        GTEST_SKIP() << "translate-toolkit is not installed";
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    // The same units, as JSON writes them with its escapes.
    auto json = [](const std::string& text) {
        std::string out = "\"";
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\n')
                out += "\\n";
            else if (c == '"')
                out += "\\\"";
            else if (c < 0x80)
                out += static_cast<char>(c);
            else {
                std::size_t at = i;
                std::u32string one;
                char32_t ch = c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
                const std::size_t more = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
                for (std::size_t k = 1; k <= more; ++k)
                    ch = (ch << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
                // Steps over the following bytes; the loop's own ++i then moves past the last of
                // them.
                i += more;
                // Room for the backslash, the u, four digits and the closing NUL. A character
                // above U+FFFF would need a surrogate pair in JSON, so TEXTS has to stay below
                // that.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                out += escaped;
            }
        }
        return out + "\"";
    };
    std::string expected = "[";
    // The opening bracket is one character, so a longer string means a pair is already there and a
    // comma is due.
    for (const auto& [source, target] : TEXTS)
        expected += (expected.size() > 1 ? ", [" : "[") + json(source) + ", " + json(target) + "]";
    EXPECT_EQ(tool.out, expected + "]\n");
}

struct HostileCase {
    const char* name;
    std::string bytes;
    std::string error;   // a part of the error; empty: the file reads
    std::size_t units;   // read
    std::size_t problems;
};

class HostileTmx : public testing::TestWithParam<HostileCase> {};

const std::string HEAD = "<?xml version=\"1.0\"?>\n<tmx version=\"1.4\"><header srclang=\"en\"/><body>\n";
const std::string TAIL = "</body></tmx>\n";
// Source and target go in as they are, so that cases can pass markup and references. Plain text
// with & or < has to be escaped by the case.
std::string Unit(const std::string& source, const std::string& target = "Ziel")
{
    return "<tu><tuv xml:lang=\"en\"><seg>" + source + "</seg></tuv><tuv xml:lang=\"de\"><seg>" + target
           + "</seg></tuv></tu>\n";
}

TEST_P(HostileTmx, IsReadSafelyOrRefusedClearly)
{
    const HostileCase& c = GetParam();
    const TmxRead read = ReadTmx(c.bytes, "t.tmx");
    if (c.error.empty()) {
        ASSERT_TRUE(read.ok()) << read.error;
    } else {
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        // Searching backwards from position 0 can only match at the start, so this says the error
        // begins with the file's name.
        EXPECT_EQ(read.error.rfind("t.tmx:", 0), 0u) << read.error;
    }
    // Checked for refused files too: their cases expect no units and no problems, so nothing read
    // before the error may be handed out.
    EXPECT_EQ(read.units.size(), c.units);
    EXPECT_EQ(read.problems.size(), c.problems);
}

// The entity cases cut HEAD at <tmx because the XML declaration must come first, with the DOCTYPE
// between the two; the entities declared there are refused by name and not expanded. The NUL case
// gives a length, since a C string would end at the NUL. Inline markup in a segment costs only its
// own unit, so the unit "fine" after the deep nesting still reads, while unknown elements around a
// unit do it no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTmx,
    testing::Values(
        HostileCase{"EntityExpansion",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE tmx [\n<!ENTITY lol \"lol\">\n"
                    "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n]>\n"
                        + HEAD.substr(HEAD.find("<tmx")) + Unit("&lol1;") + TAIL,
                    "the reference &lol1; is not one of XML's own", 0, 0},
        HostileCase{"ExternalEntity",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE tmx [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
                        + HEAD.substr(HEAD.find("<tmx")) + Unit("&xxe;") + TAIL,
                    "the reference &xxe; is not one of XML's own", 0, 0},
        HostileCase{"Nul", HEAD + Unit(std::string("a\0b", 3)) + TAIL, "NUL byte", 0, 0},
        HostileCase{"NestedInlineElements", HEAD + Unit(test::Nested(20000, "<hi>", "</hi>", "x")) + Unit("fine") + TAIL,
                    "", 1, 1},
        HostileCase{"NestedElementsAroundUnits", HEAD + test::Nested(20000, "<x>", "</x>", Unit("deep")) + TAIL, "", 1, 0},
        HostileCase{"PlaceholderMarkup", HEAD + Unit("Press <ph x=\"1\">{0}</ph>") + TAIL, "", 0, 1},
        HostileCase{"NoSourceSegment",
                    HEAD + "<tu><tuv xml:lang=\"fr\"><seg>a</seg></tuv><tuv xml:lang=\"de\"><seg>b</seg></tuv></tu>"
                        + TAIL,
                    "", 0, 1},
        HostileCase{"CharacterReferences", HEAD + Unit("&#x41;&#66;&lt;") + TAIL, "", 1, 0},
        HostileCase{"NotTmx", "<?xml version=\"1.0\"?><xliff/>", "not a TMX file", 0, 0},
        HostileCase{"Malformed", HEAD + "<tu><tuv>" + TAIL, "t.tmx:3: ", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin::exchange
