// The PO writer with gettext as the judge: msgcat of what we write gives the
// same bytes, for every character a text can hold, wherever a line breaks.
#include "CodePage.h"
#include "ExchangeText.h"
#include "Format.h"
#include "RunProgram.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

std::string Utf8(char32_t ch)
{
    std::string text;
    AppendUtf8(text, ch);
    return text;
}

// Every character a string's text can come out as: each byte of each of the
// nine code pages as the export decodes it (the bytes below 0x20 as their
// control pictures), and every character of the private-use block the code
// pages give their undefined bytes.
std::vector<std::string> EveryCharacter()
{
    std::set<std::string> chars;
    for (const CodePage page : CodePage::All())
        for (int byte = 1; byte < 256; ++byte)
            if (byte != '\r' && byte != '\n')
                chars.insert(ExchangeTextFromRecord(page, std::string(1, static_cast<char>(byte))));
    for (char32_t ch = 0xF700; ch <= 0xF7FF; ++ch)
        chars.insert(Utf8(ch));
    return {chars.begin(), chars.end()};
}

// n columns of ordinary words.
std::string Words(std::size_t n)
{
    std::string text;
    while (text.size() < n)
        text += "lorem ipsum dolor ";
    return text.substr(0, n);
}

// Each character after a hyphen, after a slash, doubled inside a word and
// alone after a space, each where the line is about to break.
std::vector<std::string> CharactersAtTheBreak()
{
    std::vector<std::string> texts;
    for (const std::string& ch : EveryCharacter())
        for (std::size_t shift = 0; shift < 3; ++shift) {
            texts.push_back(Words(66 + shift) + "well-" + ch + "known words");
            texts.push_back(Words(66 + shift) + "path/" + ch + "name words");
            texts.push_back(Words(68 + shift) + "x" + ch + ch + "y and more");
            texts.push_back(Words(70 + shift) + " " + ch + "word and more");
        }
    return texts;
}

bool IsCombiningMark(char32_t ch)
{
    return (ch >= 0x0300 && ch <= 0x036F) || (ch >= 0x0591 && ch <= 0x05C7) || (ch >= 0x064B && ch <= 0x065F)
           || ch == 0x0670;
}

