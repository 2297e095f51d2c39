/*
 * Runs the built command-line tool as a separate process on files in a temporary folder and checks
 * its exit status, its two output streams and the bytes it leaves on disk. Most tests write a
 * small table with the real writer, run one or more commands on it, then read the file back with
 * the real reader or compare raw bytes with a copy taken before the run. Three table-driven groups
 * cover bad positions, successful edits and refused edits, and a fourth covers output that cannot
 * be written. The expected statuses follow one scheme: 0 for success, 1 for a refused edit or
 * problems found by a check, 2 for bad arguments and for input, output or memory failures. Tests
 * that need root or an unrestricted address space skip themselves when they cannot have it.
 */
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "RecordText.h"
#include "Kavrinstr.h"
#include "RunProgram.h"
#include "TableEdits.h"
#include "TestFiles.h"

#include "RefusalMessages.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavrin {
namespace {

using test::ProgramRun;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using test::appendLimit;
using test::grow;
using test::insertLimit;
using test::notDelete;

// Game strings, the group's run, a game string, two added strings.
std::vector<StringRecord> SmallTable()
{
    // Many tests below rely on these positions: 0 and 3 are game strings outside the group, 1 and
    // 2 are the group, and 4 and 5 are added strings numbered 36 and 68. Changing a record here
    // changes expected positions, pairs and messages further down.
    return {Rec(0x0010, 1, "Hi\r\nj"), Rec(0x2400, 36, "g1"), Rec(0x2400, 68, "g2"),
            Rec(0x0020, 5, "tab\there"), Rec(0xE901, 36, "a1"), Rec(0xE901, 68, "a2")};
}

// A table with no room left: MAX_STRINGS - 1 game strings, then a single added string at position
// MAX_STRINGS - 1.
std::vector<StringRecord> FullTable()
{
    std::vector<StringRecord> records;
    // The division and the remainder keep the pairs distinct: i = 1234 gives Array ID 0x101 and
    // String Index 234. The bound leaves one place free for the added string.
    for (std::size_t i = 0; i + 1 < MAX_STRINGS; ++i)
        records.push_back(Rec(static_cast<std::uint16_t>(0x100 + i / 1000), static_cast<std::uint16_t>(i % 1000), "g"));
    records.push_back(Rec(0xE901, 36, "a"));
    return records;
}

// Reduces records to their identifiers, so that a test can compare the numbering of a whole table
// in one step and look at texts separately.
std::vector<Identifier> PairsOf(const std::vector<StringRecord>& records)
{
    std::vector<Identifier> pairs;
    for (const StringRecord& r : records)
        pairs.push_back(IdentifierOf(r));
    return pairs;
}

TEST_F(Kavrinstr, MissingFileIsReportedWithItsName)
{
    const std::string missing = (dir / "missing.str").string();
    const std::string out = (dir / "out.str").string();
    // The copy command also gets an output path, so the last check can show that a failed read
    // does not leave an output file behind.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", missing}, {"show", missing, "0"}, {"check", missing}, {"copy", missing, out},
          {"set", missing, "0", "x"}, {"remove", missing, "0"}, {"find", missing, "x"}, {"replace", missing, "x", "y"}}) {
        // Names the command in any failure message, since the loop shares one set of expectations.
        SCOPED_TRACE(args[0]);
        ExpectError(Run(args), 2, "Cannot open \"" + missing + "\": No such file or directory.");
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Kavrinstr, TruncatedFileFailsAndNothingIsWritten)
{
    const std::string path = Write("cut.str", SmallTable());
    std::string bytes = ReadBytes(path);
    // Three bytes off the end damage just the last of the six records, which is why the error has
    // to name position 5. The count at the front still promises six strings.
    bytes.resize(bytes.size() - 3);
    WriteBytes(path, bytes);
    const std::string out = (dir / "out.str").string();
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list", path}, {"check", path},
                                                 {"copy", path, out}, {"append", path, "0", "x", "-o", out}}) {
        SCOPED_TRACE(args[0]);
        ExpectError(Run(args), 2, "\"" + path + "\"");
        // ExpectError looks for one fragment at a time, so the command is run a second time to
        // look for the position as well.
        EXPECT_NE(Run(args).err.find("string at position 5"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    // The damaged file must stay as it is too: a failed command may not shorten or repair its
    // input.
    EXPECT_EQ(ReadBytes(path), bytes);
}

struct BadPositionCase {
    // Used as the last part of the test's name, so it has to be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* position;
    // A fragment to be found in the error line, not the whole line.
    const char* message;
};

class BadPosition : public Kavrinstr, public testing::WithParamInterface<BadPositionCase> {};

// One command that reads and one that would save get the same bad position. Both must end with
// status 2, and the unchanged bytes show that the position is checked before a save.
TEST_P(BadPosition, IsABadArgument)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    ExpectError(Run({"show", path, GetParam().position}), 2, GetParam().message);
    ExpectError(Run({"remove", path, GetParam().position}), 2, GetParam().message);
    EXPECT_EQ(ReadBytes(path), before);
}

// Shared by the rows whose position cannot be parsed. The other rows parse well but name a string
// that the table does not have, so they expect a message about that string.
constexpr const char* malformed = "bad POSITION";
// Several rows sit just past a limit. Position 6 is one past the end of six strings, and 0x10000
// is 65536, one more than 16 bits hold. Holders are counted from 1, so #0 is malformed, while #2
// is well formed and merely has no match. E901 fails for want of its 0x prefix, since hexadecimal
// is not guessed from the letters.
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, BadPosition,
    testing::Values(BadPositionCase{"Word", "x", malformed}, BadPositionCase{"Negative", "-1", malformed},
                    BadPositionCase{"Fraction", "1.5", malformed}, BadPositionCase{"HexWithoutDigits", "0x", malformed},
                    BadPositionCase{"PairWithoutColon", "@59649", malformed},
                    BadPositionCase{"PairBeyond16Bits", "@0x10000:36", malformed},
                    BadPositionCase{"PairWithoutPrefix", "@E901:36", malformed},
                    BadPositionCase{"PastTheEnd", "6", "no string at position 6: "},
                    BadPositionCase{"Huge", "99999999999999999999999", malformed},
                    BadPositionCase{"NoSuchPair", "@0xE901:37", "has Array ID 59649 and String Index 37"},
                    BadPositionCase{"NoSecondHolder", "@0xE901:36#2", "String Index 36 (#2)"},
                    BadPositionCase{"ZerothHolder", "@0xE901:36#0", malformed}),
    [](const testing::TestParamInfo<BadPositionCase>& row) { return row.param.name; });

