// kavrinstr export and import, run as a user runs them, with the outside
// tools translators use reading and writing the files in between.

#include "KavrinStrEditDoc.h"
#include "Kavrinstr.h"
#include "RunProgram.h"
#include "SampleTable.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kavrin {
namespace {

using test::Nested;
using test::ProgramRun;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The same strings in another language: every other text changed, empty
// texts (which a PO file cannot carry) and placeholders kept.
std::vector<StringRecord> Translated(std::vector<StringRecord> records)
{
    // nLength counts the terminator, so a length of 1 is an empty text and is skipped. The index
    // goes into the new text: record 0, "Size: %d", becomes "Übersetzt 0: Size: %d" with its
    // placeholder kept. The literal is split after \xDC because the "b" that follows would
    // otherwise be read as part of the hex escape.
    for (std::size_t i = 0; i < records.size(); i += 2)
        if (records[i].nLength > 1)
            SetRecordText(records[i], "\xDC" "bersetzt " + std::to_string(i) + ": " + std::string(TextOf(records[i])));
    return records;
}

// A small table of texts without backslashes.
std::vector<StringRecord> PlainTable()
{
    // Other tests rely on the order and the number of these six strings. "Size: %d" must stay
    // first under the key @16:360, the next is @16:361, and group 0xE901 shows up in messages as
    // 59649. Adding or moving a string changes the counts those tests expect.
    return {Rec(16, 360, "Size: %d"), Rec(16, 361, "two\r\nlines"), Rec(0x2400, 36, "\"quoted\", comma"),
            Rec(0x2400, 68, "cr\xE8me \x80"), Rec(0xE901, 36, "  "), Rec(0xE901, 68, "lone\rcr")};
}

// Only xliff has an extension that differs from its name; po and csv serve as both.
std::string Extension(const std::string& format) { return format == "xliff" ? "xlf" : format; }

// The tool's fixture, with what the translation tests add to it.
class Exchange : public Kavrinstr {
protected:
    // The shell's own lookup decides, so a tool counts as present exactly when a later RunShell
    // could start it by name. The name travels as $1 and needs no quoting in the command text.
    static bool HasTool(const std::string& tool) { return RunShell("command -v \"$1\" >/dev/null", {tool}).exitCode == 0; }

    // Copies of the records, whose texts outlive the document (a record
    // points into its table's texts).
    static std::vector<StringRecord> Records(const std::string& path)
    {
        // A failed open is reported but does not stop the function, which then returns whatever
        // the document holds. Callers that index the result should check its size first.
        CKavrinStrEditDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(path));
        std::vector<StringRecord> records;
        for (const StringRecord& record : doc.m_records)
            records.push_back(MakeRecord(record.nArrayId, record.nStringIndex, TextOf(record)));
        return records;
    }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Exports translated against original as a translation file.
    std::string ExportTranslation(const std::string& original, const std::string& translated,
                                  const std::string& name) const
    {
        // The format follows from the extension in name, as no --format is passed. The check is an
        // EXPECT because ASSERT macros need a function that returns void.
        const std::string out = Path(name);
        const ProgramRun run = Run({"export", translated, "--source", original, "-o", out});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return out;
    }

    // Imports into a copy of file, so that file stays as it is; gives the copy.
    std::string ImportToCopy(const std::string& file, const std::string& translation, ProgramRun* run = nullptr) const
    {
        // The output name is fixed, so a second call in the same test overwrites the first result.
        // Callers read the copy before they import again.
        const std::string out = Path("imported.str");
        const ProgramRun done = Run({"import", file, translation, "-o", out});
        EXPECT_EQ(done.exitCode, 0) << done.err;
        // Warnings go to stderr too, so this helper suits only translations that import without a
        // single remark, for example with their placeholders kept.
        EXPECT_EQ(done.err, "");
        if (run)
            *run = done;
        return out;
    }
};

class RoundTrip : public Exchange, public testing::WithParamInterface<const char*> {};

// A translator's whole round trip: the game's file ends up holding exactly
// the new texts, and exporting a file against itself and importing the
// result back changes no byte.
TEST_P(RoundTrip, BringsBackExactlyTheTranslatedTexts)
{
    const std::string format = GetParam();
    // The large table takes the same path as the sample, so a fault that depends on the number of
    // strings shows under its own trace name.
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "30,000 strings" : "the sample");
        const std::string original = large ? Write("large.str", MakeSampleRecords({30000, 7, {}})) : Sample();
        const std::string before = ReadBytes(original);

        // A file exported against itself has nothing translated, so the import that follows has no
        // text to apply. That import runs in place, without -o, so the byte comparison afterwards
        // looks at the very file it was given.
        const std::string same = ExportTranslation(original, original, "same." + Extension(format));
        const ProgramRun unchanged = Run({"import", original, same});
        EXPECT_EQ(unchanged.exitCode, 0) << unchanged.err;
        // rfind with position 0 matches only at the start of the output. The counts after it are
        // left open because they depend on the table and not on the rule tested here.
        EXPECT_EQ(unchanged.out.rfind("Imported 0 texts, ", 0), 0u) << unchanged.out;
        EXPECT_EQ(ReadBytes(original), before);

        // The expected result is built without any translation file: the translated table is
        // written directly, and the import into a copy of the original must arrive at the same
        // bytes.
        const std::string translated = Write("translated.str", Translated(Records(original)));
        const std::string translation = ExportTranslation(original, translated, "t." + Extension(format));
        EXPECT_EQ(ReadBytes(ImportToCopy(original, translation)), ReadBytes(translated));
        EXPECT_EQ(ReadBytes(original), before);
    }
}

