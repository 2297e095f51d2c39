// Our PO reader with gettext as the judge: files that gettext's tools and
// translate-toolkit write read as libgettextpo reads them, message for message.
#include "CodePage.h"
#include "Export.h"
#include "Format.h"
#include "GettextReader.h"
#include "RunProgram.h"
#include "StringTable.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

// Text i gets the pair 16:(360 + i) whatever the start, so with from = 1 text 1 is still 16:361
// and only text 0 is missing. The added record shares the pair 16:360: after text 0 it is the
// second holder, and in the table that starts at 1 it is the only one.
CStringTable Table(const std::vector<std::string>& texts, std::size_t from = 0)
{
    std::vector<StringRecord> records;
    for (std::size_t i = from; i < texts.size(); ++i)
        records.push_back(MakeRecord(16, static_cast<std::uint16_t>(360 + i), texts[i]));
    records.push_back(MakeRecord(16, 360, "twice the pair"));
    return CStringTable(std::move(records));
}

// Texts a careless reader would change, in Windows-1252.
std::vector<std::string> Texts(const char* mark)
{
    // Texts 1 and 2 carry no mark, so they are the same in every table built here; the others
    // differ only by it. The run of 90 letters is longer than a line of gettext's page and has no
    // place to break, and 0x81 and 0x9D are bytes Windows-1252 leaves undefined.
    return {std::string("Size: %d ") + mark, "two\r\nlines\r\n", "\"quoted\", tab\there, back\\slash",
            "Data\\Sounds\\door.wav " + std::string(mark),
            std::string(90, 'w') + " long line that gettext breaks " + mark + " " + std::string(30, 'v'),
            "caf\xE9 \x80 \x81 \x9D \xFF" + std::string(mark)};
}

void Export(const CStringTable& file, const CStringTable* original, const char* format, const std::filesystem::path& path)
{
    const CodedTable coded{file, {}};
    // BuildExport gets a pointer into this optional, so it has to live until the bytes are
    // written. Without an original the pointer is null and the catalogue is built from the one
    // table alone, as for en.pot.
    const std::optional<CodedTable> source = original ? std::optional<CodedTable>(CodedTable{*original, {}}) : std::nullopt;
    ExportSettings settings;
    settings.projectId = "t.str";
    settings.targetLanguage = "de";
    const Format& writer = *FormatNamed(format);
    test::WriteBytes(path, WrittenBytes(writer, BuildExport(coded, source ? &*source : nullptr, writer, settings).catalogue));
}

struct ToolCase {
    const char* name;
    const char* script; // makes out.po in the folder $1 from en.pot, de.po, de.xlf, de.csv and new.pot
};

class GettextJudge : public testing::TestWithParam<ToolCase> {};

TEST_P(GettextJudge, ReadsWhatGettextReads)
{
    const test::TempDir dir;
    const CStringTable english = Table(Texts("en"));
    const CStringTable german = Table(Texts("de"));
    Export(english, nullptr, "po", dir / "en.pot");
    Export(german, &english, "po", dir / "de.po");
    Export(german, &english, "xliff", dir / "de.xlf");
    Export(german, &english, "csv", dir / "de.csv");
    // The next version of the game: texts changed and one gone.
    Export(Table(Texts("new"), 1), nullptr, "po", dir / "new.pot");

    // The argument after the script becomes $0, which is why a plain "sh" stands before the folder
    // that the scripts read as $1. A shell gives 127 for a command it cannot find.
    const test::ProgramRun tool = test::RunProgram("/bin/sh", {"-c", GetParam().script, "sh", dir.path().string()});
    if (tool.exitCode == 127)
        GTEST_SKIP() << "a tool is not installed: " << tool.err;
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const std::string po = test::ReadBytes(dir / "out.po");
    const test::GettextRead gettext = test::ReadWithGettext(po);
    ASSERT_FALSE(gettext.refused) << gettext.firstError;
    // Two readers that both find nothing would agree, so the comparison counts only if the tool's
    // file really holds messages. Each table exports seven strings, six texts and the repeated
    // pair.
    ASSERT_GT(gettext.messages.size(), 5u);
    EXPECT_EQ(test::DifferenceBetween(test::ReadWithOurReader(po), gettext), "") << po;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, GettextJudge,
    testing::Values(ToolCase{"MsgcatRewrapped", "cd \"$1\" && msgcat -w 30 de.po -o out.po"},
                    ToolCase{"MsgcatWithCrLf", "cd \"$1\" && msgcat de.po | sed 's/$/\\r/' >out.po"},
                    ToolCase{"MsgmergePreviousAndObsolete", "cd \"$1\" && msgmerge -q --previous -o out.po de.po new.pot"},
                    ToolCase{"MsgattribFuzzy", "cd \"$1\" && msgattrib --set-fuzzy --no-wrap -o out.po de.po"},
                    ToolCase{"MsgattribObsolete",
                             "cd \"$1\" && msgmerge -q -o merged.po de.po new.pot && msgattrib --only-obsolete "
                             "--clear-obsolete merged.po -o cleared.po && msgcat merged.po cleared.po --use-first "
                             "-o out.po"},
                    ToolCase{"Xliff2po", "cd \"$1\" && xliff2po --progress=none de.xlf out.po"},
                    ToolCase{"Csv2po", "cd \"$1\" && csv2po --progress=none de.csv out.po"}),
    [](const testing::TestParamInfo<ToolCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin::exchange