TEST_F(Kavrinstr, PositionNamesTheFirstStringWithThePair)
{
    // Positions 0 and 2 share the pair 1:2. Without a suffix the pair means the first holder, at
    // position 0, and #2 is needed to reach the second.
    const std::string path = Write("dup.str", {Rec(1, 2, "first"), Rec(0xE901, 36, "added"), Rec(1, 2, "second")});
    for (const char* position : {"@1:2", "@0x1:0x2", "0", "0x0"})
        EXPECT_EQ(Run({"show", path, position}).out, "first\n") << position;
    EXPECT_EQ(Run({"show", path, "@0xE901:36"}).out, "added\n");
    EXPECT_EQ(Run({"show", path, "@1:2#2"}).out, "second\n");
    EXPECT_EQ(Run({"show", path, "@1:2#1"}).out, "first\n");
}

TEST_F(Kavrinstr, ListEscapesEveryControlByte)
{
    // The text holds a CR LF pair, a lone CR, a lone LF, a tab, a backslash, a control byte and
    // two bytes above 0x7F. In the code page, 0xE9 is e with an acute accent and 0x80 is the euro
    // sign.
    const std::string path =
        Write("texts.str", {Rec(16, 1, "a\r\nb\\c\td\re\nf\x01\xE9\x80"), Rec(0xE901, 36, ""), Rec(0x2400, 36, "\"q\"")});
    const ProgramRun list = Run({"list", path});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // In the plain listing a CR LF pair becomes \n, while a lone CR or LF is written as \x0D or
    // \x0A, so the three remain distinct. A backslash is doubled, so text that looks like an
    // escape cannot be mistaken for one, and each record stays on one line with tabs only between
    // fields.
    EXPECT_EQ(list.out, "0\t16\t1\ta\\nb\\\\c\\td\\x0De\\x0Af\\x01\xC3\xA9\xE2\x82\xAC\n"
                        "1\t59649\t36\t\n"
                        "2\t9216\t36\t\"q\"\n");
    const ProgramRun json = Run({"list", path, "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    // JSON has its own escapes: a lone CR is \r, and a CR LF pair and a lone LF both come out as
    // \n, so this form does not tell those two apart.
    EXPECT_EQ(json.out, "[\n"
                        "  {\"position\": 0, \"array_id\": 16, \"string_index\": 1, "
                        "\"text\": \"a\\nb\\\\c\\td\\re\\nf\\u0001\xC3\xA9\xE2\x82\xAC\"},\n"
                        "  {\"position\": 1, \"array_id\": 59649, \"string_index\": 36, \"text\": \"\"},\n"
                        "  {\"position\": 2, \"array_id\": 9216, \"string_index\": 36, \"text\": \"\\\"q\\\"\"}\n"
                        "]\n");
    // With no strings the plain listing prints nothing at all, while the JSON form still has to be
    // a valid document, an empty array.
    const std::string empty = Write("empty.str", {});
    EXPECT_EQ(Run({"list", empty}).out, "");
    EXPECT_EQ(Run({"list", empty, "--json"}).out, "[]\n");
}

TEST_F(Kavrinstr, ShowPrintsLineBreaksAsNewlines)
{
    // The literal is split before the "e" because a hexadecimal escape takes as many hex digits as
    // follow; unsplit, \xDFe would be read as one value. The text has both a CR LF pair, which
    // show prints as a newline, and a lone CR, which it passes through.
    const std::string path = Write("small.str", {Rec(16, 1, "Gr\xF6\xDF" "e\r\nzwei\rdrei")});
    const ProgramRun run = Run({"show", path, "0"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Gr\xC3\xB6\xC3\x9F" "e\nzwei\rdrei\n");
}

TEST_F(Kavrinstr, CheckReportsCountsAndProblems)
{
    // The two strings of the group count as game strings, which gives 4 and 2.
    const ProgramRun clean = Run({"check", Write("small.str", SmallTable())});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
    EXPECT_NE(clean.out.find("6 strings: 4 game strings, 2 added strings"), std::string::npos) << clean.out;
    EXPECT_NE(clean.out.find("duplicate identifier pairs: none"), std::string::npos);
    EXPECT_NE(clean.out.find("added strings out of sequence: none"), std::string::npos);
    EXPECT_NE(clean.out.find("round trip: writing the table again gives the same"), std::string::npos);

    // Two pairs occur twice. Position 1 starts the added strings with 68 where 36 is due. Position
    // 3 holds 68 as well; that would suit a second added string, but it counts as out of sequence
    // too, because the string before it already has 68.
    std::string path = Write("bad.str", {Rec(1, 2, "x"), Rec(0xE901, 68, "a"), Rec(1, 2, "y"), Rec(0xE901, 68, "b")});
    // The reader accepts the four extra bytes, but a rewritten table does not have them, so the
    // round trip differs.
    WriteBytes(path, ReadBytes(path) + "junk");
    const ProgramRun bad = Run({"check", path});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find("Array ID 1, String Index 2: positions 0, 2"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("Array ID 59649, String Index 68: positions 1, 3"), std::string::npos);
    EXPECT_NE(bad.out.find("added strings out of sequence: 2"), std::string::npos);
    EXPECT_NE(bad.out.find("position 1: Array ID 59649, String Index 68 where Array ID 59649, String Index 36 follows"),
              std::string::npos);
    EXPECT_NE(bad.out.find("4 bytes after its last string"), std::string::npos);
    // The full report goes to standard output and one summary line to standard error, so a script
    // that discards the report still learns why the status is 1.
    EXPECT_EQ(bad.err, "kavrinstr: \"" + path
                           + "\" has problems: 2 duplicate identifier pairs, 2 added strings out of sequence, "
                             "writing it again gives other bytes.\n");
}

// A pipe gives its bytes only once: the check must compare the round trip
// with the bytes it read the table from, not with a second read of FILE.
TEST_F(Kavrinstr, CheckReadsAPipeOnce)
{
    const std::string path = Write("small.str", SmallTable());
    // The path and the tool are passed as shell parameters rather than pasted into the script, so
    // spaces in them do no harm. The pipeline's status is that of its last command, the check.
    const ProgramRun piped =
        test::RunProgram("/bin/sh", {"-c", "cat \"$1\" | \"$0\" check -", KAVRINSTR_PATH, path});
    EXPECT_EQ(piped.exitCode, 0) << piped.out << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_NE(piped.out.find("round trip: writing the table again gives the same"), std::string::npos) << piped.out;
}

TEST_F(Kavrinstr, NewAndCopyWriteWholeFiles)
{
    const std::string empty = (dir / "new.str").string();
    EXPECT_EQ(Run({"new", empty}).exitCode, 0);
    // A table without strings is just its 32-bit count, zero.
    EXPECT_EQ(ReadBytes(empty), std::string(4, '\0'));

    const std::string sample = Sample();
    const std::string copy = (dir / "copy.str").string();
    const ProgramRun run = Run({"copy", sample, copy});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Reading and writing the sample must give identical bytes, not merely the same strings.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(sample));
    ExpectError(Run({"new", (dir / "no such folder" / "x.str").string()}), 2, "Cannot save");
}

struct EditCase {
    const char* name;
    // The first element is the command itself; the test puts the file's path between it and the
    // rest.
    std::vector<std::string> args; // after the command: POSITION [TEXT]
    std::string printed;
    std::vector<Identifier> pairs; // of the file afterwards
    // An edit can move other strings, so this is a position in the table after the edit.
    std::size_t changed;           // the record whose text is checked
    std::string text;
};

class Edit : public Kavrinstr, public testing::WithParamInterface<EditCase> {};

// Runs one edit without -o, then checks the printed line, the numbering of the whole table and one
// text, all from the file as read back.
TEST_P(Edit, ChangesTheFileInPlace)
{
    const EditCase& c = GetParam();
    const std::string path = Write("small.str", SmallTable());
    // The row omits the file, which is not known until the test runs: {"append", "end", "z"}
    // becomes append, path, end, z.
    std::vector<std::string> args{c.args[0], path};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.printed);
    const CStringTable records = Read(path);
    EXPECT_EQ(PairsOf(records.Records()), c.pairs);
    // Must stop the test here on failure, because the next line indexes the table.
    ASSERT_LT(c.changed, records.size());
    EXPECT_EQ(TextOf(records[c.changed]), c.text);
}

// The identifiers of SmallTable in order. Rows that only set a text expect exactly these, since
// replacing a text must not renumber anything.
const std::vector<Identifier> smallPairs{{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}, {0xE901, 68}};
// The added strings stay numbered 36, 68, 100. Inserting at 4 gives the new string 36 and moves
// "a1" to position 5 with 68; removing 36 makes "a2" the new 36. Appending at 1 goes to the end of
// the group's run, position 3 with index 68 + 32 = 100, while appending at 0, outside the group,
// goes to the end of the table. The printed line names the string now at the edit's position, or
// the new last one if the last was removed.
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, Edit,
    testing::Values(
        EditCase{"SetGameString", {"set", "0", "Neu\nZeile \xE2\x82\xAC"}, "0\t16\t1\n", smallPairs, 0, "Neu\r\nZeile \x80"},
        EditCase{"SetKeepsCrLf", {"set", "@0xE901:68", "a\r\nb"}, "5\t59649\t68\n", smallPairs, 5, "a\r\nb"},
        EditCase{"SetSignsAreLoneBytes",
                 {"set", "0", "a\xE2\x90\x8D" "b\xE2\x90\x8A" "c\n"},
                 "0\t16\t1\n",
                 smallPairs,
                 0,
                 "a\rb\nc\r\n"},
        EditCase{"InsertAtAddedString",
                 {"insert", "4", "new"},
                 "4\t59649\t36\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}, {0xE901, 68}, {0xE901, 100}},
                 5,
                 "a1"},
        EditCase{"AppendAtTheEnd",
                 {"append", "0", "z"},
                 "6\t59649\t100\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}, {0xE901, 68}, {0xE901, 100}},
                 6,
                 "z"},
        EditCase{"AppendAtEnd",
                 {"append", "end", "z"},
                 "6\t59649\t100\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}, {0xE901, 68}, {0xE901, 100}},
                 6,
                 "z"},
        EditCase{"AppendToGroup",
                 {"append", "1", "g3"},
                 "3\t9216\t100\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x2400, 100}, {0x20, 5}, {0xE901, 36}, {0xE901, 68}},
                 3,
                 "g3"},
        EditCase{"RemoveRenumbers",
                 {"remove", "@0xE901:36"},
                 "4\t59649\t36\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}},
                 4,
                 "a2"},
        EditCase{"RemoveLastShowsNewLast",
                 {"remove", "5"},
                 "4\t59649\t36\n",
                 {{0x10, 1}, {0x2400, 36}, {0x2400, 68}, {0x20, 5}, {0xE901, 36}},
                 4,
                 "a1"}),
    [](const testing::TestParamInfo<EditCase>& row) { return row.param.name; });

struct RefusalCase {
    const char* name;
    // A function rather than a table, so that a large table is built when its test runs and not
    // while the list of rows is set up.
    std::vector<StringRecord> (*table)();
    std::vector<std::string> args;
    // The whole of standard error apart from its newline. The comparison is exact, so a prefix or
    // a second line would fail it.
    std::string message;
};

class Refusal : public Kavrinstr, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, PrintsTheMessageAloneAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    const std::string path = Write("table.str", c.table());
    const std::string before = ReadBytes(path);
    const std::string out = (dir / "out.str").string();
    // Tries the edit in place and then with -o. A refusal depends on the table, not on the
    // destination, so both runs must give the same result and neither may create or change a file.
    for (const bool toOutput : {false, true}) {
        std::vector<std::string> args{c.args[0], path};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        if (toOutput)
            args.insert(args.end(), {"-o", out});
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(out));
    // Counts the folder's entries: just the table itself may be there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

// The one added string has the last index that fits: indexes rise by 32, and 65508 + 32 = 65540
// does not fit in 16 bits. A following string would need a higher Array ID, and none is left.
std::vector<StringRecord> EndOfSequence() { return {Rec(1, 1, "g"), Rec(0xFF01, 65508, "last")}; }

// The replace row looks for "a", which occurs in "tab\there", "a1" and "a2". None of the three can
// hold the Cyrillic letter, so the message describes the first, at position 3, and gives the count
// of 3. Nothing is replaced at all rather than a part of the matches.
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, Refusal,
    testing::Values(RefusalCase{"InsertAtGameString", SmallTable, {"insert", "0", "x"}, grow},
                    RefusalCase{"InsertAtGroupString", SmallTable, {"insert", "2", "x"}, grow},
                    RefusalCase{"RemoveGameString", SmallTable, {"remove", "3"}, notDelete},
                    RefusalCase{"InsertIntoFullTable", FullTable, {"insert", "29989", "x"}, insertLimit},
                    RefusalCase{"AppendToFullTable", FullTable, {"append", "end", "x"}, appendLimit},
                    RefusalCase{"AppendAfterEndOfSequence", EndOfSequence, {"append", "0", "x"},
                                "No identifiers are left for added strings: this edit would need an Array ID above "
                                "65535."},
                    RefusalCase{"ReplaceWithATextTheCodePageLacks", SmallTable, {"replace", "a", "\xD0\x96"},
                                "Nothing was replaced. The string at position 3 (Array ID 32, String Index 5) could not "
                                "hold its new text. The text cannot be stored: the character \"\xD0\x96\" (U+0416) at "
                                "character 1 is not in the string file's code page (Windows-1252). 3 strings could not "
                                "hold theirs."}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

TEST_F(Kavrinstr, OutputOptionLeavesTheFileAlone)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    const std::string out = (dir / "out.str").string();
    const ProgramRun run = Run({"append", path, "end", "new", "-o", out});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(path), before);
    // Six strings and the appended one: the edit went to the other file.
    EXPECT_EQ(Read(out).size(), 7u);
}