// The parameter is also the test's name suffix, so it may hold only letters, digits and
// underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::Values("po", "xliff", "csv"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// The header is complete: with a target language msgfmt --check has nothing
// to say, and a template without one only that it names no language.
TEST_F(Exchange, MsgfmtChecksEveryExportWithPlaceholders)
{
    if (!HasTool("msgfmt"))
        GTEST_SKIP() << "msgfmt is not installed";
    const std::string original = Sample();
    const std::string translated = Write("translated.str", Translated(Records(original)));
    const std::string po = Path("t.po");
    // The target language goes into the header, and without it msgfmt would have a remark. Later
    // steps read this file, so a failed export ends the test here.
    ASSERT_EQ(Run({"export", translated, "--source", original, "-o", po, "--target-language", "de"}).exitCode, 0);
    const std::string pot = Path("t.pot");
    ASSERT_EQ(Run({"export", original, "-o", pot}).exitCode, 0);
    const ProgramRun check = RunShell("msgfmt --check -o /dev/null \"$1\"", {po});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.err, "");
    // msgfmt's remarks are merged into stdout and the lines that mention Language are dropped;
    // anything left is another complaint. Only the output is checked, because grep -v exits with 1
    // when it has dropped each line.
    const ProgramRun checkTemplate = RunShell("msgfmt --check -o /dev/null \"$1\" 2>&1 | grep -v Language", {pot});
    EXPECT_EQ(checkTemplate.out, "");
    // The counterpart of the filter above: the remark about the language must really be there, or
    // the filtered check would also pass for a msgfmt that never looked at the template.
    EXPECT_NE(RunShell("msgfmt --check -o /dev/null \"$1\"", {pot}).err.find("Language"), std::string::npos);
    // msgfmt compares the placeholders of msgid and msgstr only in entries marked c-format, so the
    // broken entry below would go unnoticed without this flag.
    EXPECT_NE(ReadBytes(po).find("#, c-format"), std::string::npos);
    // A translator who drops a placeholder is caught by msgfmt.
    std::string text = ReadBytes(po);
    // The first string's translation as it stands in the UTF-8 file. \xC3\x9C is the "Ü" that the
    // string file stores as the single byte \xDC.
    const std::size_t line = text.find("msgstr \"\xC3\x9C" "bersetzt 0: Gr");
    ASSERT_NE(line, std::string::npos);
    // The replaced range runs from msgstr up to the line feed, but not over it, so the rest of the
    // file stays intact. The new "x" lacks the placeholder its msgid has, which must make msgfmt
    // fail.
    WriteBytes(po, text.replace(line, text.find('\n', line) - line, "msgstr \"x\""));
    EXPECT_NE(RunShell("msgfmt --check -o /dev/null \"$1\"", {po}).exitCode, 0);
}

TEST_F(Exchange, PoRewrappedOrWithCrLfLinesImportsTheSameTexts)
{
    const std::string original = Sample();
    const std::string translated = Write("translated.str", Translated(Records(original)));
    const std::string po = ExportTranslation(original, translated, "t.po");
    std::string crlf;
    // Turns each line feed into CR LF, which is what an editor on Windows may save. These are the
    // file's own line ends; line breaks inside texts are written as escapes and are not affected.
    for (const char c : ReadBytes(po))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteBytes(Path("crlf.po"), crlf);
    EXPECT_EQ(ReadBytes(ImportToCopy(original, Path("crlf.po"))), ReadBytes(translated));
    // Skipped only here, after the CR LF half has run, because that half needs no outside tool.
    if (!HasTool("msgcat"))
        GTEST_SKIP() << "msgcat is not installed";
    // A width of 12 forces msgcat to break texts over many lines. The comparison that follows
    // makes sure that this happened; an unchanged file would test nothing new.
    ASSERT_EQ(RunShell("msgcat -w 12 \"$1\" -o \"$2\"", {po, Path("wrapped.po")}).exitCode, 0);
    ASSERT_NE(ReadBytes(Path("wrapped.po")), ReadBytes(po));
    EXPECT_EQ(ReadBytes(ImportToCopy(original, Path("wrapped.po"))), ReadBytes(translated));
}

// One tool and the direction it converts in. from and to are file extensions, and kavrinstr takes
// the formats from them, so they must be ones it knows.
struct Conversion {
    const char* name;
    const char* from; // our export
    const char* tool;
    const char* to;   // what the tool writes, imported back
};

class TranslateToolkit : public Exchange, public testing::WithParamInterface<Conversion> {};

// The sample's texts (paths with backslashes among them), and texts with
// tabs, quotes, line breaks and backslashes under a pair the file holds
// twice, whose second string's key is "#2".
std::vector<StringRecord> ToolkitTable(std::vector<StringRecord> records)
{
    // Three strings share one pair of identifiers, so the pair alone cannot tell them apart and
    // their keys have to survive the tool's conversion. In the second text the C++ literal's four
    // backslashes are two in the string, next to the single ones in the path above it.
    records.push_back(Rec(0x2400, 99, "Data\\Sounds\\door.wav"));
    records.push_back(Rec(0x2400, 99, "tab\there, \"quoted\"\r\nand a \\\\ double one"));
    records.push_back(Rec(0x2400, 99, "third of the pair"));
    return records;
}

// The route is our export, the tool's conversion, then our import. The result must equal the
// translated table byte for byte, so a text, key or line break the tool alters has to be
// understood by the import. Each tool is looked for on its own, and a missing one skips only its
// own row.
TEST_P(TranslateToolkit, ReadsOurFilesAndWritesFilesWeImport)
{
    if (!HasTool(GetParam().tool))
        GTEST_SKIP() << GetParam().tool << " is not installed";
    const std::string original = Write("original.str", ToolkitTable(Records(Sample())));
    const std::string translated = Write("translated.str", Translated(Records(original)));
    const std::string ours = ExportTranslation(original, translated, std::string("ours.") + GetParam().from);
    const std::string theirs = Path(std::string("theirs.") + GetParam().to);
    // The progress display is turned off so that stderr holds only what explains a failure.
    const ProgramRun convert = RunShell("\"$1\" --progress=none \"$2\" \"$3\"", {GetParam().tool, ours, theirs});
    ASSERT_EQ(convert.exitCode, 0) << convert.err;
    ProgramRun imported;
    EXPECT_EQ(ReadBytes(ImportToCopy(original, theirs, &imported)), ReadBytes(translated));
    // po2csv doubles every backslash it writes: those rows are read back so.
    const bool doubled = std::string(GetParam().tool) == "po2csv";
    // Both sides are truth values: the remark must appear for po2csv and must be absent for the
    // other three tools. Halving backslashes in their files would damage texts that really hold
    // two in a row.
    EXPECT_EQ(imported.out.find("read with each doubled backslash as one") != std::string::npos, doubled)
        << imported.out;
}

// Between them the four rows have the tools read an export of ours in each of the three formats,
// and have us import each of the three from a tool.
INSTANTIATE_TEST_SUITE_P(Tools, TranslateToolkit,
                         testing::Values(Conversion{"Po2xliff", "po", "po2xliff", "xlf"},
                                         Conversion{"Xliff2po", "xlf", "xliff2po", "po"},
                                         Conversion{"Po2csv", "po", "po2csv", "csv"},
                                         Conversion{"Csv2po", "csv", "csv2po", "po"}),
                         [](const testing::TestParamInfo<Conversion>& row) { return std::string(row.param.name); });

