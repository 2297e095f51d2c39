/*
 * Holds the PO, XLIFF and CSV readers and writers to one contract: what a format writes from a
 * catalogue, its own reader gives back with the same keys and texts. Named finds a format, and the
 * helpers for reading and writing go through it, so that one test body serves all three.
 * Hand-written files then pin down what each reader accepts, with the line it reports. A file that
 * cannot be parsed fails the read as a whole, while an entry that cannot be used is listed among
 * the problems and the others are still read.
 */
#include "ExchangeFiles.h"
#include "Format.h"
#include "Records.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kavrin::exchange {
namespace {

// Throws where FormatNamed gives null, so that a mistyped name in a test shows up as that name.
const Format& Named(std::string_view name)
{
    const Format* format = FormatNamed(name);
    if (!format)
        throw std::invalid_argument("no format " + std::string(name));
    return *format;
}

TranslationRead ReadTranslation(std::string_view format, std::string_view bytes, std::string_view name)
{
    return Named(format).read(std::string(bytes), name);
}

std::string WriteCatalogue(std::string_view format, const Catalogue& catalogue) { return WrittenBytes(Named(format), catalogue); }

// Texts that a careless writer or reader would change.
Catalogue HostileCatalogue()
{
    Catalogue catalogue;
    catalogue.projectId = "Kavrin.str";
    catalogue.sourceLanguage = "en";
    catalogue.targetLanguage = "de";
    // The pair with markup has to come back character for character: an amp reference read as a
    // bare ampersand would change it, and its closing brackets would end a CDATA section early.
    // The empty target stands for a string not yet translated and must stay empty.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Size: %d", "Größe: %d"},
        {"two\nlines\n", "zwei\nZeilen\n"},
        {"  ", " \t "},                       // whitespace only
        {"\"quoted\", comma", "\"zitiert\", Komma"},
        {"<b>&amp;</b> ]]>", "<i>&lt;</i>"},  // markup is text
        {"lone \u240D \u240A \u2401", "x"},   // the marks of bytes
        {"back\\slash\\", "rück\\strich\\"},
        {"untranslated", ""},
        {"€ \u0081 ÿ", "é"},
    };
    // The keys run from @16:360 up. Only the first entry, the one with %d, has its last field
    // true; MarksCFormatAndKeepsTheHeader looks for the c-format flag it leads to.
    for (std::size_t i = 0; i < texts.size(); ++i)
        catalogue.entries.push_back({"@16:" + std::to_string(360 + i), texts[i].first, texts[i].second,
                                     "position " + std::to_string(i) + ", game string", i == 0});
    return catalogue;
}

class FormatRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(FormatRoundTrip, ReadsBackEveryKeyAndTextItWrote)
{
    const Catalogue catalogue = HostileCatalogue();
    const std::string written = WriteCatalogue(GetParam(), catalogue);
    const TranslationRead read = ReadTranslation(GetParam(), written, "t");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.translation.problems.empty());
    ASSERT_EQ(read.translation.entries.size(), catalogue.entries.size()) << written;
    std::size_t lastLine = 0;
    for (std::size_t i = 0; i < catalogue.entries.size(); ++i) {
        const TranslationEntry& entry = read.translation.entries[i];
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.key, catalogue.entries[i].key);
        EXPECT_EQ(entry.source, catalogue.entries[i].source);
        EXPECT_EQ(entry.target, catalogue.entries[i].target);
        EXPECT_FALSE(entry.fuzzy);
        // lastLine starts at 0, so lines count from 1 and each entry lies below the one before,
        // also after texts that take several lines.
        EXPECT_GT(entry.line, lastLine);
        lastLine = entry.line;
    }
}