TEST_F(Kavrinstr, TextComesFromAFileOrStandardInput)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string textFile = (dir / "text.txt").string();
    // Mixes a bare LF with a CR LF pair. Both must be stored as CR LF, without doubling the CR
    // that is already there, and the two UTF-8 bytes at the end must become the single byte 0xE9.
    WriteBytes(textFile, "one\ntwo\r\n\xC3\xA9");
    EXPECT_EQ(Run({"set", path, "0", "--text-file", textFile}).exitCode, 0);
    EXPECT_EQ(TextOf(Read(path)[0]), "one\r\ntwo\r\n\xE9");
    // The newline that ends the input is part of the text and is stored as a line break, not
    // trimmed.
    EXPECT_EQ(Run({"insert", path, "4", "--text-file", "-"}, "from stdin\n").exitCode, 0);
    EXPECT_EQ(TextOf(Read(path)[4]), "from stdin\r\n");

    // Taken after the two successful edits above, so the last check covers just the rejected ones.
    const std::string before = ReadBytes(path);
    // A text on the command line and a text file exclude each other. The empty fragment matches
    // any message, so this checks the status, the single line and the empty output.
    ExpectError(Run({"set", path, "0", "x", "--text-file", textFile}), 2, "");
    ExpectError(Run({"set", path, "0"}), 2, "TEXT");
    ExpectError(Run({"set", path, "0", "--text-file", (dir / "none.txt").string()}), 2, "none.txt");
    ExpectError(Run({"set", path, "0", "\xE4\xB8\xAD"}), 2, "U+4E2D");
    ExpectError(Run({"append", path, "0", std::string(MAX_RECORD_TEXT + 1, 'x')}), 2, "too long");
    EXPECT_EQ(ReadBytes(path), before);
}