// Stands for a translator's own script: the CSV is read, changed and written again by another CSV
// library, which may quote fields differently than the export did.
TEST_F(Exchange, CsvEditedByPythonImports)
{
    if (!HasTool("python3"))
        GTEST_SKIP() << "python3 is not installed";
    const std::string original = Sample();
    const std::string csv = Path("t.csv");
    // Exported without --source, so the target column is empty. Rows the script leaves alone stay
    // untranslated, and their strings must come back unchanged.
    ASSERT_EQ(Run({"export", original, "-o", csv}).exitCode, 0);
    // Translates every text that holds an "e" the way a script would.
    const ProgramRun edit = RunShell("python3 - \"$1\" <<'EOF'\n"
                                  "import csv, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    rows = list(csv.reader(f))\n"
                                  "for row in rows[1:]:\n"
                                  "    if 'e' in row[1]:\n"
                                  "        row[2] = row[1].replace('e', '\\u00e9')\n"
                                  "with open(sys.argv[1], 'w', newline='', encoding='utf-8-sig') as f:\n"
                                  "    csv.writer(f).writerows(rows)\n"
                                  "EOF",
                                  {csv});
    ASSERT_EQ(edit.exitCode, 0) << edit.err;
    const std::vector<StringRecord> before = Records(original);
    const std::vector<StringRecord> after = Records(ImportToCopy(original, csv));
    // The loop below indexes both tables by the same number, so a differing size has to end the
    // test before it.
    ASSERT_EQ(after.size(), before.size());
    // Repeats the script's replacement on the string file's side, where "é" is the single byte
    // \xE9 of Windows-1252. Texts without an "e" are expected as they were, and the identifiers of
    // each string must not move.
    for (std::size_t i = 0; i < before.size(); ++i) {
        std::string expected(TextOf(before[i]));
        for (char& c : expected)
            if (c == 'e')
                c = '\xE9';
        EXPECT_EQ(TextOf(after[i]), expected) << i;
        EXPECT_EQ(IdentifierOf(after[i]), IdentifierOf(before[i]));
    }
}

// content is a std::string because some cases hold NUL bytes, which a C string would end at. The
// exit codes follow one scheme: 2 when the file as a whole cannot be read, 1 when an entry is
// refused, 0 when entries are merely skipped.
struct HostileCase {
    const char* name;
    const char* extension;
    std::string content;
    int exitCode;
    std::string message; // on stderr, or the summary on stdout
};

class HostileTranslation : public Exchange, public testing::WithParamInterface<HostileCase> {};

const std::string csvHeader = "location,source,target\r\n";
const std::string poHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
const std::string xliffHead = "<?xml version=\"1.0\"?>\n<xliff version=\"1.2\"><file><body>\n";
const std::string xliffTail = "</body></file></xliff>\n";

// A unit for the first string of PlainTable with target as its translation.
std::string XliffUnit(const std::string& target, const std::string& id = "@16:360")
{
    // target and id are inserted without escaping, so that a case can place references, elements
    // or raw bytes there and have them reach the reader as they are.
    return "<trans-unit id=\"" + id + "\"><source>Size: %d</source><target>" + target + "</target></trans-unit>\n";
}

// The bytes of an ASCII text in UTF-16, little-endian with a byte order mark.
std::string Utf16le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    // Each ASCII character becomes its own byte followed by a zero byte, so "m" gives 6D 00. The
    // braces matter: they build a string of two characters, while parentheses would take the first
    // one as a count. Characters beyond ASCII would come out wrong.
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// Each gives its message, and the file is not written.
TEST_P(HostileTranslation, GivesItsMessageAndWritesNothing)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string before = ReadBytes(file);
    const std::string translation = Path(std::string("t.") + GetParam().extension);
    WriteBytes(translation, GetParam().content);
    // --backup is passed so that a write would leave a trace: the missing .bak file shows that the
    // import did not even begin to replace the file.
    const ProgramRun run = Run({"import", file, translation, "--backup"});
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    // Refusals are on stderr and the summary is on stdout, so the expected words are looked for in
    // both joined together.
    EXPECT_NE((run.err + run.out).find(GetParam().message), std::string::npos) << run.err << run.out;
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileTranslation,
    testing::Values(
        HostileCase{"BrokenQuoting", "csv", csvHeader + "@16:360,\"Size: %d\",x\r\n@16:361,a\"b,c\r\n", 2,
                    "t.csv\":3: the quoting is broken"},
        HostileCase{"MalformedPo", "po", poHeader + "msgctxt \"@16:360\"\nmsgid \"Size: %d\nmsgstr \"x\"\n", 2,
                    "t.po\":6: end-of-line within string"},
        HostileCase{"UnknownKey", "csv", csvHeader + "@7:7,a,b\r\n", 1,
                    "t.csv\":2: @7:7: the string file holds no string with this key"},
        HostileCase{"NotAKey", "csv", csvHeader + "line 12,a,b\r\n", 1, "t.csv\":2: line 12: this is not a string's key"},
        HostileCase{"DuplicateKey", "csv",
                    csvHeader + "@16:360,Size: %d,Gr\xC3\xB6\xC3\x9F" "e: %d\r\n@16:360,Size: %d,Taille: %d\r\n", 1,
                    "t.csv\":3: @16:360: the key stands more than once in the file (first at line 2)"},
        HostileCase{"Fuzzy", "po", poHeader + "#, fuzzy\nmsgctxt \"@16:360\"\nmsgid \"Size: %d\"\nmsgstr \"x %d\"\n", 0,
                    "Imported 0 texts, 0 unchanged, 0 untranslated, 1 fuzzy skipped, 0 errors."},
        HostileCase{"NeedsTranslation", "xlf",
                    "<xliff version=\"1.2\"><file><body><trans-unit id=\"@16:360\"><source>Size: %d</source>"
                    "<target state=\"needs-translation\">x %d</target></trans-unit></body></file></xliff>",
                    0, "1 fuzzy skipped"},
        HostileCase{"EmptyTarget", "csv", csvHeader + "@16:360,Size: %d,\r\n", 0,
                    "Imported 0 texts, 0 unchanged, 1 untranslated, 0 fuzzy skipped, 0 errors."},
        HostileCase{"OutsideTheCodePage", "csv", csvHeader + "@16:360,Size: %d,\xD0\x96: %d\r\n", 1,
                    "t.csv\":2: @16:360: The text cannot be stored"},
        HostileCase{"OverTheLimit", "csv", csvHeader + "@16:360,Size: %d," + std::string(70000, 'x') + "\r\n", 1,
                    "t.csv\":2: @16:360: The text is too long"},
        HostileCase{"BackslashN", "csv", csvHeader + "@16:360,Size: %d,a\\nb\r\n", 1,
                    "a backslash followed by \"n\" at character 2"},
        HostileCase{"SourceDiffers", "csv", csvHeader + "@16:360,Size: %u,x %u\r\n", 1,
                    "t.csv\":2: @16:360: the source text differs from the string's; the strings were changed or "
                    "renumbered since the export"},
        HostileCase{"InlineElement", "xlf",
                    "<xliff version=\"1.2\"><file><body>\n<trans-unit id=\"@16:360\"><source>Size: %d</source>"
                    "<target>x <g id=\"1\">%d</g></target></trans-unit></body></file></xliff>",
                    1, "t.xlf\":2: @16:360: the target holds an inline element <g>"},
        // One good entry does not carry a bad one through.
        HostileCase{"OneBadAmongGood", "csv", csvHeader + "@16:360,Size: %d,x %d\r\n@16:399,a,b\r\n", 1,
                    "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 1 error."},
        // A NUL cuts no text short: it is refused as the text box refuses it.
        HostileCase{"PoNulEscape", "po", poHeader + "msgctxt \"@16:360\"\nmsgid \"Size: %d\"\nmsgstr \"Kar\\0te %d\"\n", 1,
                    "t.po\":5: @16:360: The text cannot be stored: character 4 is a NUL character (U+0000), which a "
                    "text cannot hold."},
        HostileCase{"PoRawNul", "po",
                    poHeader + "msgctxt \"@16:360\"\nmsgid \"Size: %d\"\nmsgstr \"Kar" + std::string(1, '\0') + "te %d\"\n",
                    1, "is a NUL character (U+0000), which a text cannot hold."},
        HostileCase{"XliffNulReference", "xlf", xliffHead + XliffUnit("Kar&#0;te %d") + xliffTail, 1,
                    "t.xlf\":3: @16:360: The text cannot be stored: character 4 is a NUL character (U+0000)"},
        HostileCase{"XliffRawNul", "xlf", xliffHead + XliffUnit("Kar" + std::string(1, '\0') + "te") + xliffTail, 2,
                    "t.xlf\":3: the file holds a NUL byte, which XML does not allow"},
        // References but XML's own are refused, never expanded, also in attributes.
        HostileCase{"XliffUndeclaredEntity", "xlf", xliffHead + XliffUnit("a&nbsp;b") + xliffTail, 2,
                    "t.xlf\":3: the reference &nbsp; is not one of XML's own"},
        HostileCase{"XliffBillionLaughs", "xlf",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [\n<!ENTITY lol \"lol\">\n"
                    "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                    "<!ENTITY lol9 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n]>\n"
                    "<xliff version=\"1.2\"><file><body>\n" + XliffUnit("&lol9;") + xliffTail,
                    2, "t.xlf\":8: the reference &lol9; is not one of XML's own"},
        HostileCase{"XliffExternalEntity", "xlf",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
                    "<xliff version=\"1.2\"><file><body>\n" + XliffUnit("&xxe;") + xliffTail,
                    2, "t.xlf\":4: the reference &xxe; is not one of XML's own"},
        HostileCase{"XliffEntityInAttribute", "xlf", xliffHead + XliffUnit("x %d", "@16:&three;60") + xliffTail, 2,
                    "t.xlf\":3: the reference &three; is not one of XML's own"},
        // Nesting as deep as a file likes ends no program.
        HostileCase{"XliffNestedInlineElements", "xlf",
                    xliffHead + XliffUnit(Nested(20000, "<g id=\"1\">", "</g>", "x %d")) + xliffTail, 1,
                    "t.xlf\":3: @16:360: the target holds an inline element <g>"},
        HostileCase{"PoUtf16", "po", Utf16le(poHeader + "msgctxt \"@16:360\"\nmsgid \"Size: %d\"\nmsgstr \"x %d\"\n"), 2,
                    "t.po\":1: the file is UTF-16; save it as UTF-8"}),
    [](const testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.name); });

