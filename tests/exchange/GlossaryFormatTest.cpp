// Glossaries as TBX and CSV: ours read back the same, translate-toolkit's
// csv2tbx and a TBX-Basic file as that format's examples write it read, the
// CSV rules of the translation files, the hostile-file rules.
#include "GlossaryFormat.h"

#include "RunProgram.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kavrin;
using namespace kavrin::exchange;

namespace {

const Glossary GAME{"en", "de",
                    {{"Stormgate", "Sturmtor", "the northern gate, <not> a \"storm\" & a gate"},
                     {"Captain Orsa", "Hauptfrau Orsa", ""},
                     {"\u00C9lite guard", "Elitewache \u00DC", "plural: Elitewachen"}}};

std::string Terms(const std::vector<GlossaryTerm>& terms)
{
    std::string out;
    for (const GlossaryTerm& term : terms)
        out += "[" + term.source + "|" + term.target + "|" + term.note + "]";
    return out;
}

} // namespace

TEST(GlossaryFormat, TbxWrittenByUsIsReadBackTheSame)
{
    const GlossaryRead read = ReadTbx(WriteTbx(GAME), "ours.tbx", "", "");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.glossary, GAME);
    EXPECT_EQ(ReadTbx(WriteTbx(GAME), "ours.tbx", "en-US", "de-DE").glossary.terms, GAME.terms);
}

// A TBX-Basic file as the format's published examples lay it out: a header,
// a definition and a part of speech per entry, each language's term in a
// <tig> with its own notes; and TBX 3's element names.
TEST(GlossaryFormat, TbxBasicAsItsExamplesWriteItIsRead)
{
    const std::string basic =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<!DOCTYPE martif SYSTEM \"TBXBasiccoreStructV02.dtd\">\n"
        "<martif type=\"TBX-Basic\" xml:lang=\"en-US\">\n"
        " <martifHeader><fileDesc><titleStmt><title>Game terms</title></titleStmt>\n"
        "  <sourceDesc><p>written by hand</p></sourceDesc></fileDesc>\n"
        "  <encodingDesc><p type=\"XCSURI\">TBXBasicXCSV02.xcs</p></encodingDesc></martifHeader>\n"
        " <text><body>\n"
        "  <termEntry id=\"c1\">\n"
        "   <descrip type=\"subjectField\">games</descrip>\n"
        "   <langSet xml:lang=\"en-US\"><tig><term>Stormgate</term>\n"
        "    <termNote type=\"partOfSpeech\">noun</termNote></tig></langSet>\n"
        "   <langSet xml:lang=\"fr\"><tig><term>Porte-temp\xC3\xAAte</term></tig></langSet>\n"
        "   <langSet xml:lang=\"de\"><tig><term>Sturmtor</term>\n"
        "    <termNote type=\"partOfSpeech\">noun</termNote></tig></langSet>\n"
        "  </termEntry>\n"
        "  <termEntry id=\"c2\"><langSet xml:lang=\"en\"><tig><term>only English</term></tig></langSet></termEntry>\n"
        " </body></text>\n"
        "</martif>\n";
    const GlossaryRead read = ReadTbx(basic, "basic.tbx", "en", "de");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.glossary.terms, (std::vector<GlossaryTerm>{{"Stormgate", "Sturmtor", "games"}}));

    const std::string tbx3 = "<tbx type=\"TBX-Basic\" style=\"dca\" xml:lang=\"en\"><text><body>"
                             "<conceptEntry id=\"1\"><langSec xml:lang=\"en\"><termSec><term>gate</term></termSec></langSec>"
                             "<langSec xml:lang=\"de\"><termSec><term>Tor</term></termSec></langSec></conceptEntry>"
                             "</body></text></tbx>";
    EXPECT_EQ(ReadTbx(tbx3, "v3.tbx", "", "").glossary, (Glossary{"en", "de", {{"gate", "Tor", ""}}}));
}