// The file has no way to hold a backslash before "n": it would come back as a
// line break, so no edit takes such a text, however it is given.
TEST_F(Kavrinstr, BackslashBeforeNIsRefusedWithItsPlace)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    const std::string textFile = (dir / "path.txt").string();
    // The backslash is the fifth character of the text, counting from 1, which is the place the
    // message gives.
    WriteBytes(textFile, "Data\\new\\test.wav");
    const std::string message =
        "a backslash followed by \"n\" at character 5 would be read back as a line break.";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", path, "0", "Data\\new\\test.wav"}, {"insert", path, "4", "Data\\new"},
          {"append", path, "end", "--text-file", textFile}}) {
        SCOPED_TRACE(args[0]);
        ExpectError(Run(args), 2, message);
    }
    EXPECT_EQ(ReadBytes(path), before);
    // A capital N is accepted, and so is the backslash before "test": the rule concerns a
    // backslash directly before a lower-case "n".
    const ProgramRun kept = Run({"set", path, "0", "Data\\New\\test.wav"});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(TextOf(Read(path)[0]), "Data\\New\\test.wav");
}

TEST_F(Kavrinstr, UsageErrorsAndHelp)
{
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("append"), std::string::npos);
    ExpectError(Run({}), 2, "kavrinstr: ");
    ExpectError(Run({"frobnicate"}), 2, "\"frobnicate\"");
    ExpectError(Run({"list"}), 2, "FILE");
    ExpectError(Run({"list", "a", "b"}), 2, "b");
}