// The suite takes in all the TEST_P of FormatRoundTrip, those further down too. The format's name
// becomes part of the test's name, where only letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(Formats, FormatRoundTrip, testing::Values("po", "xliff", "csv"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// A writer hands its file on in chunks as its entries come, so that an
// export never holds the whole file: each chunk is about CWriteBuffer's, the
// first comes long before the last entry is asked for, and the chunks make
// the bytes of the whole catalogue written at once.
TEST_P(FormatRoundTrip, WritesItsFileInBoundedChunksAsTheEntriesCome)
{
    Catalogue catalogue = HostileCatalogue();
    const std::vector<CatalogueEntry> hostile = catalogue.entries;
    catalogue.entries.clear();
    // Goes round the nine hostile texts, so entry 9 has the text of entry 0 again under the key
    // @17:9. The 201 bytes added to each source make at least 4000 * 201 = 804,000 bytes, enough
    // for many chunks.
    for (std::size_t i = 0; catalogue.entries.size() < 4000; ++i) {
        CatalogueEntry entry = hostile[i % hostile.size()];
        entry.key = "@17:" + std::to_string(i);
        entry.source += " " + std::string(200, 'x');
        catalogue.entries.push_back(std::move(entry));
    }
    std::string joined;
    std::vector<std::pair<std::size_t, std::size_t>> chunks; // size, entries asked for by then
    std::size_t asked = 0;
    CWriteBuffer out([&](std::string_view chunk) {
        chunks.emplace_back(chunk.size(), asked);
        joined.append(chunk);
    });
    // The writer pulls its entries: each call fills in the next one, and false ends the catalogue.
    // asked is both the index of the next entry and the count that the chunk callback notes down.
    Named(GetParam()).write(
        catalogue,
        [&](CatalogueEntry& entry) {
            if (asked == catalogue.entries.size())
                return false;
            entry = catalogue.entries[asked++];
            return true;
        },
        out);
    // out is still alive here, so the writer itself must have handed on the last, partly filled
    // chunk before it returned.
    EXPECT_EQ(joined, WriteCatalogue(GetParam(), catalogue));
    ASSERT_GT(chunks.size(), 8U);
    // Fewer than 4000 / 4 = 1000 entries may have been asked for when the first chunk comes; a
    // writer that gathered them all first would show 4000 here. A chunk may run past CHUNK, but by
    // less than 4096 bytes.
    EXPECT_LT(chunks.front().second, catalogue.entries.size() / 4);
    for (const auto& [size, entries] : chunks)
        EXPECT_LT(size, CWriteBuffer::CHUNK + 4096) << "after entry " << entries;
}

// The whole export path, table to file: the entries are made as the writer
// asks for them and the file reaches its output in bounded chunks, the same
// bytes as the catalogue made whole and written at once.
TEST_P(FormatRoundTrip, ExportsATableIntoItsFileAChunkAtATime)
{
    std::vector<StringRecord> sources, translations;
    // Even ids get a translation that differs by a leading byte, odd ones repeat the original and
    // so are untranslated. The byte E9 before a space is not valid UTF-8, so the export has to
    // convert the texts from their code page.
    for (std::uint16_t i = 0; i < 3000; ++i) {
        const std::string text = "Text " + std::to_string(i) + " \xE9 " + std::string(150, 'w');
        sources.push_back(test::Rec(16, i, text));
        translations.push_back(test::Rec(16, i, i % 2 == 0 ? "\xDC" + text : text));
    }
    const CStringTable originalTable(sources), translatedTable(translations);
    const CodedTable original{originalTable, {}}, translated{translatedTable, {}};
    // A file in memory that notes the size of the largest write and the number of writes. The
    // export only writes, so Read reports the end at once.
    class Chunks : public CFile {
    public:
        std::size_t Read(void*, std::size_t) override { return 0; }
        void Write(const void* data, std::size_t size) override
        {
            bytes.append(static_cast<const char*>(data), size);
            largest = std::max(largest, size);
            ++writes;
        }
        [[nodiscard]] const std::filesystem::path& Path() const override { return path; }
        std::string bytes;
        std::size_t largest = 0, writes = 0;
        std::filesystem::path path = "t";
    } output;
    const Format& format = Named(GetParam());
    // The same tables go two ways: ExportInto makes the entries while it writes, BuildExport makes
    // the whole catalogue first. Bytes and number of entries must agree.
    const ExportTally tally = ExportInto(translated, &original, format, ExportSettings(), output);
    const ExportResult whole = BuildExport(translated, &original, format, ExportSettings());
    EXPECT_EQ(output.bytes, WrittenBytes(format, whole.catalogue));
    EXPECT_EQ(tally.written, whole.catalogue.entries.size());
    EXPECT_GT(output.writes, 8U);
    EXPECT_LT(output.largest, CWriteBuffer::CHUNK + 4096);
}

