// kavrinstr find and replace on real files: the editor's query, listed as
// list lists strings, and Replace All's batch written as the edits write.
#include "Kavrinstr.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

using test::ProgramRun;
using test::ReadBytes;

// Position in this list is the position the program prints, so the first record is 0 and "tab" is
// 4. Without regard to case, "sword" occurs four times in three of the records: once each at 0 and
// 1, and twice at 2, inside "swordsman" and as "SWORD". The expected counts below rest on these
// texts, so a changed or added record changes them too.
std::vector<StringRecord> SearchTable()
{
    return {Rec(0x10, 1, "Sword of the North"), Rec(0x10, 2, "a sword\r\nand a shield"),
            Rec(0x10, 3, "swordsman\tSWORD"), Rec(0xE901, 36, "Gold\r\nCoins"), Rec(0xE901, 68, "tab")};
}

// Keeps the order of the records, so comparing the whole list also proves that strings without a
// match came through untouched.
std::vector<std::string> TextsOf(const CStringTable& table)
{
    std::vector<std::string> texts;
    for (const StringRecord& record : table.Records())
        texts.emplace_back(TextOf(record));
    return texts;
}

// The command, FILE, then the rest.
std::vector<std::string> Args(const char* command, const std::string& file, const std::vector<std::string>& rest)
{
    // Options follow the positional arguments, so the case's list can hold PATTERN and flags
    // together and still come after FILE.
    std::vector<std::string> args{command, file};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

// One run of find: status is 0 when at least one string is listed and 1 when none is, with or
// without --json.
struct FindCase {
    const char* name;
    std::vector<std::string> args; // PATTERN and options
    std::string printed;
    int status;
};

class Find : public Kavrinstr, public testing::WithParamInterface<FindCase> {};

// Finding nothing is an answer and not an error, so stderr has to stay empty even for the rows
// that expect status 1.
TEST_P(Find, ListsTheMatchingStrings)
{
    const FindCase& c = GetParam();
    const ProgramRun run = Run(Args("find", Write("table.str", SearchTable()), c.args));
    EXPECT_EQ(run.exitCode, c.status) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.printed);
}

// A line holds position, array id in decimal, string index and text, so 0xE901 prints as 59649.
// Line breaks and tabs are printed as \n and \t, which keeps one string on one line. A stored CR
// LF counts as a single \n for the pattern: "d\nC" finds "Gold\r\nCoins". WholeWord leaves only
// position 1, since position 0 has a capital S and position 2 has "swordsman" and "SWORD".
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, Find,
    testing::Values(
        FindCase{"AnyCase",
                 {"sword"},
                 "0\t16\t1\tSword of the North\n1\t16\t2\ta sword\\nand a shield\n2\t16\t3\tswordsman\\tSWORD\n",
                 0},
        FindCase{"MatchCase", {"Sword", "--match-case"}, "0\t16\t1\tSword of the North\n", 0},
        FindCase{"WholeWord", {"sword", "--whole-word", "--match-case"}, "1\t16\t2\ta sword\\nand a shield\n", 0},
        FindCase{"RegexOverALineBreak", {"d\\nC", "--regex"}, "3\t59649\t36\tGold\\nCoins\n", 0},
        FindCase{"RegexAnchorsTheWholeText", {"^s.*d$", "--regex"}, "2\t16\t3\tswordsman\\tSWORD\n", 0},
        FindCase{"Nothing", {"dragon"}, "", 1},
        FindCase{"Json",
                 {"gold", "--json"},
                 "[\n  {\"position\": 3, \"array_id\": 59649, \"string_index\": 36, \"text\": \"Gold\\nCoins\"}\n]\n",
                 0},
        FindCase{"JsonNothing", {"dragon", "--json"}, "[]\n", 1}),
    [](const testing::TestParamInfo<FindCase>& row) { return row.param.name; });

// The record holds upper case in code page 1251 and the pattern is lower case in UTF-8, so a match
// needs both the conversion and case folding beyond ASCII. The second record shares no such match
// and must not be listed.
TEST_F(Kavrinstr, FindTakesAndPrintsTheTextsInTheCodePage)
{
    const std::string path = Write("ru.str", {Rec(1, 1, "\xC6\xD3\xCA"), Rec(1, 2, "\xEA\xEE\xF2")});
    const ProgramRun run = Run({"find", path, "\xD0\xB6\xD1\x83\xD0\xBA", "--code-page", "1251"}); // жук
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0\t1\t1\t\xD0\x96\xD0\xA3\xD0\x9A\n"); // ЖУК
}