// The tool and the editor make an edit the same way: the same edits made in a
// document give the bytes kavrinstr wrote, and undone there give the file as
// it was.
TEST_F(Kavrinstr, EditsGiveTheDocumentsBytesAndUndoneTheOriginal)
{
    const std::string file = Write("session.str", SmallTable());
    const std::string original = ReadBytes(file);
    // One edit in both forms: the command's name for the tool and the kind for the planner. The
    // position and the text are shared.
    struct Step {
        const char* command;
        EditKind kind;
        std::size_t position;
        const char* text;
    };
    // Each position refers to the table as the steps before left it. The insert at 5 pushes "a2"
    // to 6, and the append to the group takes position 3 and pushes the rest on by one, so "new
    // a1" is at 5 when the final step removes it.
    const Step session[] = {{"set", EditKind::replaceText, 4, "new a1"},
                            {"insert", EditKind::insert, 5, "inserted"},
                            {"append", EditKind::append, 1, "to the group"},
                            {"append", EditKind::append, 0, "at the end"},
                            {"remove", EditKind::remove, 5, ""}};
    CKavrinStrEditDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(file));
    std::vector<TableEdit> undo;
    for (const Step& step : session) {
        std::vector<std::string> args = {step.command, file, std::to_string(step.position)};
        // The remove command takes no text, so passing the empty one would be a usage error.
        if (step.kind != EditKind::remove)
            args.push_back(step.text);
        const ProgramRun run = Run(args);
        ASSERT_EQ(run.exitCode, 0) << step.command << ": " << run.err;
        PlannedEdit planned = PlanEdit(doc.Table(), step.kind, step.position, step.text);
        ASSERT_TRUE(planned.ok()) << planned.message();
        // Apply returns the edit that reverses the one just made. Planning has to use the
        // document's present table, so each step is applied before the next is planned.
        undo.push_back(doc.Apply(planned.TakeEdit()));
    }
    const std::string edited = (dir / "edited.str").string();
    ASSERT_TRUE(doc.OnSaveDocument(edited));
    EXPECT_EQ(ReadBytes(edited), ReadBytes(file));

    // The undo edits are applied from last to first, since each one fits only the table that its
    // own edit produced.
    for (; !undo.empty(); undo.pop_back())
        doc.Apply(std::move(undo.back()));
    ASSERT_TRUE(doc.OnSaveDocument(edited));
    EXPECT_EQ(ReadBytes(edited), original);
}

// Every command once on the bundled sample, each result read back.
TEST_F(Kavrinstr, EveryCommandOnTheSample)
{
    // Works on a copy in the temporary folder, so the in-place edits below leave the bundled file
    // alone.
    const std::string sample = Sample();
    CStringTable records = Read(sample);
    ASSERT_GT(records.size(), 100u);

    const ProgramRun list = Run({"list", sample});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::istringstream lines(list.out);
    std::string line;
    std::size_t n = 0;
    for (; std::getline(lines, line); ++n) {
        ASSERT_LT(n, records.size());
        // The three nested searches find the third tab, so the part compared is position, Array ID
        // and String Index without the text.
        EXPECT_EQ(line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1)),
                  std::to_string(n) + "\t" + std::to_string(records[n].nArrayId) + "\t"
                      + std::to_string(records[n].nStringIndex));
    }
    EXPECT_EQ(n, records.size());
    EXPECT_EQ(Run({"list", sample, "--json"}).out.front(), '[');
    EXPECT_EQ(Run({"check", sample}).exitCode, 0);

    // Both loops run without a bound and rely on the sample holding at least one added string and
    // one string of the group.
    std::size_t firstAdded = 0, group = 0;
    while (IsGameString(records[firstAdded]))
        ++firstAdded;
    while (records[group].nArrayId != GROUP_ARRAY_ID)
        ++group;
    // This is the lowest position an appended string of the group can take, not the end of the
    // group's run.
    const std::size_t groupEnd = group + 1;
    const std::string firstAddedText(TextOf(records[firstAdded]));

    EXPECT_EQ(Run({"show", sample, "@0xE901:36"}).out, RecordTextToUtf8(CodePage(), TextOf(records[firstAdded])) + "\n");
    ASSERT_EQ(Run({"set", sample, "0", "Neu"}).exitCode, 0);
    EXPECT_EQ(TextOf(Read(sample)[0]), "Neu");
    ASSERT_EQ(Run({"insert", sample, std::to_string(firstAdded), "eingefügt"}).exitCode, 0);
    EXPECT_EQ(TextOf(Read(sample)[firstAdded]), "eingef\xFCgt");
    const ProgramRun grouped = Run({"append", sample, std::to_string(group), "Gruppe"});
    ASSERT_EQ(grouped.exitCode, 0) << grouped.err;
    records = Read(sample);
    // The printed line starts with the position, and stoul stops at the tab after it.
    const std::size_t at = std::stoul(grouped.out);
    EXPECT_GE(at, groupEnd);
    EXPECT_LT(at, firstAdded);
    EXPECT_EQ(records[at].nArrayId, GROUP_ARRAY_ID);
    // A string appended to the group is numbered one step above its neighbour, as an added string
    // is.
    EXPECT_EQ(records[at].nStringIndex, records[at - 1].nStringIndex + STRING_INDEX_STEP);
    EXPECT_EQ(TextOf(records[at]), "Gruppe");
    ASSERT_EQ(Run({"append", sample, "end", "Ende"}).exitCode, 0);
    // The pair 0xE901:36 now belongs to the string inserted above, because inserting at the first
    // added string took over its number.
    ASSERT_EQ(Run({"remove", sample, "@0xE901:36"}).exitCode, 0);

    // The inserted string went; the first added string is back at the start of the sequence.
    records = Read(sample);
    EXPECT_EQ(TextOf(records.Records().back()), "Ende");
    // The insertion and the removal cancel out; the remaining shift of one comes from the string
    // appended to the group, which lies before the added strings.
    EXPECT_EQ(TextOf(records[firstAdded + 1]), firstAddedText);
    EXPECT_EQ(IdentifierOf(records[firstAdded + 1]), FIRST_ADDED_IDENTIFIER);
    const ProgramRun check = Run({"check", sample});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    const std::string copy = (dir / "copy.str").string();
    EXPECT_EQ(Run({"copy", sample, copy}).exitCode, 0);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(sample));
}