// Extensions are taken without regard to case, names with it: t.POT is a PO file, but PO is no
// name. xlf is an extension only, and the path po has none. The pointers are compared, so both
// lookups must lead to the same Format object.
TEST(Formats, AreChosenByNameOrExtension)
{
    EXPECT_EQ(FormatOfPath("a/de.po"), &Named("po"));
    EXPECT_EQ(FormatOfPath("t.POT"), &Named("po"));
    EXPECT_EQ(FormatOfPath("t.xlf"), &Named("xliff"));
    EXPECT_EQ(FormatOfPath("t.xliff"), &Named("xliff"));
    EXPECT_EQ(FormatOfPath("t.Csv"), &Named("csv"));
    EXPECT_FALSE(FormatOfPath("t.txt"));
    EXPECT_FALSE(FormatOfPath("po"));
    EXPECT_FALSE(FormatNamed("xlf"));
    EXPECT_FALSE(FormatNamed("PO"));
}

// What the help, the messages and the dialogs are made of.
TEST(Formats, ListThemselvesInTheirOrder)
{
    EXPECT_EQ(Alternatives(EachFormat(&Format::name)), "po, xliff or csv");
    EXPECT_EQ(Alternatives(EachFormat(&Format::title)), "PO, XLIFF or CSV");
    EXPECT_EQ(Alternatives(SuggestedExtensions()), ".po, .xlf or .csv");
    EXPECT_EQ(EachFormat(&Format::label), (std::vector<std::string>{"PO (gettext)", "XLIFF 1.2", "CSV"}));
    EXPECT_EQ(Alternatives({}), "");
    EXPECT_EQ(Alternatives({"a"}), "a");
    // The second separator stands before the last item only, so with two items the first one is
    // not used at all.
    EXPECT_EQ(Alternatives({"a", "b"}, "; ", " / "), "a / b");
    // In PO the empty msgid belongs to the header; a CSV row has no such special meaning.
    EXPECT_FALSE(Named("po").writesEmptySource);
    EXPECT_TRUE(Named("csv").writesEmptySource);
}

struct MalformedCase {
    const char* name;
    const char* format;
    std::string bytes;
    const char* message; // with the file's name and line
};

class MalformedFile : public testing::TestWithParam<MalformedCase> {};

// The PO library's fatal errors end the read, not the program.
TEST_P(MalformedFile, IsAnErrorWithItsLine)
{
    const TranslationRead read = ReadTranslation(GetParam().format, GetParam().bytes, "bad");
    EXPECT_FALSE(read.ok());
    // The message may stand anywhere in the error, so a case with just bad: asks no more than that
    // the file is named.
    EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
}

const std::string poHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFile,
    testing::Values(
        MalformedCase{"PoUnclosedString", "po", poHeader + "msgctxt \"@1:2\"\nmsgid \"x\nmsgstr \"y\"\n",
                      "bad:6: end-of-line within string"}, // gettext's own line, as msgfmt gives it
        MalformedCase{"PoUnknownKeyword", "po", "garbage \"x\"\n", "bad:1: "},
        MalformedCase{"PoBinary", "po", std::string("\x00\x01\x02msgid", 8), "bad"},
        MalformedCase{"PoDuplicateMessage", "po",
                      poHeader + "msgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"\"\n\nmsgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"\"\n",
                      "bad:"},
        MalformedCase{"PoLatin1", "po",
                      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", "ISO-8859-1"},
        MalformedCase{"PoUtf16", "po", std::string("\xFF\xFEm\0s\0g\0", 8), "bad:1: the file is UTF-16; save it as UTF-8"},
        MalformedCase{"PoNotUtf8", "po", poHeader + "msgid \"a\"\nmsgstr \"\xC3(\"\n", "bad:5: invalid multibyte sequence"},
        MalformedCase{"PoContextSeparator", "po", poHeader + "msgid \"a\\004b\"\nmsgstr \"\"\n",
                      "bad:4: context separator <EOT> within string"},
        MalformedCase{"PoNoMsgstr", "po", poHeader + "msgctxt \"@1:2\"\nmsgid \"a\"\n\nmsgid \"b\"\nmsgstr \"\"\n",
                      "bad:5: missing 'msgstr' section"},
        MalformedCase{"PoHalfObsolete", "po", poHeader + "#~ msgid \"a\"\nmsgstr \"b\"\n", "bad:5: inconsistent use of #~"},
        MalformedCase{"PoBadEscape", "po", poHeader + "msgid \"a\\q\"\nmsgstr \"\"\n", "bad:4: invalid control sequence"},
        MalformedCase{"PoPluralIndex", "po", poHeader + "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"b\"\n",
                      "bad:6: first plural form has nonzero index"},
        MalformedCase{"XliffUnclosed", "xliff", "<xliff>\n<file>\n<body>\n", "bad:"},
        MalformedCase{"XliffOtherRoot", "xliff", "<html/>", "not an XLIFF file"},
        MalformedCase{"CsvQuoteInField", "csv", "location,source,target\n@1:2,a\"b,c\n", "bad:2: "},
        MalformedCase{"CsvUnclosedQuote", "csv", "location,source,target\n\"@1:2\",\"a\n\nb,c\n", "bad:2: "},
        MalformedCase{"CsvNoHeader", "csv", "@1:2,a,b\n", "bad:1: the first row must name"}),
    [](const testing::TestParamInfo<MalformedCase>& row) { return row.param.name; });

