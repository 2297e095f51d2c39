/*
 * Runs kavrinstr with and without --code-page on a small table whose texts are stored in
 * Windows-1251, and checks what it prints, stores and refuses. The expected texts are written in
 * UTF-8, and one helper turns them into the bytes of a code page, so that output is compared as
 * UTF-8 and the file's contents as bytes. Reading commands have to show the original words;
 * editing commands have to store the given text's bytes and leave the other strings alone. The
 * tests of refused calls also compare the file before and after, which must be the same.
 */
#include "CodePage.h"
#include "Kavrinstr.h"

#include <gtest/gtest.h>

namespace kavrin {
namespace {

const std::string gold = "У вас недостаточно золота. Возвращайтесь позже.";
const std::string save = "Сохранить игру";

// Gives the bytes a UTF-8 text has in a code page. The number must be one FromNumber knows,
// because its result is dereferenced unchecked. A text the code page cannot hold fails the test
// without stopping it.
std::string In(int codePage, const std::string& utf8)
{
    const EncodeResult encoded = CodePage::FromNumber(codePage)->EncodeUtf8(utf8);
    EXPECT_TRUE(encoded.ok()) << encoded.error;
    return encoded.bytes;
}

// A file of a Russian translation: the game's own lines and translated ones.
std::vector<StringRecord> RussianTable()
{
    // "Gold: %d" is plain ASCII and has the same bytes in all the Windows code pages used here, so
    // only the other two texts show whether the right one was used.
    return {MakeRecord(0x0010, 1, "Gold: %d"), MakeRecord(0x0010, 2, In(1251, gold)),
            MakeRecord(0xE901, 36, In(1251, save))};
}

class CodePageOption : public Kavrinstr {};

TEST_F(CodePageOption, ListShowAndJsonDecodeTheTextsInTheCodePageGiven)
{
    const std::string path = Write("ru.str", RussianTable());
    // One code page under four names: the full name, the cp form, the bare number, and the full
    // name with a capital letter.
    for (const std::string name : {"windows-1251", "cp1251", "1251", "Windows-1251"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run({"show", path, "1", "--code-page", name}).out, gold + "\n");
        const test::ProgramRun list = Run({"list", path, "--code-page", name});
        EXPECT_NE(list.out.find("\t" + save + "\n"), std::string::npos) << list.out;
        const test::ProgramRun json = Run({"list", path, "--json", "--code-page", name});
        EXPECT_NE(json.out.find("\"text\": \"" + gold + "\""), std::string::npos) << json.out;
    }
    // The same bytes read as Windows-1252 when no code page is given.
    EXPECT_EQ(Run({"show", path, "@0xE901:36"}).out, CodePage().DecodeToUtf8(In(1251, save)) + "\n");
}

// The first of args is the command. The test puts the file's path after it and the text and option
// at the end, so {"set", "0"} becomes set FILE 0 TEXT --code-page windows-1251.
struct EditRow {
    const char* name;
    std::vector<std::string> args; // after FILE
    std::size_t position;          // of the string that gets the text
    int codePage;
    std::string utf8;
};

class CodePageEdit : public CodePageOption, public testing::WithParamInterface<EditRow> {};

// Only the edited string changes, and it holds the text's bytes in the code
// page given; the other strings keep theirs.
TEST_P(CodePageEdit, StoresTheTextsBytesInTheCodePageGiven)
{
    const EditRow& row = GetParam();
    const std::string path = Write("ru.str", RussianTable());
    std::vector<std::string> args = {row.args.front(), path};
    args.insert(args.end(), row.args.begin() + 1, row.args.end());
    args.insert(args.end(), {row.utf8, "--code-page", "windows-" + std::to_string(row.codePage)});
    const test::ProgramRun run = Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const CStringTable after = Read(path);
    EXPECT_EQ(TextOf(after.Records().at(row.position)), In(row.codePage, row.utf8));
    // The edited string is taken out so that the rest can be compared one by one. After set it is
    // also taken out of the old table; insert and append have no old counterpart. InsertCyrillic,
    // for example, leaves four strings, and without position 2 the three old ones remain.
    std::vector<StringRecord> others = after.Records();
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(row.position));
    std::vector<StringRecord> before = RussianTable();
    if (row.args.front() == "set")
        before.erase(before.begin() + static_cast<std::ptrdiff_t>(row.position));
    EXPECT_EQ(others.size(), before.size());
    // The size check above does not stop the test, so the loop ends at the shorter of the two
    // tables.
    for (std::size_t i = 0; i < std::min(others.size(), before.size()); ++i)
        EXPECT_EQ(TextOf(others[i]), TextOf(before[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodePageEdit,
    testing::Values(EditRow{"SetCyrillic", {"set", "0"}, 0, 1251, "Золото: %d"},
                    EditRow{"InsertCyrillic", {"insert", "@0xE901:36"}, 2, 1251, "Загрузить игру"},
                    EditRow{"AppendPolish", {"append", "end"}, 3, 1250, "Zapisz grę – później?"},
                    EditRow{"SetGreek", {"set", "1"}, 1, 1253, "Αποθήκευση παιχνιδιού"}),
    [](const testing::TestParamInfo<EditRow>& row) { return std::string(row.param.name); });

// The message names the first character that does not fit and counts from 1 in characters, not
// bytes: in "Zapisz grę" the ę is the tenth. Windows-1251 lacks the letter too, so naming that
// code page changes only the name in the message.
TEST_F(CodePageOption, ATextTheCodePageCannotHoldIsRefusedNamingIt)
{
    const std::string path = Write("ru.str", RussianTable());
    const std::string before = test::ReadBytes(path);
    ExpectError(Run({"set", path, "0", "Zapisz grę"}), 2,
                "The text cannot be stored: the character \"ę\" (U+0119) at character 10 is not in the string "
                "file's code page (Windows-1252).");
    ExpectError(Run({"set", path, "0", "Zapisz grę", "--code-page", "1251"}), 2, "code page (Windows-1251).");
    EXPECT_EQ(test::ReadBytes(path), before);
}

TEST_F(CodePageOption, AnUnknownNameIsAUsageErrorThatListsTheNames)
{
    const std::string path = Write("ru.str", RussianTable());
    const std::string before = test::ReadBytes(path);
    // Each of the seven calls is complete without the option, so the wrong name is the only thing
    // to complain about, in commands that only read as well as in those that edit. The number 1259
    // lies just past the last one listed.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list", path}, {"show", path, "0"}, {"check", path}, {"set", path, "0", "x"},
          {"insert", path, "2", "x"}, {"append", path, "end", "x"}, {"remove", path, "2"}}) {
        for (const std::string name : {"koi8-r", "utf-8", "1259", ""}) {
            SCOPED_TRACE(args.front() + " --code-page " + name);
            std::vector<std::string> withName = args;
            withName.insert(withName.end(), {"--code-page", name});
            const test::ProgramRun run = Run(withName);
            ExpectError(run, 2, "there is no code page \"" + name + "\"; the code pages are windows-1250, windows-1251, "
                                "windows-1252, windows-1253, windows-1254, windows-1255, windows-1256, "
                                "windows-1257, windows-1258");
        }
    }
    EXPECT_EQ(test::ReadBytes(path), before);
}

// The guess is a hint and leaves the exit code at 0. It is printed only when it differs from the
// code page in use: the Russian file gets it under the default and not under cp1251, and a file of
// pure ASCII gets none.
TEST_F(CodePageOption, CheckSaysWhichCodePageTheTextsLookLikeWhenItDiffers)
{
    const std::string russian = Write("ru.str", RussianTable());
    const test::ProgramRun guessed = Run({"check", russian});
    EXPECT_EQ(guessed.exitCode, 0) << guessed.err;
    EXPECT_NE(guessed.out.find("\ncode page guess: windows-1251\n"), std::string::npos) << guessed.out;

    const test::ProgramRun given = Run({"check", russian, "--code-page", "cp1251"});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_EQ(given.out.find("code page guess"), std::string::npos) << given.out;

    const std::string english = Write("en.str", {MakeRecord(0x0010, 1, "Gold: %d"), MakeRecord(0x0010, 2, "Quit")});
    EXPECT_EQ(Run({"check", english, "--code-page", "1251"}).out.find("code page guess"), std::string::npos);

    // Western texts that read right: no guess, whatever the detector makes of them.
    const std::string french = Write("fr.str", {MakeRecord(0x0010, 1, "Caf\xE9 au lait"), MakeRecord(0x0010, 2, "Quit")});
    EXPECT_EQ(Run({"check", french}).out.find("code page guess"), std::string::npos);
}

} // namespace
} // namespace kavrin