// A FIFO without a writer, a device that never ends: refused at once, not
// waited on or read without end. A bounded run shows a hang as status 124.
TEST_F(Kavrinstr, OnlyARegularFileIsRead)
{
    const std::string fifo = (dir / "pipe.str").string();
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and no one
    // does here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string small = Write("small.str", SmallTable());
    const std::string before = ReadBytes(small);
    for (const std::string& special : {fifo, std::string("/dev/urandom"), std::string("/dev/zero")}) {
        // The last command passes the special file as the text and an ordinary table as FILE, so
        // both ways of reading a named file are covered.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"list", special}, {"show", special, "0"}, {"check", special},
              {"set", special, "0", "x"}, {"copy", special, (dir / "out.str").string()},
              {"set", small, "0", "--text-file", special}}) {
            SCOPED_TRACE(args[0] + " " + args[1]);
            // The first argument of timeout is its limit in seconds. If the tool hangs, status 124
            // comes back in place of the expected 2.
            std::vector<std::string> bounded{"20", KAVRINSTR_PATH};
            bounded.insert(bounded.end(), args.begin(), args.end());
            ExpectError(test::RunProgram("/usr/bin/timeout", bounded), 2,
                        "Cannot read \"" + special + "\": it is not a regular file.");
        }
    }
    EXPECT_EQ(ReadBytes(small), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.str"));
    // A symbolic link to a regular file is read as the file.
    std::filesystem::create_symlink(small, dir / "link.str");
    EXPECT_EQ(Run({"list", (dir / "link.str").string()}).out, Run({"list", small}).out);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above when it builds with the address sanitizer. The sanitizer
// reserves a huge range of addresses, so the tests that set a limit with ulimit -v consult this
// constant.
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

// A text from standard input or a file is read no further than the longest
// text a string can take in UTF-8 (three bytes to a character at most).
TEST_F(Kavrinstr, TextFileIsReadNoFurtherThanAStringCanTake)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    const std::string tooLong = "The text in standard input is too long: it takes more than 196602 bytes";
    // One byte past the limit of three times MAX_RECORD_TEXT. The message names standard input
    // here, and the file's path when the text comes from a file.
    ExpectError(Run({"set", path, "0", "--text-file", "-"}, std::string(3 * MAX_RECORD_TEXT + 1, 'x')), 2, tooLong);
    // Without end: the bounded run and the memory limit stop a reader that
    // does not stop itself (the address sanitizer cannot start under the limit).
    const std::string memoryLimit = underAddressSanitizer ? "" : "ulimit -v 1000000; ";
    // The redirection makes the device the tool's standard input, which may be a pipe or a device,
    // unlike a path given to --text-file. The reader therefore has to stop by its own count of
    // bytes.
    ExpectError(RunShell(memoryLimit + "exec timeout 20 \"$0\" set \"$1\" 0 --text-file - < /dev/zero", {path}), 2,
                tooLong);
    const std::string textFile = (dir / "long.txt").string();
    WriteBytes(textFile, std::string(3 * MAX_RECORD_TEXT + 1, 'x'));
    ExpectError(Run({"set", path, "0", "--text-file", textFile}), 2, "The text in \"" + textFile + "\" is too long");
    EXPECT_EQ(ReadBytes(path), before);

    // Two bytes of UTF-8 to a character: more bytes than a string holds
    // characters, and still a text a string can take.
    std::string accents;
    // Gives 2 * MAX_RECORD_TEXT bytes, more than a stored string may have but below the reading
    // limit of three times that. In the code page each character is one byte, so the text just
    // fits.
    for (std::size_t i = 0; i < MAX_RECORD_TEXT; ++i)
        accents += "\xC3\xA9";
    WriteBytes(textFile, accents);
    const ProgramRun run = Run({"set", path, "0", "--text-file", textFile});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TextOf(Read(path)[0]), std::string(MAX_RECORD_TEXT, '\xE9'));
}

// Under a limit of its address space the tool runs out of memory: it says so
// in one line and ends with status 2, and it never aborts.
TEST_F(Kavrinstr, RunningOutOfMemoryIsOneLineAndStatus2)
{
    if (underAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    const std::string big = (dir / "big.str").string();
    std::vector<StringRecord> records;
    // Makes 400000 records with distinct pairs: i = 123456 gives Array ID 0x102 and String Index
    // 23456. At 40 bytes each the texts alone take 16 million bytes.
    for (std::uint32_t i = 0; i < 400000; ++i)
        records.push_back(Rec(static_cast<std::uint16_t>(0x100 + i / 50000), static_cast<std::uint16_t>(i % 50000),
                              "a string of forty characters, or so....."));
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(std::move(records)));
    ASSERT_TRUE(doc.OnSaveDocument(big));
    // The limit is in units of 1024 bytes, so roughly 30 MB for the whole process. It is set in
    // the shell and inherited across exec, which also makes the shell's status the tool's own.
    const std::string limit = "ulimit -v 30000; exec \"$0\" ";
    for (const std::string& command : {limit + "check \"$1\"", limit + "list \"$1\"", limit + "copy \"$1\" \"$1.copy\""}) {
        SCOPED_TRACE(command);
        const ProgramRun run = RunShell(command, {big});
        // A process ended by abort would show up with another status, so 2 also proves that the
        // failure was handled.
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find("there is not enough memory"), std::string::npos) << run.err;
    }
    // A count that the file cannot hold fails before any memory goes to it.
    WriteBytes(big, std::string("\xFF\xFF\xFF\xFF", 4) + std::string(20'000'000, '\0'));
    const ProgramRun damaged = RunShell(limit + "list \"$1\"", {big});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_NE(damaged.err.find("its count of 4294967295 strings cannot be right"), std::string::npos) << damaged.err;
}