// No status is kept here because each row has to succeed. The texts list all five strings, changed
// or not.
struct ReplaceCase {
    const char* name;
    std::vector<std::string> args; // PATTERN REPLACEMENT and options
    std::string printed;
    std::vector<std::string> texts; // of the file afterwards
};

class Replace : public Kavrinstr, public testing::WithParamInterface<ReplaceCase> {};

// The file is read back from disk after the run, so the row checks what was saved and not just the
// count that was printed.
TEST_P(Replace, ChangesEveryMatchInPlace)
{
    const ReplaceCase& c = GetParam();
    const std::string path = Write("table.str", SearchTable());
    const ProgramRun run = Run(Args("replace", path, c.args));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.printed);
    EXPECT_EQ(TextsOf(Read(path)), c.texts);
}

// The replacement goes in as typed, whatever the case of the match: "Sword" and "SWORD" both
// become "axe", and "swordsman" becomes "axesman". The pattern "^" matches once per string, not
// once per line, which gives 5 in 5 though two strings hold a line break. "\n" takes the whole CR
// LF, so no lone CR stays behind, and a newline in the replacement is stored as CR LF.
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, Replace,
    testing::Values(
        ReplaceCase{"AnyCase",
                    {"sword", "axe"},
                    "Replaced 4 occurrences in 3 strings.\n",
                    {"axe of the North", "a axe\r\nand a shield", "axesman\taxe", "Gold\r\nCoins", "tab"}},
        ReplaceCase{"WholeWordMatchCase",
                    {"SWORD", "blade", "--whole-word", "--match-case"},
                    "Replaced 1 occurrence in 1 string.\n",
                    {"Sword of the North", "a sword\r\nand a shield", "swordsman\tblade", "Gold\r\nCoins", "tab"}},
        ReplaceCase{"RegexGroups",
                    {"(\\w+) of the (\\w+)", "\\2 of the \\1", "--regex"},
                    "Replaced 1 occurrence in 1 string.\n",
                    {"North of the Sword", "a sword\r\nand a shield", "swordsman\tSWORD", "Gold\r\nCoins", "tab"}},
        ReplaceCase{"RegexEmptyMatchAtTheStart",
                    {"^", "> ", "--regex"},
                    "Replaced 5 occurrences in 5 strings.\n",
                    {"> Sword of the North", "> a sword\r\nand a shield", "> swordsman\tSWORD", "> Gold\r\nCoins",
                     "> tab"}},
        ReplaceCase{"RegexLineBreaks",
                    {"\\n", " ", "--regex"},
                    "Replaced 2 occurrences in 2 strings.\n",
                    {"Sword of the North", "a sword and a shield", "swordsman\tSWORD", "Gold Coins", "tab"}},
        ReplaceCase{"ALineBreakInTheReplacement",
                    {" of ", "\n"},
                    "Replaced 1 occurrence in 1 string.\n",
                    {"Sword\r\nthe North", "a sword\r\nand a shield", "swordsman\tSWORD", "Gold\r\nCoins", "tab"}}),
    [](const testing::TestParamInfo<ReplaceCase>& row) { return row.param.name; });

// The run with -o comes first and must leave the input alone, because the second run starts from
// the same file and is compared with the first one's result.
TEST_F(Kavrinstr, ReplaceWritesElsewhereOrKeepsABackup)
{
    const std::string path = Write("table.str", SearchTable());
    const std::string before = ReadBytes(path);
    const std::string out = (dir / "out.str").string();
    const ProgramRun elsewhere = Run({"replace", path, "gold", "silver", "-o", out});
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_EQ(ReadBytes(path), before);
    // Position 3 is "Gold\r\nCoins": only the matched word changes and the line break stays.
    EXPECT_EQ(TextOf(Read(out)[3]), "silver\r\nCoins");
    const ProgramRun kept = Run({"replace", path, "gold", "silver", "--backup"});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(ReadBytes(path + ".bak"), before);
    // Writing in place and writing elsewhere have to give the same bytes for the same replacement.
    EXPECT_EQ(ReadBytes(path), ReadBytes(out));
}