TEST(Po, TakesTheKeyFromAReferenceAndPassesOverObsoleteEntries)
{
    // Neither entry has a msgctxt, so the key comes from the reference comment, and other.c:12 is
    // passed over because it is no key. The line of an entry is that of its msgid: after three
    // lines of header and one of reference that is 5, and for the second entry 10.
    const TranslationRead read =
        ReadTranslation("po",
                        poHeader + "#: @59649:36\nmsgid \"a\"\nmsgstr \"b\"\n\n"
                                   "#: other.c:12 @1:2#2\n#, fuzzy\nmsgid \"c\"\nmsgstr \"d\"\n\n"
                                   "#~ msgctxt \"@3:4\"\n#~ msgid \"old\"\n#~ msgstr \"alt\"\n",
                        "t.po");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.translation.entries.size(), 2u);
    EXPECT_EQ(read.translation.entries[0].key, "@59649:36");
    EXPECT_EQ(read.translation.entries[0].line, 5u);
    EXPECT_EQ(read.translation.entries[1].key, "@1:2#2");
    EXPECT_TRUE(read.translation.entries[1].fuzzy);
    EXPECT_EQ(read.translation.entries[1].line, 10u);
}

struct PoSyntaxCase {
    const char* name;
    std::string bytes;
    std::vector<TranslationEntry> entries; // key, source, target, fuzzy, line
    std::size_t problems = 0;              // entries refused for their key
};

class PoSyntax : public testing::TestWithParam<PoSyntaxCase> {};

// Every PO syntax gettext reads (the fuzz target checks it against gettext's
// own reader; these are the cases to read as a user would write them).
TEST_P(PoSyntax, ReadsAsGettextReads)
{
    const TranslationRead read = ReadTranslation("po", GetParam().bytes, "t.po");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.translation.problems.size(), GetParam().problems);
    ASSERT_EQ(read.translation.entries.size(), GetParam().entries.size());
    for (std::size_t i = 0; i < GetParam().entries.size(); ++i) {
        const TranslationEntry& entry = read.translation.entries[i];
        const TranslationEntry& expected = GetParam().entries[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(entry.key, expected.key);
        EXPECT_EQ(entry.source, expected.source);
        EXPECT_EQ(entry.target, expected.target);
        EXPECT_EQ(entry.fuzzy, expected.fuzzy);
        EXPECT_EQ(entry.line, expected.line);
    }
}

