// kavrinstr diff and merge, and what the edits tell before they renumber.

#include "Kavrinstr.h"

#include <filesystem>

namespace kavrin {
namespace {

using Compare = Kavrinstr;

// Three strings in one group. The line break and the backslash are there because the output has to
// escape them to keep each text on one line.
std::vector<StringRecord> Game()
{
    return {MakeRecord(16, 360, "one"), MakeRecord(16, 361, "two\r\nlines"), MakeRecord(16, 362, "back\\slash")};
}

// The exit codes are those of the diff program: 0 for equal files, 1 for differences, 2 for
// trouble such as a file that is not there. A script can therefore tell "different" from "failed".
TEST_F(Compare, DiffExitsAsDiffDoes)
{
    const std::string a = Write("a.str", Game());
    std::vector<StringRecord> changed = Game();
    SetRecordText(changed[1], "zwei\r\nZeilen");
    changed.push_back(MakeRecord(0xE901, 36, "gr\xFC\xDF"));
    const std::string b = Write("b.str", std::move(changed));

    const test::ProgramRun same = Run({"diff", a, a});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const test::ProgramRun differ = Run({"diff", a, b});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    // Each entry gives the kind, the key, the position in the first file and the position in the
    // second, with "-" where the string is absent. The key is in decimal, so 0xE901 appears as
    // 59649, and CR LF is shown as a single \n.
    EXPECT_EQ(differ.out, "changed\t@16:361\t1\t1\n< two\\nlines\n> zwei\\nZeilen\n"
                          "added\t@59649:36\t-\t3\n> gr\xC3\xBC\xC3\x9F\n");

    // The files are given the other way round here, so the string that was added before is now
    // removed, with a null position and text on the b side.
    const test::ProgramRun json = Run({"diff", "--json", b, a});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    EXPECT_EQ(json.out, "{\n  \"added\": [],\n  \"removed\": [\n"
                        "    {\"key\": \"@59649:36\", \"position_a\": 3, \"position_b\": null, \"text_a\": "
                        "\"gr\xC3\xBC\xC3\x9F\", \"text_b\": null}\n  ],\n  \"changed\": [\n"
                        "    {\"key\": \"@16:361\", \"position_a\": 1, \"position_b\": 1, \"text_a\": "
                        "\"zwei\\nZeilen\", \"text_b\": \"two\\nlines\"}\n  ],\n  \"moved\": []\n}\n");

    // In Windows-1251 the same bytes are Cyrillic letters.
    const test::ProgramRun cyrillic = Run({"diff", a, b, "--code-page", "1251"});
    // The bytes FC and DF are ü and ß in Windows-1252, but ь and Я in Windows-1251; the expected
    // bytes are the UTF-8 of those two letters.
    EXPECT_NE(cyrillic.out.find("> gr\xD1\x8C\xD0\xAF\n"), std::string::npos) << cyrillic.out;

    ExpectError(Run({"diff", a, (dir / "missing.str").string()}), 2, "missing.str");
    EXPECT_NE(Run({"diff", "--help"}).out.find("the code page the texts of both files are stored in"), std::string::npos);
}

TEST_F(Compare, MergeWritesTheResultWithAndWithoutConflicts)
{
    const std::string base = Write("base.str", Game());
    std::vector<StringRecord> updated = Game();
    SetRecordText(updated[0], "ONE");
    const std::string update = Write("new.str", std::move(updated));
    const std::string out = (dir / "out.str").string();

    std::vector<StringRecord> mine = Game();
    mine.push_back(MakeRecord(0xE901, 36, "mine"));
    const test::ProgramRun clean = Run({"merge", base, update, Write("mine.str", std::move(mine)), "-o", out});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    // The counts tell what was taken from NEW. The string that only MINE has is not counted as
    // added, yet it stays in the result, which therefore holds the three strings of the base and
    // one more.
    EXPECT_EQ(clean.out, "1 text taken, 0 strings added, 0 strings removed, 0 conflicts\n");
    EXPECT_EQ(TextOf(Read(out)[0]), "ONE");
    EXPECT_EQ(Read(out).size(), 4u);

    std::vector<StringRecord> rival = Game();
    SetRecordText(rival[0], "uno");
    // NEW and MINE changed the same text in different ways. The merge exits with 1 but still
    // writes its result, with MINE's text in place: the output held "ONE" from the merge before,
    // and now holds "uno".
    const test::ProgramRun conflict = Run({"merge", base, update, Write("rival.str", std::move(rival)), "-o", out});
    EXPECT_EQ(conflict.exitCode, 1) << conflict.err;
    EXPECT_NE(conflict.out.find("conflict\t@16:360\tchanged in NEW and in MINE"), std::string::npos) << conflict.out;
    EXPECT_NE(conflict.out.find(", 1 conflict\n"), std::string::npos) << conflict.out;
    EXPECT_EQ(TextOf(Read(out)[0]), "uno");

    // A merge that cannot read one of its inputs must leave an existing output file as it was.
    const std::string untouched = test::ReadBytes(out);
    ExpectError(Run({"merge", base, (dir / "missing.str").string(), base, "-o", out}), 2, "missing.str");
    EXPECT_EQ(test::ReadBytes(out), untouched);
}

struct DryRunCase {
    const char* command;
    std::string lines; // POSITION, old pair, new pair
};

TEST_F(Compare, DryRunListsThePairsTheEditThenChanges)
{
    // The loop adds positions 3 to 6 with the indexes 36, 68, 100 and 132, which are 32 apart.
    std::vector<StringRecord> records = Game();
    for (std::uint16_t i = 0; i < 4; ++i)
        records.push_back(MakeRecord(0xE901, static_cast<std::uint16_t>(36 + 32 * i), "added " + std::to_string(i)));
    const std::string file = Write("game.str", records);
    const std::string before = test::ReadBytes(file);

    // Both commands act on position 4, whose index is 68. The inserted string takes 68 and pushes
    // the old 68, 100 and 132 up by 32, at the new positions 5 to 7. Removing it lets the old 100
    // and 132 move down to 68 and 100, at positions 4 and 5.
    const DryRunCase cases[] = {
        {"insert", "5\t@59649:68\t@59649:100\n6\t@59649:100\t@59649:132\n7\t@59649:132\t@59649:164\n"},
        {"remove", "4\t@59649:100\t@59649:68\n5\t@59649:132\t@59649:100\n"},
    };
    for (const DryRunCase& row : cases) {
        SCOPED_TRACE(row.command);
        const test::ProgramRun preview = Run({row.command, file, "4", "--dry-run"});
        EXPECT_EQ(preview.exitCode, 0) << preview.err;
        EXPECT_EQ(preview.out, row.lines);
        EXPECT_EQ(test::ReadBytes(file), before);

        // The edit itself then gives exactly those strings their new pairs.
        const std::string copy = (dir / (std::string(row.command) + ".str")).string();
        std::vector<std::string> edit{row.command, file, "4", "-o", copy};
        if (std::string(row.command) == "insert")
            edit.push_back("text");
        ASSERT_EQ(Run(edit).exitCode, 0);
        const CStringTable after = Read(copy);
        std::string done;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Finds where the string stood before the edit: one place earlier after an insert, one
            // later after a remove. For i = 0 after an insert the subtraction wraps round, but the
            // test of i below fails first and the value is not used.
            const std::size_t old = std::string(row.command) == "insert" ? i - 1 : i + 1;
            // The bound skips the strings before the edit and the inserted one itself. For insert
            // it is 4, so the comparison starts at 5; for remove the r takes one off, and it
            // starts at 4, where the next string has moved in.
            if (i > 4 - (row.command[0] == 'r') && old < records.size()
                && IdentifierOf(after[i]) != IdentifierOf(records[old]))
                done += std::to_string(i) + "\t@59649:" + std::to_string(records[old].nStringIndex) + "\t@59649:"
                        + std::to_string(after[i].nStringIndex) + "\n";
        }
        EXPECT_EQ(done, row.lines);
    }
}

// Without --backup an edit in place leaves no .bak file. With it, the .bak file holds what the
// file was just before that run, so here the result of the first set and not the file as first
// written.
TEST_F(Compare, EditInPlaceKeepsABackupWhenAsked)
{
    const std::string file = Write("game.str", Game());
    ASSERT_EQ(Run({"set", file, "0", "first"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    const std::string first = test::ReadBytes(file);
    ASSERT_EQ(Run({"set", file, "0", "second", "--backup"}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(file + ".bak"), first);
    EXPECT_NE(test::ReadBytes(file), first);
}

} // namespace
} // namespace kavrin