TEST(GlossaryFormat, TranslateToolkitsCsv2tbxIsRead)
{
    const test::TempDir dir;
    test::WriteBytes(dir / "terms.csv", "\"source\",\"target\"\n\"Stormgate\",\"Sturmtor\"\n\"Captain Orsa\",\"Hauptfrau Orsa\"\n");
    const test::ProgramRun tool =
        test::RunProgram("/bin/sh", {"-c", "cd \"$1\" && csv2tbx -i terms.csv -o terms.tbx", "sh", dir.path().string()});
    if (tool.exitCode == 127)
        GTEST_SKIP() << "csv2tbx is not installed";
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const GlossaryRead read = ReadGlossaryFile(dir / "terms.tbx", "", "");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.glossary.terms,
              (std::vector<GlossaryTerm>{{"Stormgate", "Sturmtor", ""}, {"Captain Orsa", "Hauptfrau Orsa", ""}}));
}

// Written by the name's kind: TBX for .tbx, CSV for any other, and each read
// back the same, quotes, separators and line breaks in the fields included.
TEST(GlossaryFormat, FilesWrittenByUsAreReadBackTheSame)
{
    const test::TempDir dir;
    Glossary game = GAME;
    game.terms.push_back({"gate, north", "Nordtor", "two\nlines"});
    for (const char* name : {"terms.TBX", "terms.csv", "terms.txt"}) {
        ASSERT_TRUE(WriteGlossaryFile(dir / name, game)) << name;
        const GlossaryRead read = ReadGlossaryFile(dir / name, "en", "de");
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.glossary, game) << name;
    }
    EXPECT_TRUE(test::ReadBytes(dir / "terms.csv").starts_with("\"term\",\"translation\",\"note\"\r\n"));
    EXPECT_TRUE(test::ReadBytes(dir / "terms.TBX").starts_with("<?xml"));
}

// The CSV rules of the translation files: any of the three separators, a
// byte order mark, UTF-16, the columns in any order, the note optional.
TEST(GlossaryFormat, CsvIsReadAsTheTranslationFilesAre)
{
    const std::pair<std::string, std::vector<GlossaryTerm>> cases[] = {
        {"term,translation,note\r\nStormgate,Sturmtor,\"north, gate\"\r\n", {{"Stormgate", "Sturmtor", "north, gate"}}},
        {"\xEF\xBB\xBFNote;Translation;Term\n;Tor;gate\nx;;no translation\n", {{"gate", "Tor", ""}}},
        {"term\ttranslation\n\xC3\x89lite\tElite\n", {{"\xC3\x89lite", "Elite", ""}}},
        {std::string("\xFF\xFEt\0e\0r\0m\0,\0t\0r\0a\0n\0s\0l\0a\0t\0i\0o\0n\0\n\0a\0,\0b\0", 42), {{"a", "b", ""}}},
    };
    for (const auto& [bytes, terms] : cases) {
        const GlossaryRead read = ReadGlossaryCsv(bytes, "terms.csv", "en", "de");
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.glossary, (Glossary{"en", "de", terms})) << Terms(read.glossary.terms);
    }
}

TEST(GlossaryFormat, HostileFilesAreRefusedWithTheirPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<!DOCTYPE m [<!ENTITY e \"x\">]><martif><text><body><termEntry><langSet xml:lang=\"en\"><tig><term>&e;</term>"
         "</tig></langSet></termEntry></body></text></martif>",
         "the reference &e; is not one of XML's own"},
        {std::string("<martif>\0</martif>", 18), "NUL"},
        {"<glossary/>", "not a TBX file"},
        {"<martif><text>", "basic.tbx"},
    };
    for (const auto& [bytes, message] : cases) {
        const GlossaryRead read = ReadTbx(bytes, "basic.tbx", "en", "de");
        EXPECT_NE(read.error.find(message), std::string::npos) << read.error;
    }
    // Nested as deep as a file likes, without recursion.
    const GlossaryRead deep = ReadTbx("<martif>" + test::Nested(20000, "<x>", "</x>", "") + "</martif>", "deep.tbx", "en", "de");
    EXPECT_TRUE(deep.ok()) << deep.error;
    EXPECT_NE(ReadGlossaryCsv("term,translation\n\"open,x\n", "t.csv", "en", "de").error.find("t.csv:2: the quoting"),
              std::string::npos);
    EXPECT_NE(ReadGlossaryCsv("a,b\nx,y\n", "t.csv", "en", "de").error.find("t.csv:1: the first row"), std::string::npos);
    EXPECT_NE(ReadGlossaryCsv(std::string("term,translation\na\0,b\n", 21), "t.csv", "en", "de").error.find("NUL"),
              std::string::npos);
}