// In EveryEscape, octal 101 is 65, the letter A, and hex 42 is 66, B. A backslash at the end of a
// line joins it to the next, so x and y become xy. The keyword msgctxt does not move the line of
// an entry, which stays with msgid: 5 in the first case, where msgctxt is at 4.
// CommentsOfEveryKind holds the key @1:1 of an earlier msgid, which must not be taken. A plural
// entry gives no entry but one problem, and %23 in a key stays undecoded.
INSTANTIATE_TEST_SUITE_P(
    Files, PoSyntax,
    testing::Values(
        PoSyntaxCase{"EveryEscape", poHeader + "msgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"\\n\\t\\r\\\"\\\\\\a\\b\\f\\v\\101\\x42\\1x\"\n",
                     {{"@1:2", "a", "\n\t\r\"\\\a\b\f\vAB\1x", false, 5}}},
        PoSyntaxCase{"ContinuedStrings", poHeader + "msgctxt \"@1:\" \"2\"\nmsgid \"\"\n\"a\"\n\"b\" \"c\"\nmsgstr \"x\\\ny\"\n",
                     {{"@1:2", "abc", "xy", false, 5}}},
        PoSyntaxCase{"CrLfLines", "msgid \"\"\r\nmsgstr \"\"\r\n\r\n#: @1:2\r\nmsgid \"a\"\r\nmsgstr \"b\"\r\n",
                     {{"@1:2", "a", "b", false, 5}}},
        PoSyntaxCase{"LoneCrLines", "msgid \"\"\rmsgstr \"\"\r\r#: @1:2\rmsgid \"a\"\rmsgstr \"b\"\r",
                     {{"@1:2", "a", "b", false, 5}}},
        PoSyntaxCase{"ByteOrderMark", "\xEF\xBB\xBF" + poHeader + "#: @1:2\nmsgid \"a\"\nmsgstr \"b\"\n",
                     {{"@1:2", "a", "b", false, 5}}},
        PoSyntaxCase{"CommentsOfEveryKind",
                     poHeader + "# translator\n#. extracted\n#: file.c:3 @1:2\n#, fuzzy, c-format\n#| msgctxt \"@1:1\"\n"
                                "#| msgid \"old\"\nmsgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"b\"\n",
                     {{"@1:2", "a", "b", true, 11}}},
        // gettext takes the fuzzy flag from the last flags line.
        PoSyntaxCase{"LastFlagsLineCounts", poHeader + "#, fuzzy\n#, c-format\nmsgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"b\"\n",
                     {{"@1:2", "a", "b", false, 7}}},
        PoSyntaxCase{"ObsoletePassedOver",
                     poHeader + "#, fuzzy\n#~ msgctxt \"@1:2\"\n#~ msgid \"a\"\n#~ msgstr \"b\"\n\n#~| msgid \"c\"\n#~ msgid \"d\"\n"
                                "#~ msgstr \"e\"\n",
                     {}},
        PoSyntaxCase{"PluralIsRefusedForItsKey",
                     poHeader + "msgctxt \"@1:2\"\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\nmsgstr[1] \"bs\"\n", {}, 1},
        PoSyntaxCase{"OtherDomains", poHeader + "domain \"other\"\nmsgctxt \"@1:2\"\nmsgid \"a\"\nmsgstr \"b\"\n",
                     {{"@1:2", "a", "b", false, 6}}},
        PoSyntaxCase{"ReferenceWithThePercentEscapedKey", poHeader + "#: @59649:37%232\nmsgid \"a\"\nmsgstr \"b\"\n",
                     {{"@59649:37%232", "a", "b", false, 5}}}),
    [](const testing::TestParamInfo<PoSyntaxCase>& row) { return std::string(row.param.name); });

TEST(Po, MarksCFormatAndKeepsTheHeader)
{
    Catalogue catalogue = HostileCatalogue();
    catalogue.entries.resize(2);
    const std::string po = WriteCatalogue("po", catalogue);
    EXPECT_NE(po.find("\"Content-Type: text/plain; charset=UTF-8\\n\""), std::string::npos) << po;
    EXPECT_NE(po.find("\"Project-Id-Version: Kavrin.str\\n\""), std::string::npos);
    EXPECT_NE(po.find("\"Language: de\\n\""), std::string::npos);
    // The key is written twice, as reference and as context, and the reader can take it from
    // either. The position and kind of the string go into an extracted comment.
    EXPECT_NE(po.find("#. position 0, game string\n#: @16:360\n#, c-format\nmsgctxt \"@16:360\"\n"), std::string::npos);
    // The search starts at the first mention of the second key, in its reference line, which
    // stands above the place for its flags.
    EXPECT_EQ(po.find("c-format", po.find("@16:361")), std::string::npos);
}