// text is compared as bytes of the string file, not as UTF-8, so an "é" is written \xE9 here
// however the translation file spells it.
struct ReadableCase {
    const char* name;
    const char* extension;
    std::string content;
    const char* text; // the first string's text after the import, in Windows-1252
};

class ReadableTranslation : public Exchange, public testing::WithParamInterface<ReadableCase> {};

// Files other tools write, and files that once ended the program, import.
TEST_P(ReadableTranslation, ImportsItsText)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string translation = Path(std::string("t.") + GetParam().extension);
    WriteBytes(translation, GetParam().content);
    ProgramRun run;
    const std::string imported = ImportToCopy(file, translation, &run);
    // The whole line is compared, so exactly one text may be applied and nothing may be skipped or
    // refused. ImportToCopy has already required that no warning was given.
    EXPECT_EQ(run.out, "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 0 errors.\n");
    const std::vector<StringRecord> records = Records(imported);
    // The record is read by index next, and a table that failed to open would be empty.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(TextOf(records[0]), GetParam().text);
}

// XliffOwnReferences also writes the "@" of the key as &#64;, and the percent-escaped keys stand
// for @16:360 too, %40 being "@" and %3A being ":". In XliffSegmentsWithSpaceBetween the comment
// vanishes but the spaces on both sides of it stay, which gives the two spaces in " x  %d ". The
// PO case has no msgctxt, so its key comes from the reference line. The nested cases repeat an
// element 20,000 deep, which a reader must manage without a level of recursion for each.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadableTranslation,
    testing::Values(
        ReadableCase{"XliffOwnReferences", "xlf",
                     xliffHead + XliffUnit("&lt;&#x4B;&#97;&gt; &amp;&quot;&apos; %d &#xE9;", "&#64;16:360") + xliffTail,
                     "<Ka> &\"' %d \xE9"},
        ReadableCase{"XliffNestedGroups", "xlf",
                     xliffHead + Nested(20000, "<group>", "</group>", XliffUnit("x %d")) + xliffTail, "x %d"},
        ReadableCase{"XliffNestedSegments", "xlf",
                     xliffHead + XliffUnit(Nested(20000, "<mrk mtype=\"seg\">", "</mrk>", "x %d")) + xliffTail, "x %d"},
        ReadableCase{"XliffSegmentsWithSpaceBetween", "xlf",
                     xliffHead + XliffUnit(" <mrk mtype=\"seg\">x</mrk> <!-- a note --> <mrk mtype=\"seg\">%d</mrk> ")
                         + xliffTail,
                     " x  %d "},
        ReadableCase{"XliffUtf16", "xlf",
                     Utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<xliff version=\"1.2\"><file><body>\n"
                             + XliffUnit("x %d") + xliffTail),
                     "x %d"},
        ReadableCase{"CsvUtf16WithTabs", "csv", Utf16le("location\tsource\ttarget\r\n@16:360\tSize: %d\tx %d\r\n"),
                     "x %d"},
        ReadableCase{"CsvSemicolons", "csv", "location;source;target\r\n@16:360;\"Size: %d\";x, %d\r\n", "x, %d"},
        ReadableCase{"CsvSemicolonsQuoted", "csv", "\xEF\xBB\xBF\"location\";\"source\";\"target\"\r\n\"@16:360\";\"Size: %d\";\"x; %d\"\r\n",
                     "x; %d"},
        ReadableCase{"CsvPercentEscapedKey", "csv", csvHeader + "%4016%3A360,Size: %d,x %d\r\n", "x %d"},
        ReadableCase{"PoReferencePercentEscaped", "po",
                     poHeader + "#: @16%3A360\nmsgid \"Size: %d\"\nmsgstr \"x %d\"\n", "x %d"}),
    [](const testing::TestParamInfo<ReadableCase>& row) { return std::string(row.param.name); });

