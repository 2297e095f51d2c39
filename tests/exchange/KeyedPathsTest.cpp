// Every path that matches strings by key, on tables that hold a pair more
// than once: the N-th string of a pair in one table meets the N-th of the
// other, whatever order the tables keep their strings in.
#include "Export.h"
#include "Format.h"
#include "Import.h"
#include "Records.h"
#include "StringTable.h"
#include "TableDiff.h"
#include "TableMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavrin::exchange {
namespace {

using test::Rec;
using Lines = std::vector<std::string>;

Lines DiffLines(const CStringTable& a, const CStringTable& b)
{
    auto position = [](const std::optional<std::size_t>& p) { return p ? std::to_string(*p) : std::string("-"); };
    Lines lines;
    for (const Difference& d : DiffTables(a, b).All())
        lines.push_back(std::string(KindName(d.kind)) + " " + FormatKey(d.key) + " " + position(d.positionA) + " "
                        + position(d.positionB));
    return lines;
}

// B exported against A as its original, the CSV bytes read back with two
// entries more (a key repeated, a key neither holds, twice), imported into A
// with A as the original: "POSITION=text" for each text that changes, then
// "LINE KEY: reason" for each entry refused.
Lines ImportLines(const CStringTable& a, const CStringTable& b)
{
    const Format& csv = *FormatNamed("csv");
    const CodedTable original{a, {}};
    const ExportResult exported = BuildExport({b, {}}, &original, csv, ExportSettings());
    Catalogue catalogue = exported.catalogue;
    if (!catalogue.entries.empty())
        catalogue.entries.push_back(catalogue.entries.front());
    catalogue.entries.push_back({"@7:7#3", "none", "keine", {}, false});
    catalogue.entries.push_back({"@0x7:7#3", "none", "keine", {}, false});
    const TranslationRead read = csv.read(WrittenBytes(csv, catalogue), "t.csv");
    EXPECT_TRUE(read.ok()) << read.error;
    const ImportPlan plan = PlanImport(original, read.translation, &original, {});
    Lines lines;
    for (const BatchText replaced : plan.edit.replacements)
        lines.push_back(std::to_string(replaced.position) + "=" + std::string(replaced.text));
    for (const ImportMessage& error : plan.errors)
        lines.push_back(std::to_string(error.line) + " " + error.key + ": " + error.reason);
    return lines;
}

// The update B taken into A from A: the merged table as "ARRAYID:STRINGINDEX=text",
// then "conflict KEY" for each conflict.
Lines MergeLines(const CStringTable& a, const CStringTable& b)
{
    const MergeResult merged = MergeTables(a, b, a);
    Lines lines;
    for (const StringRecord& record : merged.table)
        lines.push_back(std::to_string(record.nArrayId) + ":" + std::to_string(record.nStringIndex) + "="
                        + std::string(TextOf(record)));
    for (const MergeConflict& conflict : merged.conflicts)
        lines.push_back("conflict " + FormatKey(conflict.key));
    return lines;
}

struct KeyedCase {
    const char* name;
    std::vector<StringRecord> a;
    std::vector<StringRecord> b;
    Lines diff;
    Lines import;
    Lines merge;
};

class KeyedPaths : public testing::TestWithParam<KeyedCase> {};

TEST_P(KeyedPaths, MatchTheNthHolderOfAPairWithTheNth)
{
    const CStringTable a(GetParam().a);
    const CStringTable b(GetParam().b);
    EXPECT_EQ(DiffLines(a, b), GetParam().diff);
    EXPECT_EQ(ImportLines(a, b), GetParam().import);
    EXPECT_EQ(MergeLines(a, b), GetParam().merge);
}

// The refusals each import ends with: the first entry again, and a key
// neither table holds, twice.
Lines Refused(std::size_t entries, const char* firstKey)
{
    Lines lines;
    if (firstKey)
        lines.push_back(std::to_string(entries + 2) + " " + firstKey
                        + ": the key stands more than once in the file (first at line 2)");
    const std::size_t absent = entries + (firstKey ? 3 : 2);
    lines.push_back(std::to_string(absent) + " @7:7#3: the string file holds no string with this key");
    lines.push_back(std::to_string(absent + 1) + " @0x7:7#3: the key stands more than once in the file (first at line "
                    + std::to_string(absent) + ")");
    return lines;
}

Lines Joined(Lines lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

const KeyedCase kKeyedCases[] = {
    {"ThirdHolderChanged",
     {Rec(1, 1, "x"), Rec(1, 1, "y"), Rec(1, 1, "z"), Rec(2, 2, "w")},
     {Rec(1, 1, "x"), Rec(1, 1, "y"), Rec(1, 1, "Z"), Rec(2, 2, "w")},
     {"changed @1:1#3 2 2"},
     Joined({"2=Z"}, Refused(4, "@1:1")),
     {"1:1=x", "1:1=y", "1:1=Z", "2:2=w"}},
    // The holders behind a removed one each take the repeat number before theirs.
    {"SecondHolderRemoved",
     {Rec(1, 1, "a"), Rec(1, 1, "b"), Rec(1, 1, "c"), Rec(2, 2, "d")},
     {Rec(1, 1, "a"), Rec(1, 1, "c"), Rec(2, 2, "d")},
     {"changed @1:1#2 1 1", "removed @1:1#3 2 -"},
     Joined({"1=c"}, Refused(3, "@1:1")),
     {"1:1=a", "1:1=c", "2:2=d"}},
    {"PairsOnlyInOneTable",
     {Rec(1, 1, "a"), Rec(3, 3, "q"), Rec(3, 3, "r"), Rec(3, 3, "s")},
     {Rec(1, 1, "a"), Rec(4, 4, "t"), Rec(4, 4, "u")},
     {"added @4:4 - 1", "added @4:4#2 - 2", "removed @3:3 1 -", "removed @3:3#2 2 -", "removed @3:3#3 3 -"},
     Refused(1, "@1:1"),
     {"1:1=a", "4:4=t", "4:4=u"}},
    {"HoldersMoved",
     {Rec(1, 1, "a"), Rec(2, 2, "b"), Rec(1, 1, "c"), Rec(2, 2, "d"), Rec(1, 1, "e")},
     {Rec(2, 2, "b"), Rec(2, 2, "d"), Rec(1, 1, "a"), Rec(1, 1, "c"), Rec(1, 1, "e")},
     {"moved @1:1 0 2", "moved @1:1#2 2 3"},
     Refused(5, "@2:2"),
     {"1:1=a", "2:2=b", "1:1=c", "2:2=d", "1:1=e"}},
    // Tables whose pairs do not stand in ascending order, the holders of one
    // pair far apart.
    {"PairsOutOfOrder",
     {Rec(5, 5, "e"), Rec(1, 1, "a"), Rec(5, 5, "f"), Rec(0x2400, 36, "g"), Rec(1, 1, "b"), Rec(5, 5, "h")},
     {Rec(1, 1, "a"), Rec(5, 5, "e"), Rec(0x2400, 36, "g"), Rec(1, 1, "B"), Rec(5, 5, "f")},
     {"changed @1:1#2 4 3", "removed @5:5#3 5 -", "moved @5:5 0 1", "moved @5:5#2 2 4"},
     Joined({"4=B"}, Refused(5, "@1:1")),
     {"5:5=e", "1:1=a", "5:5=f", "9216:36=g", "1:1=B"}},
    // The lowest and highest pairs, and pairs that differ only in the
    // Array ID or only in the String Index.
    {"EdgePairs",
     {Rec(0, 0, "lo"), Rec(0xFFFF, 0xFFFF, "hi"), Rec(0, 1, "p"), Rec(1, 0, "q"), Rec(0, 0, "lo2"),
      Rec(0xFFFF, 0xFFFF, "hi2")},
     {Rec(0xFFFF, 0xFFFF, "hi"), Rec(0, 0, "lo"), Rec(1, 0, "Q"), Rec(0, 1, "p"), Rec(0xFFFF, 0xFFFF, "HI2")},
     {"changed @1:0 3 2", "changed @65535:65535#2 5 4", "removed @0:0#2 4 -", "moved @0:0 0 1", "moved @0:1 2 3"},
     Joined({"3=Q", "5=HI2"}, Refused(5, "@65535:65535")),
     {"0:0=lo", "65535:65535=hi", "0:1=p", "1:0=Q", "65535:65535=HI2"}},
    // An added string NEW holds beyond MINE's is appended with the next pair.
    {"AddedStringsRepeated",
     {Rec(1, 1, "a"), Rec(0xE901, 36, "m"), Rec(0xE901, 36, "n")},
     {Rec(1, 1, "a"), Rec(0xE901, 36, "m"), Rec(0xE901, 36, "N"), Rec(0xE901, 36, "o")},
     {"changed @59649:36#2 2 2", "added @59649:36#3 - 3"},
     Joined({"2=N"}, Refused(3, "@1:1")),
     {"1:1=a", "59649:36=m", "59649:36=N", "59649:68=o"}},
    // Texts changed in the opposite order to the table's: the import plans
    // them in table order all the same.
    {"ChangedInTheOtherOrder",
     {Rec(1, 1, "a"), Rec(2, 2, "b"), Rec(3, 3, "c")},
     {Rec(3, 3, "C"), Rec(2, 2, "b"), Rec(1, 1, "A")},
     {"changed @1:1 0 2", "changed @3:3 2 0", "moved @2:2 1 1"},
     Joined({"0=A", "2=C"}, Refused(3, "@3:3")),
     {"1:1=A", "2:2=b", "3:3=C"}},
    {"FromEmpty", {}, {Rec(1, 1, "a"), Rec(1, 1, "b")},
     {"added @1:1 - 0", "added @1:1#2 - 1"},
     Refused(0, nullptr),
     {"1:1=a", "1:1=b"}},
};

INSTANTIATE_TEST_SUITE_P(, KeyedPaths, testing::ValuesIn(kKeyedCases),
                         [](const testing::TestParamInfo<KeyedCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace kavrin::exchange