// The count is too small for the strings that follow: a save would drop them.
TEST_F(Kavrinstr, InPlaceEditOfAFileWithBytesAfterItsLastStringIsRefused)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string table = ReadBytes(path);
    // The count still says six strings, so these 12 bytes lie behind the table. The message below
    // gives the same number.
    WriteBytes(path, table + "more strings");
    const std::string out = (dir / "out.str").string();
    // The third command names its own input with -o, which must be treated as an edit in place and
    // not as writing elsewhere.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", path, "0", "x"}, {"remove", path, "4"}, {"append", path, "end", "x", "-o", path},
          {"replace", path, "g", "x"}}) {
        SCOPED_TRACE(args[0]);
        ExpectError(Run(args), 1,
                    "kavrinstr: \"" + path
                        + "\" holds 12 bytes after its last string. They are not part of the table, and a save will "
                          "not keep them. Give --drop-trailing-bytes to save without them, or -o OUT to write elsewhere.");
        EXPECT_EQ(ReadBytes(path), table + "more strings");
    }
    // Writing elsewhere needs no permission, because the original with its extra bytes remains.
    EXPECT_EQ(Run({"set", path, "0", "x", "-o", out}).exitCode, 0);
    EXPECT_EQ(ReadBytes(path), table + "more strings");
    EXPECT_EQ(Read(out).size(), 6u);
    const ProgramRun dropped = Run({"set", path, "0", "x", "--drop-trailing-bytes"});
    EXPECT_EQ(dropped.exitCode, 0) << dropped.err;
    EXPECT_EQ(dropped.err, "");
    // Apart from its destination, the save with the option gives the same bytes as the save with
    // -o.
    EXPECT_EQ(ReadBytes(path), ReadBytes(out));
}

struct OutputErrorCase {
    const char* name;
    // Shell text put after the command to send its standard output somewhere that cannot take it.
    const char* redirect;
    // The system's own wording for the error, as strerror gives it.
    const char* reason;
};

class OutputError : public Kavrinstr, public testing::WithParamInterface<OutputErrorCase> {};

// A script must not take cut output for success.
TEST_P(OutputError, EndsWithStatus2AndSaysWhy)
{
    const std::string path = Write("small.str", SmallTable());
    // Covers both list formats, a single text, the report and the search. The table has no
    // problems, so without the output error the check would end with 0 and hide the loss.
    for (const char* command :
         {"list \"$1\"", "list \"$1\" --json", "show \"$1\" 0", "check \"$1\"", "find \"$1\" g --json"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = RunShell(std::string("\"$0\" ") + command + " " + GetParam().redirect, {path});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, std::string("kavrinstr: cannot write the output: ") + GetParam().reason + "\n");
    }
}

// A write to /dev/full fails for lack of space, so the error may surface as late as the final
// flush. With >&- the tool starts with its standard output already closed.
INSTANTIATE_TEST_SUITE_P(Kavrinstr, OutputError,
                         testing::Values(OutputErrorCase{"FullDisk", "> /dev/full", "No space left on device"},
                                         OutputErrorCase{"ClosedOutput", ">&-", "Bad file descriptor"}),
                         [](const testing::TestParamInfo<OutputErrorCase>& row) { return row.param.name; });

// A reader that has seen enough ends the listing by SIGPIPE, quietly.
TEST_F(Kavrinstr, APipeClosedByItsReaderEndsQuietly)
{
    std::vector<StringRecord> records;
    // The texts alone come to 20000 * 35 = 700000 bytes, more than a pipe holds by default on
    // Linux, so the tool is still writing when head exits.
    for (std::uint16_t i = 0; i < 20000; ++i)
        records.push_back(Rec(0x100, i, "a text long enough to fill the pipe"));
    const std::string path = Write("big.str", std::move(records));
    // With pipefail the pipeline reports the tool's status although head succeeds. Bash is named
    // because not every sh has that option.
    const ProgramRun run = test::RunProgram(
        "/bin/bash", {"-c", "set -o pipefail; \"$0\" list \"$1\" | head -c 10 > /dev/null", KAVRINSTR_PATH, path});
    // Shells report a process killed by a signal as 128 plus the signal's number, which is 141 for
    // SIGPIPE.
    EXPECT_EQ(run.exitCode, 128 + SIGPIPE);
    EXPECT_EQ(run.err, "");
}

TEST_F(Kavrinstr, AWriteProtectedFileIsNotReplaced)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    // Renaming a new file over this one would need write permission on the folder only, so the
    // file's own mode has to be looked at separately. The refusal must hold for root as well, whom
    // the mode does not stop.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ExpectError(Run({"set", path, "0", "x"}), 2, "kavrinstr: Cannot save \"" + path + "\": the file is write-protected.");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing is left beside it";
}