TEST_F(Exchange, ErrorsAreListedOneALineBeforeTheSummary)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string csv = Path("t.csv");
    WriteBytes(csv, csvHeader + "@9:9,a,b\r\n@16:360,Size: %d,Taille\r\n@16:361,other,x\r\n");
    const ProgramRun run = Run({"import", file, csv, "--dry-run"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "\"" + csv + "\":3: @16:360: the placeholders differ from the source text's (%d in the source, "
                       "none in the translation) (warning)\n"
                       "\"" + csv + "\":2: @9:9: the string file holds no string with this key\n"
                       "\"" + csv + "\":4: @16:361: the source text differs from the string's; the strings were "
                       "changed or renumbered since the export, or the source was edited\n");
    EXPECT_EQ(run.out, "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 2 errors.\n");
}

// "-" is standard input for the translation too; the format then has to be
// given, and the messages name standard input.
TEST_F(Exchange, ImportReadsTheTranslationFromStandardInput)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string csv = csvHeader + "@16:360,Size: %d,Taille: %d\r\n@9:9,a,b\r\n";
    // The second argument is fed to the program's standard input. The bad row is the third line of
    // that text, and the message gives the line after "standard input" in place of a quoted path.
    const ProgramRun run = Run({"import", file, "-", "--format", "csv", "--dry-run"}, csv);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "standard input:3: @9:9: the string file holds no string with this key\n");
    EXPECT_EQ(run.out, "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 1 error.\n");
    // Without --format there is no file name whose extension could tell the format, so the command
    // is refused as wrong usage, with 2 and not 1.
    ExpectError(Run({"import", file, "-"}, csv), 2, "cannot tell the format of TRANSLATION");
}

TEST_F(Exchange, DryRunBackupAndOptionsOfImport)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string before = ReadBytes(file);
    const std::string csv = Path("t.csv");
    // The first row drops the %d, and the second gives a source the file does not hold. With
    // --ignore-source both are applied, the first with a warning. The literal is split before the
    // "e" because that letter is a hex digit and would be read into the escape.
    WriteBytes(csv, csvHeader + "@16:360,Size: %d,Gr\xC3\xB6\xC3\x9F" "e\r\n@16:361,changed meanwhile,zwei\r\n");

    // A dry run goes through the same checks and prints the same summary, but the bytes compared
    // afterwards must still be the old ones.
    const ProgramRun dry = Run({"import", file, csv, "--dry-run", "--ignore-source"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.out, "Imported 2 texts, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 0 errors.\n");
    EXPECT_NE(dry.err.find("(warning)"), std::string::npos); // the lost %d
    EXPECT_EQ(ReadBytes(file), before);

    // The same import for real. The backup must hold the file as it was before, and the strings
    // from the third on, which the CSV does not mention, must equal the table the file was written
    // from.
    const ProgramRun done = Run({"import", file, csv, "--ignore-source", "--backup"});
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(ReadBytes(file + ".bak"), before);
    const std::vector<StringRecord> after = Records(file);
    EXPECT_EQ(TextOf(after[0]), "Gr\xF6\xDF" "e");
    EXPECT_EQ(TextOf(after[1]), "zwei");
    for (std::size_t i = 2; i < after.size(); ++i)
        EXPECT_EQ(after[i], PlainTable()[i]);

    const std::string po = Path("t.po");
    // The msgid is the text the import above has just stored, so this entry passes the source
    // check without --ignore-source. Only its fuzzy mark would keep it out, and --include-fuzzy
    // lifts that.
    WriteBytes(po, poHeader + "#, fuzzy\nmsgctxt \"@16:360\"\nmsgid \"Gr\xC3\xB6\xC3\x9F" "e\"\nmsgstr \"Taille\"\n");
    EXPECT_EQ(Run({"import", file, po, "--include-fuzzy"}).out, "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 0 errors.\n");
    EXPECT_EQ(TextOf(Records(file)[0]), "Taille");
}

// A translated file no longer holds the source texts that the translation file names. Importing
// into it therefore needs the original beside it, given with --source, to check those texts
// against.
TEST_F(Exchange, ImportChecksSourcesAgainstTheOriginalWhenGiven)
{
    const std::string original = Write("en.str", PlainTable());
    const std::string german = Write("de.str", Translated(PlainTable()));
    const std::string po = ExportTranslation(original, german, "t.po");
    // Against the German file itself the sources (English) do not match.
    const ProgramRun plain = Run({"import", german, po, "--dry-run"});
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_NE(plain.err.find("the source text differs"), std::string::npos);
    // Translated changes the strings at 0, 2 and 4 of the six. Those three entries carry texts the
    // German file already holds and count as unchanged; the other three equal the original, were
    // exported without a translation and count as untranslated.
    const ProgramRun matched = Run({"import", german, po, "--source", original});
    EXPECT_EQ(matched.exitCode, 0) << matched.err;
    EXPECT_EQ(matched.out, "Imported 0 texts, 3 unchanged, 3 untranslated, 0 fuzzy skipped, 0 errors.\n");
}

TEST_F(Exchange, InPlaceImportKeepsTheRulesOfTheEdits)
{
    const std::string file = Write("small.str", PlainTable());
    // Four bytes after the end of the table's own data. Writing the file anew would lose them,
    // which is what the in-place import has to ask about.
    WriteBytes(file, ReadBytes(file) + "junk");
    const std::string before = ReadBytes(file);
    const std::string csv = Path("t.csv");
    WriteBytes(csv, csvHeader + "@16:360,Size: %d,x %d\r\n");
    // An in-place import stops with 1 and names the option that allows the loss. The two runs
    // after it show both ways on: writing to another file, which leaves this one as it is, or
    // agreeing with --drop-trailing-bytes.
    const ProgramRun refused = Run({"import", file, csv});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--drop-trailing-bytes"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(Run({"import", file, csv, "-o", Path("out.str")}).exitCode, 0);
    EXPECT_EQ(Run({"import", file, csv, "--drop-trailing-bytes"}).exitCode, 0);
    EXPECT_EQ(TextOf(Records(file)[0]), "x %d");
}