// Long sentences in the script of a code page, every letter carrying a
// combining mark of the page, the words of many lengths so that the lines
// break beside the marks: no line may start with one.
std::vector<std::string> TextsWithCombiningMarks(int number, char32_t firstLetter, char32_t lastLetter)
{
    const CodePage page = *CodePage::FromNumber(number);
    std::vector<std::string> letters;
    std::vector<std::string> marks;
    for (int byte = 0x20; byte < 256; ++byte) {
        const char32_t ch = page.Decode(static_cast<unsigned char>(byte));
        if (IsCombiningMark(ch))
            marks.push_back(Utf8(ch));
        else if (ch >= firstLetter && ch <= lastLetter)
            letters.push_back(Utf8(ch));
    }
    if (marks.empty() || letters.empty()) {
        ADD_FAILURE() << "no letters or marks in code page " << number;
        return {};
    }
    std::vector<std::string> texts;
    for (std::size_t start = 0; start < 12; ++start) {
        std::string text;
        for (std::size_t i = start, word = 1; text.size() < 600; ++i) {
            text += letters[i % letters.size()] + marks[i % marks.size()];
            if (i % word == 0) {
                text += i % 7 == 0 ? "-" : " ";
                word = word % 9 + 1;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> CombiningMarks()
{
    std::vector<std::string> texts;
    for (const auto& [number, first, last] : {std::tuple{1255, U'\u05D0', U'\u05EA'}, std::tuple{1256, U'\u0621', U'\u064A'},
                                              std::tuple{1258, U'a', U'z'}}) {
        const std::vector<std::string> some = TextsWithCombiningMarks(number, first, last);
        texts.insert(texts.end(), some.begin(), some.end());
    }
    return texts;
}

// printf directives where a line would break inside one (gettext never
// breaks there in a c-format message), and others it does not count as one.
std::vector<std::string> Directives()
{
    std::vector<std::string> texts;
    for (const char* directive : {"% d", "%-5s", "%- d", "%1$s", "%<PRId64>", "%%", "%5.2f", "%'d", "%+d", "%#x",
                                  "% -10s", "%.*s", "%zu", "%hhd", "%Lf"})
        for (std::size_t shift = 0; shift < 6; ++shift)
            texts.push_back(Words(70 + shift) + directive + " and " + directive + "-" + directive);
    return texts;
}

// Line breaks, tabs, quotes and backslashes, also where a line breaks.
std::vector<std::string> Escapes()
{
    std::vector<std::string> texts = {"\n", "two\nlines", "ends in a break\n", "\n\nblank lines\n\n", "tab\there",
                                      "\"quoted\"", "back\\slash\\", "Data\\Sounds\\door.wav"};
    for (std::size_t shift = 0; shift < 6; ++shift)
        for (const char* escape : {"\n", "\t", "\"", "\\", " \\ ", "\t\t", "\\n"})
            texts.push_back(Words(72 + shift) + escape + Words(90));
    return texts;
}

// Lines about as wide as the page whose characters take more bytes than
// columns: every character beyond ASCII in words of a line that fits in
// columns, or just does not; and wide characters, two columns each.
std::vector<std::string> WiderInBytesThanColumns()
{
    std::vector<std::string> beyondAscii;
    for (const std::string& ch : EveryCharacter())
        if (static_cast<unsigned char>(ch[0]) >= 0x80)
            beyondAscii.push_back(ch);
    std::vector<std::string> texts;
    for (std::size_t columns = 66; columns < 76; ++columns)
        for (std::size_t first = 0; first < beyondAscii.size(); first += columns) {
            std::string text;
            for (std::size_t i = 0; i < columns; ++i)
                text += i % 9 == 8 ? " " : beyondAscii[(first + i) % beyondAscii.size()];
            texts.push_back(text);
        }
    for (std::size_t chars = 30; chars < 42; ++chars) {
        std::string text;
        for (std::size_t i = 0; i < chars; ++i)
            text += i % 6 == 5 ? std::string(" ") : Utf8(U'\u6F22' + static_cast<char32_t>(i));
        texts.push_back(text);
    }
    return texts;
}

struct WrittenCase {
    const char* name;
    std::function<std::vector<std::string>()> texts;
    bool cFormat;
};

class PoWriter : public testing::TestWithParam<WrittenCase> {};

TEST_P(PoWriter, WritesWhatMsgcatWrites)
{
    Catalogue catalogue;
    catalogue.projectId = "A rather long project name, as a string file's name can be: dialogue and menus.str";
    catalogue.targetLanguage = "de";
    catalogue.revisionDate = "2026-12-18 12:00+0000";
    catalogue.generator = "KavrinStrEdit 1.0";
    const std::vector<std::string> texts = GetParam().texts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        catalogue.entries.push_back({"@" + std::to_string(i / 7) + ":" + std::to_string(i) + (i % 5 == 0 ? "#2" : ""),
                                     texts[i], i % 3 == 0 ? std::string() : "x " + texts[i],
                                     "position " + std::to_string(i) + ", game string", GetParam().cFormat});
    const std::string written = WrittenBytes(*FormatNamed("po"), catalogue);

    const test::TempDir dir;
    test::WriteBytes(dir / "ours.po", written);
    const test::ProgramRun msgcat =
        test::RunProgram("/bin/sh", {"-c", "msgcat -o \"$1\" \"$2\"", "sh", (dir / "theirs.po").string(),
                                     (dir / "ours.po").string()});
    if (msgcat.exitCode == 127)
        GTEST_SKIP() << "msgcat is not installed";
    ASSERT_EQ(msgcat.exitCode, 0) << msgcat.err;
    const std::string theirs = test::ReadBytes(dir / "theirs.po");
    if (theirs == written)
        return;
    const auto [ours, their] = std::mismatch(written.begin(), written.end(), theirs.begin(), theirs.end());
    const std::size_t at = written.rfind('\n', static_cast<std::size_t>(ours - written.begin()));
    const std::size_t from = at == std::string::npos ? 0 : at + 1;
    FAIL() << "msgcat writes otherwise from byte " << (ours - written.begin()) << ":\nours:\n"
           << written.substr(from, 400) << "\nmsgcat's:\n"
           << theirs.substr(from, 400);
}

INSTANTIATE_TEST_SUITE_P(Texts, PoWriter,
                         testing::Values(WrittenCase{"EveryCharacterAtTheBreak", CharactersAtTheBreak, false},
                                         WrittenCase{"CombiningMarks", CombiningMarks, false},
                                         WrittenCase{"CFormatDirectives", Directives, true},
                                         WrittenCase{"DirectivesWithoutTheFlag", Directives, false},
                                         WrittenCase{"Escapes", Escapes, false},
                                         WrittenCase{"WiderInBytesThanColumns", WiderInBytesThanColumns, false}),
                         [](const testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin::exchange