// XML's own references are read wherever they stand; an '&' that starts no
// such reference is refused in a text or an attribute, but not in CDATA,
// where it is a character like any other, nor in a comment, which is no
// text.
TEST(Xliff, ReadsOwnReferencesAndRefusesOthersOutsideCdata)
{
    struct Case {
        const char* target;
        const char* text;  // the target read, or
        const char* error; // the error
    };
    const auto unit = [](const char* target) {
        return std::string("<xliff version=\"1.2\"><file original=\"a&amp;b\"><body>\n<trans-unit id=\"@1:1\">"
                           "<source>x</source><target>")
               + target + "</target></trans-unit>\n</body></file></xliff>";
    };
    // Hex 41 and decimal 66 are the letters A and B.
    for (const Case& c : {Case{"&amp;&lt;&gt;&quot;&apos;&#x41;&#66;", "&<>\"'AB", nullptr},
                          Case{"<![CDATA[a & b]]> &amp;", "a & b &", nullptr},
                          Case{"a<!-- &nbsp; -->b", "ab", nullptr},
                          Case{"a &nbsp; b", nullptr, "t.xlf:2: the reference &nbsp; is not one of XML's own"}}) {
        const TranslationRead read = ReadTranslation("xliff", unit(c.target), "t.xlf");
        if (c.error) {
            EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
            continue;
        }
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(read.translation.entries.size(), 1u);
        EXPECT_EQ(read.translation.entries[0].target, c.text);
    }
}

// The segments of a target are put together as they stand, "c " and "d" making "c d". A unit with
// a g or x element is refused whole and goes to the problems, so no part of its text is taken. The
// id 7 is no key, so the last unit's key is built from its context: sourcefile @1 and linenumber 4
// give @1:4. Its state needs-translation reads as fuzzy.
TEST(Xliff, JoinsSegmentsAndRefusesOtherInlineElements)
{
    const TranslationRead read = ReadTranslation(
        "xliff",
        "<xliff version=\"1.2\"><file><body>\n"
        "<trans-unit id=\"@1:1\"><source>a b</source><target><mrk mtype=\"seg\">c </mrk><mrk mtype=\"seg\">d</mrk></target></trans-unit>\n"
        "<trans-unit id=\"@1:2\"><source>x</source><target>y <g id=\"1\">z</g></target></trans-unit>\n"
        "<trans-unit id=\"@1:3\"><source>x</source><target>y<x id=\"2\"/></target></trans-unit>\n"
        "<group><trans-unit id=\"7\"><source> </source><target state=\"needs-translation\"> </target>"
        "<context-group name=\"po-reference\"><context context-type=\"sourcefile\">@1</context>"
        "<context context-type=\"linenumber\">4</context></context-group></trans-unit></group>\n"
        "</body></file></xliff>",
        "t.xlf");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.translation.entries.size(), 2u);
    EXPECT_EQ(read.translation.entries[0].target, "c d");
    EXPECT_EQ(read.translation.entries[1].key, "@1:4");
    EXPECT_EQ(read.translation.entries[1].target, " ");
    EXPECT_TRUE(read.translation.entries[1].fuzzy);
    ASSERT_EQ(read.translation.problems.size(), 2u);
    EXPECT_EQ(read.translation.problems[0].key, "@1:2");
    EXPECT_EQ(read.translation.problems[0].line, 3u);
    EXPECT_NE(read.translation.problems[0].reason.find("<g>"), std::string::npos);
    EXPECT_NE(read.translation.problems[1].reason.find("<x>"), std::string::npos);
}

TEST(Csv, ReadsWhatSpreadsheetsWrite)
{
    const TranslationRead read = ReadTranslation(
        "csv",
        "\xEF\xBB\xBFtarget,location,source\r\n"
        "\"two\r\nlines\",@1:2,\"a\"\"b\"\r\n"
        " padded ,@1:3, x \r\n"
        "\r\n"
        "short,@1:4\n",
        "t.csv");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.translation.entries.size(), 3u);
    EXPECT_EQ(read.translation.entries[0].key, "@1:2");
    EXPECT_EQ(read.translation.entries[0].source, "a\"b");
    EXPECT_EQ(read.translation.entries[0].target, "two\r\nlines");
    EXPECT_EQ(read.translation.entries[0].line, 2u);
    EXPECT_EQ(read.translation.entries[1].source, " x ");
    EXPECT_EQ(read.translation.entries[1].target, " padded ");
    EXPECT_EQ(read.translation.entries[1].line, 4u);
    EXPECT_EQ(read.translation.entries[2].source, "");
    EXPECT_EQ(read.translation.entries[2].line, 6u);
}

} // namespace
} // namespace kavrin::exchange