TEST_F(Exchange, ExportListsWhatItLeavesOut)
{
    std::vector<StringRecord> records = PlainTable();
    // A seventh string, with an empty text. It is missing from the original below, so it counts
    // among the left-out keys there, and it makes the formats differ in the exports that follow.
    records.push_back(Rec(16, 1, ""));
    const std::string file = Write("file.str", records);
    const std::string original = Write("en.str", {Rec(16, 360, "Size: %d"), Rec(16, 361, "x"), Rec(99, 1, "only here")});
    const std::string po = Path("de.po");
    const ProgramRun run = Run({"export", file, "--source", original, "-o", po, "--target-language", "de"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only @16:360 and @16:361 are in both files. The other five strings of the first file and
    // @99:1 of the original make the six keys left out.
    EXPECT_EQ(run.out, "Exported 2 strings, 6 keys in only one of the files left out.\n");
    EXPECT_NE(run.err.find("\"" + file + "\": @59649:36: not in \"" + original + "\", left out\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("\"" + original + "\": @99:1: not in \"" + file + "\", left out\n"), std::string::npos);
    EXPECT_NE(ReadBytes(po).find("\"Language: de\\n\""), std::string::npos);

    // In a PO file the empty msgid belongs to the header, so the empty string cannot be an entry
    // and six of the seven are exported. The XLIFF export below has no such limit and carries all
    // seven.
    const ProgramRun pot = Run({"export", file, "-o", Path("t.pot")});
    EXPECT_EQ(pot.out, "Exported 6 strings, 1 with an empty source text left out.\n");
    const ProgramRun xliff = Run({"export", file, "-o", Path("t.xlf"), "--target-language", "fr"});
    EXPECT_EQ(xliff.out, "Exported 7 strings.\n");
    EXPECT_NE(ReadBytes(Path("t.xlf")).find("source-language=\"en\" target-language=\"fr\""), std::string::npos);

    // The extension .txt names no format and is refused, while --format csv makes the same name
    // acceptable. An unknown --format is refused even when the extension is a known one, so the
    // option is not quietly replaced by the name. A code page that is not supported is wrong usage
    // as well.
    EXPECT_EQ(Run({"export", file, "-o", Path("t.txt")}).exitCode, 2);
    EXPECT_EQ(Run({"export", file, "-o", Path("t.txt"), "--format", "csv"}).exitCode, 0);
    EXPECT_EQ(Run({"export", file, "-o", Path("t.po"), "--format", "doc"}).exitCode, 2);
    EXPECT_EQ(Run({"export", file, "-o", Path("t.po"), "--code-page", "koi8-r"}).exitCode, 2);
}

// The languages the files name: those given, in the case BCP 47 writes
// them, else English sources and the one language the code page is made for;
// a code page of many languages names no target language of its own.
TEST_F(Exchange, ExportNamesTheLanguages)
{
    const std::string file = Write("file.str", PlainTable());
    const std::string xliff = Path("t.xlf");
    // Each row gives the options and the attributes they must lead to. Code page 1251 implies ru
    // and 1253 implies el. Tags are normalized, so EN_gb becomes en-GB and pt_br becomes pt-BR. In
    // the last row datatype follows the source language directly, which shows that no target
    // language was written.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--code-page", "1251"}, "source-language=\"en\" target-language=\"ru\""},
        {{"--code-page", "1253", "--source-language", "EN_gb"}, "source-language=\"en-GB\" target-language=\"el\""},
        {{"--target-language", "pt_br"}, "source-language=\"en\" target-language=\"pt-BR\""},
        {{}, "source-language=\"en\" datatype="},
    };
    for (const auto& [options, attributes] : cases) {
        std::vector<std::string> args{"export", file, "-o", xliff};
        args.insert(args.end(), options.begin(), options.end());
        const ProgramRun run = Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(ReadBytes(xliff).find(attributes), std::string::npos) << ReadBytes(xliff);
    }
    // A space cannot be part of a language tag, so the value is refused before an export is made
    // of it, and the message suggests forms that work.
    const ProgramRun bad = Run({"export", file, "-o", xliff, "--target-language", "de DE"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("\"de DE\" is no language tag; give one such as en, de or pt-BR"), std::string::npos) << bad.err;
}

// The same string file gives the same export: the header is dated by
// SOURCE_DATE_EPOCH, else by the file's modification time, and names us.
TEST_F(Exchange, PoHeaderIsDatedByTheStringFile)
{
    const std::string file = Write("small.str", PlainTable());
    // Gives the file a known modification time, which the first case below expects in the header.
    // The header has minutes only, so the 7 seconds disappear.
    const ProgramRun touched = RunShell("touch -d '2026-03-04 05:06:07 UTC' \"$1\"", {file});
    ASSERT_EQ(touched.exitCode, 0) << touched.err;
    const std::string po = Path("t.po");
    // An empty SOURCE_DATE_EPOCH counts as not set and leaves the file's time in force. The other
    // value overrides it: 86400 seconds are one day after the start of 1970, hence 1970-01-02
    // 00:00.
    for (const auto& [epoch, date] : {std::pair{"", "2026-03-04 05:06+0000"}, std::pair{"86400", "1970-01-02 00:00+0000"}}) {
        // $0 runs kavrinstr, and the listed arguments begin at $1. The variable is set in front of
        // the command, so it applies to this one run only.
        const ProgramRun run = RunShell("SOURCE_DATE_EPOCH=$1 \"$0\" export \"$2\" -o \"$3\"", {epoch, file, po});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(ReadBytes(po).find(std::string("\"PO-Revision-Date: ") + date + "\\n\"\n\"Last-Translator: \\n\"\n"
                                     "\"Language-Team: \\n\"\n"),
                  std::string::npos)
            << ReadBytes(po);
        EXPECT_NE(ReadBytes(po).find("\"X-Generator: KavrinStrEdit "), std::string::npos);
    }
}

// A text still the original's is not translated yet: Poedit and gettext
// count it as untranslated, unless --keep-identical; on import an empty
// translation changes nothing, and one equal to its source is applied.
TEST_F(Exchange, TextsStillTheOriginalsAreUntranslated)
{
    // The English and the Czech file: one text translated, one the same
    // words in the other code page, one the same bytes but other characters.
    const std::string english = Write("en.str", {Rec(16, 360, "Size"), Rec(16, 361, "Caf\xE9"), Rec(16, 362, "\xC8")});
    // Byte \xE9 is "é" in both code pages, but \xC8 is "È" in Windows-1252 and "Č" in
    // Windows-1250. The second string is therefore the same text in both files, and the third is
    // not, although its bytes are equal.
    const std::string czech = Write("cs.str", {Rec(16, 360, "Velikost"), Rec(16, 361, "Caf\xE9"), Rec(16, 362, "\xC8")});
    const std::string po = Path("cs.po");
    ASSERT_EQ(Run({"export", czech, "--source", english, "--source-code-page", "1252", "--code-page", "1250", "-o", po,
                   "--target-language", "cs"})
                  .exitCode,
              0);
    const std::string text = ReadBytes(po);
    // The texts are compared as characters after decoding, not as bytes: "Café" gets an empty
    // msgstr, while "È" gets "Č" as its translation.
    EXPECT_NE(text.find("msgid \"Caf\xC3\xA9\"\nmsgstr \"\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("msgid \"\xC3\x88\"\nmsgstr \"\xC4\x8C\"\n"), std::string::npos) << text; // È, Č
    if (HasTool("msgfmt")) {
        // msgfmt prints its statistics to stderr. The two translated messages are "Velikost" and
        // "Č", and the untranslated one is "Café".
        const ProgramRun statistics = RunShell("msgfmt --statistics -o /dev/null \"$1\"", {po});
        EXPECT_NE(statistics.err.find("2 translated messages, 1 untranslated message."), std::string::npos)
            << statistics.err;
    }
    const ProgramRun imported =
        Run({"import", czech, po, "--source", english, "--source-code-page", "1252", "--code-page", "1250", "--dry-run"});
    // Imported into the file it came from, the PO changes nothing: its two translations are
    // already there, and the empty one is passed over.
    EXPECT_EQ(imported.out, "Imported 0 texts, 2 unchanged, 1 untranslated, 0 fuzzy skipped, 0 errors.\n");

    // What an untranslated text looks like in the other formats: in XLIFF the note follows the
    // source with no target between them, and in CSV the last field is empty. The looked-for text
    // is "Café", whose bytes mean the same in both code pages, so these runs can do without
    // --source-code-page.
    for (const auto& [format, untranslated] :
         {std::pair{"xlf", "<source>Caf\xC3\xA9</source>\n        <note>"}, std::pair{"csv", "\"Caf\xC3\xA9\",\"\"\r\n"}}) {
        const std::string file = Path(std::string("cs.") + format);
        ASSERT_EQ(Run({"export", czech, "--source", english, "--code-page", "1250", "-o", file}).exitCode, 0);
        EXPECT_NE(ReadBytes(file).find(untranslated), std::string::npos) << ReadBytes(file);
        // With --keep-identical the same export writes the text as its own translation, so the
        // untranslated form must be gone from the file.
        ASSERT_EQ(Run({"export", czech, "--source", english, "--code-page", "1250", "-o", file, "--keep-identical"})
                      .exitCode,
                  0);
        EXPECT_EQ(ReadBytes(file).find(untranslated), std::string::npos) << ReadBytes(file);
    }

    // A translation that is its source is applied as any other.
    const std::string csv = Path("t.csv");
    WriteBytes(csv, csvHeader + "@16:360,Size,Size\r\n@16:361,Caf\xC3\xA9,\r\n");
    // The first row sets "Velikost" back to "Size", since a translation equal to its source still
    // counts as one. The second has an empty target and is left alone. This run writes in place,
    // and the last check reads the result back.
    const ProgramRun same = Run({"import", czech, csv, "--source", english, "--code-page", "1250"});
    EXPECT_EQ(same.out, "Imported 1 text, 0 unchanged, 1 untranslated, 0 fuzzy skipped, 0 errors.\n") << same.err;
    EXPECT_EQ(TextOf(Records(czech)[0]), "Size");
}

TEST_F(Exchange, CsvTakesTheSeparatorSpreadsheetsUse)
{
    const std::string original = Sample();
    const std::string translated = Write("translated.str", Translated(Records(original)));
    // Each name is what the option accepts, and the character beside it is what must stand between
    // the fields. The names also become file names, so the three exports do not overwrite each
    // other.
    for (const auto& [name, separator] : {std::pair{"semicolon", ';'}, std::pair{"tab", '\t'}, std::pair{"comma", ','}}) {
        SCOPED_TRACE(name);
        const std::string csv = Path(std::string(name) + ".csv");
        ASSERT_EQ(Run({"export", translated, "--source", original, "-o", csv, "--csv-separator", name}).exitCode, 0);
        // The names in the first line are quoted and followed by the separator. The import after
        // it is not told which separator was used and has to find that out from the file.
        EXPECT_EQ(ReadBytes(csv).rfind(std::string("\"location\"") + separator + "\"source\"" + separator, 0), 0u);
        EXPECT_EQ(ReadBytes(ImportToCopy(original, csv)), ReadBytes(translated));
    }
    ExpectError(Run({"export", original, "-o", Path("t.csv"), "--csv-separator", "pipe"}), 2, "--csv-separator");
}

// Not a byte of a file over the limit is read: a file the size of a
// translation no string file has is refused at once, in one line.
TEST_F(Exchange, ATranslationFileOverOneGibibyteIsRefused)
{
    const std::string file = Write("small.str", PlainTable());
    const std::string huge = Path("huge.po");
    WriteBytes(huge, poHeader);
    // One byte more than 2 to the power of 30. The cast comes before the shift so that the number
    // is computed in a type wide enough for file sizes.
    std::filesystem::resize_file(huge, (std::uintmax_t(1) << 30) + 1); // sparse: no disk taken
    // Refused with 2, as a file that cannot be used at all. The message names the limit and not a
    // line, because no content has been looked at.
    ExpectError(Run({"import", file, huge}), 2, "\"" + huge + "\": the file is larger than 1 GiB");
}

// A translation is read in memory: nothing of it is ever copied to a named
// temporary file, which a killed import would leave behind.
TEST_F(Exchange, ImportMakesNoTemporaryFile)
{
    // A large table keeps the import busy for a while, which gives the loop below a chance to look
    // into the folder more than once.
    const std::string original = Write("large.str", MakeSampleRecords({20000, 7, {}}));
    const std::string translated = Write("translated.str", Translated(Records(original)));
    const std::string po = ExportTranslation(original, translated, "t.po");
    // A folder of the test's own, handed to the import as TMPDIR. Nothing else writes there, so
    // any name listed in it must come from the import.
    const std::string temp = Path("tmp");
    std::filesystem::create_directory(temp);
    // What the folder holds while the import runs, looked at again and again.
    const ProgramRun watched = RunShell("TMPDIR=\"$1\" \"$0\" import \"$2\" \"$3\" --dry-run >/dev/null & pid=$!\n"
                                        "while kill -0 $pid 2>/dev/null; do ls -A \"$1\"; done; wait $pid",
                                        {temp, original, po});
    // The shell ends with wait, which passes on the import's own exit code. A crashed or refused
    // import thus cannot pass for one that left no file.
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    // The import's own output goes to /dev/null, so what is captured here is the listing alone. ls
    // -A includes names that begin with a dot.
    EXPECT_EQ(watched.out, "");
}

// One program and the three ways it words its list of formats. They differ in spelling and
// purpose, so a change to one list does not stand for the others.
struct FormatList {
    const char* name;
    const char* tool;
    const char* names;      // as --format and the messages give them
    const char* titles;     // as the commands' descriptions give them
    const char* extensions; // the ones a message suggests
};

class FormatChoices : public Exchange, public testing::WithParamInterface<FormatList> {};

// The help and the messages name every registered format, a format
// registered beside the built-in ones too.
TEST_P(FormatChoices, AreNamedInTheHelpAndTheMessages)
{
    const FormatList& list = GetParam();
    const std::string file = Write("file.str", PlainTable());
    const ProgramRun help = test::RunProgram(list.tool, {"export", "--help"});
    // The description must be the very first line of the help, with the formats' titles in
    // parentheses. The option's own text, checked next, uses the lower-case names instead.
    EXPECT_EQ(help.out.rfind(std::string("write the strings to a translation file (") + list.titles + ")\n", 0), 0u)
        << help.out;
    EXPECT_NE(help.out.find(std::string(list.names) + " (default: by the extension of OUT)\n"), std::string::npos);
    // The name t.txt fits no format, so the message has to offer both ways out: the names --format
    // takes and the extensions that would have worked.
    ExpectError(test::RunProgram(list.tool, {"export", file, "-o", Path("t.txt")}), 2,
                "kavrinstr: cannot tell the format of OUT \"" + Path("t.txt") + "\" from its name: give --format "
                    + list.names + ", or name it " + list.extensions + ".\n");
    ExpectError(test::RunProgram(list.tool, {"import", file, Path("t.txt")}), 2,
                "kavrinstr: cannot tell the format of TRANSLATION \"" + Path("t.txt") + "\" from its name");
    // Here the extension is a known one and only the option is wrong, so the message names the
    // rejected word and lists the formats without suggesting a file name.
    ExpectError(test::RunProgram(list.tool, {"export", file, "-o", Path("t.po"), "--format", "doc"}), 2,
                std::string("kavrinstr: there is no format \"doc\"; give ") + list.names + ".\n");
}

// The second program registers one more format before it runs the same command line. Its lists
// show that the wording is put together from the registered formats: the "or" moves from before
// csv to before the added format.
INSTANTIATE_TEST_SUITE_P(
    Tools, FormatChoices,
    testing::Values(FormatList{"BuiltIn", KAVRINSTR_PATH, "po, xliff or csv", "PO, XLIFF or CSV", ".po, .xlf or .csv"},
                    FormatList{"WithADummyFormat", KAVRINSTR_WITH_DUMMY_FORMAT, "po, xliff, csv or dummy",
                               "PO, XLIFF, CSV or DUMMY", ".po, .xlf, .csv or .dmy"}),
    [](const testing::TestParamInfo<FormatList>& row) { return std::string(row.param.name); });

// A format registered with its reader and writer is exported and imported
// as the built-in ones are, by its extension or by --format.
TEST_F(Exchange, ARegisteredFormatExportsAndImports)
{
    const std::string file = Write("file.str", {Rec(16, 360, "Size: %d"), Rec(16, 361, "two\r\nlines")});
    const std::string dummy = Path("t.dmy");
    const ProgramRun exported = test::RunProgram(KAVRINSTR_WITH_DUMMY_FORMAT, {"export", file, "-o", dummy});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    // The dummy format writes one line for each string: key, source and target, separated by tabs.
    // The string's CR LF appears as a backslash and an "n", and the target is empty because no
    // --source was given.
    EXPECT_EQ(ReadBytes(dummy), "@16:360\tSize: %d\t\n@16:361\ttwo\\nlines\t\n");
    // Holds only the second string, and under an extension that belongs to no format, so the
    // import depends on --format dummy. The first string is simply not mentioned, which is no
    // error.
    WriteBytes(Path("t.txt"), "@16:361\ttwo\\nlines\tzwei\\nZeilen\n");
    const ProgramRun imported =
        test::RunProgram(KAVRINSTR_WITH_DUMMY_FORMAT, {"import", file, Path("t.txt"), "--format", "dummy"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 0 errors.\n");
    // The escaped line break comes back as CR LF, the form string files use, and not as a bare
    // line feed.
    EXPECT_EQ(TextOf(Records(file)[1]), "zwei\r\nZeilen");
}

// String files do not say which code page they are in, so the same bytes mean different texts
// depending on --code-page. The translation files, in contrast, hold UTF-8, and the conversion
// happens on the way out and on the way in.
TEST_F(Exchange, TextsTravelInTheFilesCodePage)
{
    const std::string file = Write("ru.str", {Rec(16, 360, "\xCF\xF0\xE8\xE2\xE5\xF2")}); // "Привет" in Windows-1251
    const std::string csv = Path("t.csv");
    ASSERT_EQ(Run({"export", file, "-o", csv, "--code-page", "windows-1251"}).exitCode, 0);
    // The six bytes of the string file have become six Cyrillic letters in UTF-8. The target is
    // empty because nothing was given to compare with.
    EXPECT_EQ(ReadBytes(csv), "\"location\",\"source\",\"target\"\r\n\"@16:360\",\"\u041f\u0440\u0438\u0432\u0435\u0442\",\"\"\r\n");
    WriteBytes(csv, csvHeader + "@16:360,\u041f\u0440\u0438\u0432\u0435\u0442,\u041f\u043e\u043a\u0430\r\n");
    // Read as Windows-1252, the file's text is not the source.
    const ProgramRun western = Run({"import", file, csv, "--dry-run"});
    EXPECT_EQ(western.exitCode, 1);
    EXPECT_NE(western.err.find("the source text differs"), std::string::npos) << western.err;
    // With the right code page the source matches and the translation is stored, one byte for each
    // letter again. The number alone names the same code page as "windows-1251" does in the export
    // above.
    const ProgramRun cyrillic = Run({"import", file, csv, "--code-page", "1251"});
    EXPECT_EQ(cyrillic.exitCode, 0) << cyrillic.err;
    EXPECT_EQ(TextOf(Records(file)[0]), "\xCF\xEE\xEA\xE0"); // "Пока"
}

} // namespace
} // namespace kavrin