// Only the strings with a match are listed, in find's format but with their new texts, so
// positions 3 and 4 do not appear. The summary is the same one a real run prints.
TEST_F(Kavrinstr, ReplaceDryRunPrintsTheNewTextsAndWritesNothing)
{
    const std::string path = Write("table.str", SearchTable());
    const std::string before = ReadBytes(path);
    const ProgramRun run = Run({"replace", path, "sword", "axe", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0\t16\t1\taxe of the North\n1\t16\t2\ta axe\\nand a shield\n2\t16\t3\taxesman\\taxe\n"
                       "Replaced 4 occurrences in 3 strings.\n");
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(Kavrinstr, ReplaceThatMatchesNothingWritesNothing)
{
    const std::string path = Write("table.str", SearchTable());
    const std::string before = ReadBytes(path);
    const std::string out = (dir / "out.str").string();
    // Both ways of writing are tried: in place, where the input must keep its bytes, and with -o,
    // where the output file must not even be created. The status is 1, as for a find without a
    // match, and not the 2 of a bad argument.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"replace", path, "dragon", "x"},
                                                 {"replace", path, "dragon", "x", "-o", out}})
        ExpectError(Run(args), 1,
                    "kavrinstr: no string of \"" + path + "\" matches \"dragon\"; nothing was written.");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Replacing "sword" with itself counts as a match, so the run succeeds and reports it: with
// --match-case that is one in "a sword" and one in "swordsman", hence 2 in 2.
TEST_F(Kavrinstr, ReplaceThatChangesNoTextLeavesTheFileAsItIs)
{
    const std::string path = Write("table.str", SearchTable());
    // A rewrite would leave the same bytes, so only the time of the last write can show that the
    // file was not touched.
    const auto written = std::filesystem::last_write_time(path);
    const std::string out = (dir / "out.str").string();
    const ProgramRun run = Run({"replace", path, "sword", "sword", "--match-case"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Replaced 2 occurrences in 2 strings.\n");
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    // Written elsewhere, the result is there as asked.
    EXPECT_EQ(Run({"replace", path, "sword", "sword", "--match-case", "-o", out}).exitCode, 0);
    EXPECT_EQ(ReadBytes(out), ReadBytes(path));
}

// A query refused before any work is done: the message is given without the program's name in
// front, which the test adds.
struct BadQueryCase {
    const char* name;
    std::vector<std::string> args; // after FILE
    std::string message;
};

class BadQuery : public Kavrinstr, public testing::WithParamInterface<BadQueryCase> {};

TEST_P(BadQuery, IsABadArgument)
{
    const BadQueryCase& c = GetParam();
    const std::string path = Write("table.str", SearchTable());
    const std::string before = ReadBytes(path);
    // The first element of a row is the command and FILE goes in right after it, so a row must
    // have at least one element.
    std::vector<std::string> args{c.args[0], path};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    ExpectError(Run(args), 2, "kavrinstr: " + c.message + "\n");
    EXPECT_EQ(ReadBytes(path), before);
}

// Places are counted from 1 in the pattern as it was typed. "(sword" has six characters, so the
// missing parenthesis is reported at 7, just past the end. In "a{2,1}" character 6 is the closing
// brace, and --whole-word must not shift that number. The text errors name the argument at fault,
// PATTERN or REPLACEMENT, and "\xC3" fails at 1 because it begins a UTF-8 sequence that never
// continues.
INSTANTIATE_TEST_SUITE_P(
    Kavrinstr, BadQuery,
    testing::Values(
        BadQueryCase{"InvalidRegex",
                     {"find", "(sword", "--regex"},
                     "The regular expression is not valid: missing closing parenthesis (at character 7)."},
        BadQueryCase{"InvalidRegexWholeWord",
                     {"replace", "a{2,1}", "x", "--regex", "--whole-word"},
                     "The regular expression is not valid: numbers out of order in {} quantifier (at character 6)."},
        BadQueryCase{"EmptyPattern", {"find", ""}, "PATTERN is empty: give the text to look for."},
        BadQueryCase{"PatternNotUtf8", {"find", "a\xFF"}, "PATTERN: The text is not valid Unicode at character 2."},
        BadQueryCase{"ReplacementNotUtf8",
                     {"replace", "a", "\xC3"},
                     "REPLACEMENT: The text is not valid Unicode at character 1."}),
    [](const testing::TestParamInfo<BadQueryCase>& row) { return row.param.name; });

} // namespace
} // namespace kavrin