// Another user's file that the group may write, saved by "nobody" where root
// can run the tool as that user: saved, with a warning line.
TEST_F(Kavrinstr, SavingAnotherUsersFileSaysWhoOwnsItNow)
{
    if (::geteuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root and setpriv to run the tool as another user";
    const std::string path = Write("shared.str", SmallTable());
    // The folder must belong to the other user so that the tool can create a file there. The table
    // itself stays root's and is writable through its group.
    ASSERT_EQ(::chown(dir.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(path.c_str(), 0, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    const ProgramRun run = test::RunProgram(
        "/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", KAVRINSTR_PATH, "set", path, "0", "x"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0\t16\t1\n");
    // A change of owner is a warning, not a failure: the status is 0 and the normal result line is
    // still printed.
    EXPECT_EQ(run.err, "kavrinstr: \"" + path + "\" now belongs to nobody\n");
    EXPECT_EQ(TextOf(Read(path)[0]), "x");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // The mask drops the file type and keeps the permission bits, which must survive although the
    // owner changed.
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST_F(Kavrinstr, LongNamesAndLinkLoops)
{
    const std::string sample = Sample();
    // 251 characters and ".str" make 255, the longest name common Linux file systems take. A
    // temporary name formed by adding to this one would not fit, so both the copy and the edit in
    // place have to manage without.
    const std::string longest = (dir / (std::string(251, 'n') + ".str")).string();
    const ProgramRun copied = Run({"copy", sample, longest});
    EXPECT_EQ(copied.exitCode, 0) << copied.err;
    EXPECT_EQ(ReadBytes(longest), ReadBytes(sample));
    EXPECT_EQ(Run({"set", longest, "0", "x"}).exitCode, 0);

    // The two links point at each other, so following either name does not reach a file. The
    // targets are relative and resolve within the folder.
    std::filesystem::create_symlink("b.str", dir / "a.str");
    std::filesystem::create_symlink("a.str", dir / "b.str");
    const std::string loop = (dir / "a.str").string();
    ExpectError(Run({"copy", sample, loop}), 2, "Cannot save \"" + loop + "\": Too many levels of symbolic links.");
    ExpectError(Run({"set", loop, "0", "x"}), 2, "Cannot open \"" + loop + "\": Too many levels of symbolic links.");
    // The failed save must not have put a regular file in the link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
}

// --backup promises the old file is kept: a backup whose name a rename
// cannot take (a folder) stops every command that saves before it writes.
TEST_F(Kavrinstr, BackupThatCannotTakeItsNameStopsBeforeAnythingIsWritten)
{
    const std::string path = Write("small.str", SmallTable());
    const std::string before = ReadBytes(path);
    std::filesystem::create_directory(path + ".bak");
    const std::string csv = (dir / "t.csv").string();
    // A valid import with one changed row: 32:5 is 0x20:5, the string at position 3, and the
    // source column holds its present text with a real tab. The import would otherwise save, so it
    // is the backup that stops it.
    WriteBytes(csv, "location,source,target\r\n@32:5,tab\there,changed\r\n");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", path, "0", "x"}, {"append", path, "4", "y"}, {"replace", path, "g", "h"},
          {"import", path, csv}}) {
        std::vector<std::string> args = command;
        args.push_back("--backup");
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << command[0];
        EXPECT_NE(run.err.find("Cannot keep a backup of \"" + path + "\" as \"" + path + ".bak\": it is a folder."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(ReadBytes(path), before) << command[0];
    }
    // The three entries are the table, the folder in the backup's place and the CSV file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << "nothing is left beside it";
}

// In a sticky folder such as /tmp, another user's old backup cannot be
// replaced by a rename: nobody's edit of its own file there stops.
TEST_F(Kavrinstr, BackupOwnedByAnotherUserInAStickyFolderStopsTheCommand)
{
    if (::geteuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root and setpriv to run the tool as another user";
    const std::string path = Write("shared.str", SmallTable());
    const std::string before = ReadBytes(path);
    WriteBytes(path + ".bak", "root's");
    // In a sticky folder an entry can be renamed or replaced by its own owner, the folder's owner
    // or root. The folder and the old backup both belong to root here, so the other user is none
    // of these.
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    // The table belongs to the user who runs the tool, so its own ownership is not what stops the
    // command.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    const ProgramRun run = test::RunProgram("/usr/bin/setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                                 KAVRINSTR_PATH, "set", path, "0", "x", "--backup"});
    ExpectError(run, 2, "as \"" + path + ".bak\": it belongs to another user");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(ReadBytes(path + ".bak"), "root's");
}

// What a save killed between its backup's two steps left: `check` names it,
// the next save in the folder removes it.
TEST_F(Kavrinstr, LeftoverOfAKilledSaveIsNamedByCheckAndRemovedByTheNextSave)
{
    const std::string path = Write("small.str", SmallTable());
    // Provides the number of a process that has certainly ended. The child leaves through _exit so
    // that it does not run the test program's exit handlers or flush its buffers a second time.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    // Without this wait the child would stay as a zombie, whose process number still counts as in
    // use.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    // The first number in the name is the process that made the file, and it decides whether the
    // file is a leftover.
    const std::string leftover = ".kavrin-bak-" + std::to_string(gone) + "-42";
    WriteBytes(dir / leftover, ReadBytes(path));
    // The same kind of name with this test's own process number. That process is alive, so the
    // file stands for a save still under way, which check must not list and the next save must not
    // remove.
    const std::string underWay = ".kavrin-bak-" + std::to_string(::getpid()) + "-43";
    WriteBytes(dir / underWay, ReadBytes(path));

    const ProgramRun checked = Run({"check", path});
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    EXPECT_NE(checked.out.find("left by an interrupted save: " + leftover + " ("), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find(underWay), std::string::npos) << checked.out;

    ASSERT_EQ(Run({"set", path, "0", "x"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / leftover));
    EXPECT_TRUE(std::filesystem::exists(dir / underWay));
    // The file of the living process is still in the folder, and check has to stay silent about
    // it.
    EXPECT_EQ(Run({"check", path}).out.find("interrupted"), std::string::npos);
}

} // namespace
} // namespace kavrin
