/*
 * Checks the generator of sample string tables from three sides: the bytes it gives on disk, the
 * layout of its records and its dependence on seed and counts. A shape of count, seed and added
 * count goes to FillSampleTable, which fills a document that can be written, or to
 * MakeSampleRecords, which gives the bare records. Documents are written through WriteTable into
 * memory, so that tables can be compared byte by byte. Cases share no state, and a table is
 * rebuilt from its shape wherever it is needed.
 */
#include "SampleTable.h"

#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace kavrin {
namespace {

using test::MemoryFile;

// Uses EXPECT because googletest's ASSERT macros return without a value and so do not compile
// here. After a failed write the caller still gets whatever bytes the file holds.
std::string WriteTable(CKavrinStrEditDoc& doc)
{
    MemoryFile file;
    const Result written = doc.WriteTo(file);
    EXPECT_TRUE(written.ok()) << written.message();
    return file.bytes();
}

// The name becomes the suffix of the test's name, so it must be unique in the list and made of
// characters googletest accepts there, such as letters and digits.
struct ShapeCase {
    const char* name;
    std::size_t count;
    std::uint64_t seed;
};

class SampleTableShape : public ::testing::TestWithParam<ShapeCase> {};

// Every generated table reads back as it was made and is written again as the
// same bytes: the promise that "kavrinstr copy" of a sample changes nothing.
TEST_P(SampleTableShape, ReadsBackAndWritesTheSameBytes)
{
    const auto& param = GetParam();
    CKavrinStrEditDoc made;
    FillSampleTable(made, {param.count, param.seed, {}});
    ASSERT_EQ(made.m_records.size(), param.count);
    const std::string bytes = WriteTable(made);

    CKavrinStrEditDoc read;
    MemoryFile file(bytes);
    const Result loaded = read.ReadFrom(file);
    // Stops here on a failed load, since comparing the records would then only add noise.
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_TRUE(made.m_records == read.m_records);
    EXPECT_EQ(WriteTable(read), bytes);
}

TEST_P(SampleTableShape, HasTheLayoutOfTheGamesFile)
{
    const auto& param = GetParam();
    const SampleShape shape{param.count, param.seed, {}};
    const std::vector<StringRecord> records = MakeSampleRecords(shape);
    const std::size_t added = SampleAddedCount(shape);
    const std::size_t game = records.size() - added;

    std::set<std::pair<std::uint16_t, std::uint16_t>> pairs;
    for (const StringRecord& r : records) {
        EXPECT_TRUE(pairs.emplace(r.nArrayId, r.nStringIndex).second) << r.nArrayId << ":" << r.nStringIndex;
        // The stored length is one more than the text's size, so an empty text has length 1.
        EXPECT_EQ(r.nLength, TextOf(r).size() + 1);
        EXPECT_EQ(TextOf(r).find('\0'), std::string::npos);
    }
    // Game strings first, then the added strings along the sequence from (0xE901, 36).
    for (std::size_t i = 0; i < game; ++i)
        EXPECT_LE(records[i].nArrayId, 0xE900) << i;
    std::optional<Identifier> id = FIRST_ADDED_IDENTIFIER;
    for (std::size_t i = game; i < records.size(); ++i) {
        // NextIdentifier may give nothing after the last record's pair, and that is no failure:
        // the check runs only when another record still needs a pair.
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(IdentifierOf(records[i]), *id) << i;
        id = NextIdentifier(*id);
    }
    // The group: a run in the middle and, apart from it, a later short stretch.
    std::vector<std::size_t> runs; // lengths of the stretches of 0x2400 records
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].nArrayId == 0x2400) {
            // A record opens a new stretch when it is the first or follows a record of another
            // array: 0x2400, 0x2400, 0x2500, 0x2400 gives the lengths 2 and 1.
            if (i == 0 || records[i - 1].nArrayId != 0x2400)
                runs.push_back(0);
            ++runs.back();
        }
    // Smaller tables are not held to having both stretches.
    if (param.count >= 100) {
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_GE(runs[0], 4u);
        EXPECT_EQ(runs[1], 5u);
        EXPECT_NE(records.front().nArrayId, 0x2400);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SampleTableShape,
                         ::testing::Values(ShapeCase{"empty", 0, 1}, ShapeCase{"one", 1, 1}, ShapeCase{"tiny", 7, 3},
                                           ShapeCase{"small", 30, 4}, ShapeCase{"sample", 300, 1},
                                           ShapeCase{"large", 50000, 99}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SampleTable, TextsHoldLineBreaksBackslashesAndCodePageLetters)
{
    const std::vector<StringRecord> records = MakeSampleRecords({300, 1, {}});
    const auto any = [&](auto test) { return std::any_of(records.begin(), records.end(), test); };
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).find("\r\n") != std::string::npos; }));
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).find('\\') != std::string::npos; }));
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).find('\xE9') != std::string::npos; })); // é
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).find('\xDF') != std::string::npos; })); // ß
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).find('\x80') != std::string::npos; })); // €
    EXPECT_TRUE(any([](const StringRecord& r) { return TextOf(r).empty(); }));
}

TEST(SampleTable, TheSameSeedGivesTheSameTable)
{
    EXPECT_TRUE(MakeSampleRecords({2000, 7, {}}) == MakeSampleRecords({2000, 7, {}}));
    EXPECT_FALSE(MakeSampleRecords({2000, 7, {}}) == MakeSampleRecords({2000, 8, {}}));
}

TEST(SampleTable, TakesTheAddedCountItIsGiven)
{
    // The largest added count uses up the whole sequence. Its last index, 65508, is 36 + 2046 *
    // 32; one more step would give 65540, which no longer fits 16 bits.
    EXPECT_EQ(SAMPLE_MAX_ADDED, PairsFrom(FIRST_ADDED_IDENTIFIER));
    const std::vector<StringRecord> onlyAdded = MakeSampleRecords({SAMPLE_MAX_ADDED, 5, SAMPLE_MAX_ADDED});
    EXPECT_EQ(onlyAdded.front().nArrayId, 0xE901);
    EXPECT_EQ(onlyAdded.back().nArrayId, 0xFF01);
    EXPECT_EQ(onlyAdded.back().nStringIndex, 65508);
    const std::vector<StringRecord> noneAdded = MakeSampleRecords({500, 5, 0});
    EXPECT_LE(noneAdded.back().nArrayId, 0xE900);
}

// The bundled example is the generator's own output, so that it shows what the
// generator makes; regenerate it with the command in docs/HACKING.md when that changes.
TEST(SampleTable, TheBundledExampleIsTheGeneratorsOutput)
{
    // Same shape as the "sample" case above. The whole file is compared, so a change to the writer
    // shows here as well as one to the generator.
    CKavrinStrEditDoc made;
    FillSampleTable(made, {300, 1, {}});
    EXPECT_EQ(WriteTable(made), test::ReadBytes(KAVRIN_SOURCE_DIR "/examples/sample.str"));
}

} // namespace
} // namespace kavrin
