#include "TableReport.h"

#include "CodePageGuess.h"
#include "Identifiers.h"
#include "StringTable.h"

#include <algorithm>

namespace kavrin::cli {

namespace {

// Items listed under a heading before the rest are only counted.
constexpr std::size_t shownItems = 20;

std::string Plural(std::size_t n, const std::string& one, const std::string& many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

template <typename Item, typename Describer>
void AppendSection(std::string& out, const std::string& heading, const std::vector<Item>& items, Describer describe)
{
    out += heading + ": " + (items.empty() ? "none" : std::to_string(items.size())) + "\n";
    for (std::size_t i = 0; i < std::min(items.size(), shownItems); ++i)
        out += "  " + describe(items[i]) + "\n";
    if (items.size() > shownItems)
        out += "  ... and " + std::to_string(items.size() - shownItems) + " more\n";
}

std::string JoinPositions(const std::vector<std::size_t>& positions)
{
    std::string out;
    for (const std::size_t p : positions)
        out += (out.empty() ? "" : ", ") + std::to_string(p);
    return out;
}

// The reader keeps every byte of a text but one kind: a raw CR LF, which
// reads as a line break and is written back as backslash n. So the writer a
// save uses gives back exactly the bytes that were read unless a text held
// one, and the table ends where the file's counted strings end: the answer
// needs no second copy of the file.
std::string RoundTrip(const CStringTable& table, const FileFacts& file, std::vector<std::string>& problems)
{
    const std::uint64_t written = 4 + 4 * std::uint64_t{table.Count()} + table.TextBytes();
    if (!file.rawLineBreakAt && file.trailingBytes == 0)
        return "round trip: writing the table again gives the same " + std::to_string(written) + " bytes\n";
    problems.push_back("writing it again gives other bytes");
    if (!file.rawLineBreakAt)
        return "round trip: differs: the file has " + std::to_string(file.trailingBytes)
               + " bytes after its last string, which are not part of the table and are not written again\n";
    return "round trip: differs from byte offset " + std::to_string(*file.rawLineBreakAt)
           + ": a text there holds a raw CR LF, which reads as a line break and is written back as backslash n\n";
}

// A guess is information, not a problem, and is given only where the texts
// read wrong in the code page they were taken to be in.
std::string CodePageGuessLine(const CStringTable& table, CodePage codePage)
{
    const std::optional<CodePage> guess = SuggestCodePage(table.Records(), codePage);
    if (!guess)
        return {};
    return "code page guess: " + std::string(guess->Name()) + "\n";
}

} // namespace

TableReport CheckTable(const CStringTable& table, const FileFacts& file, CodePage codePage)
{
    TableReport report;
    const auto added = static_cast<std::size_t>(
        std::count_if(table.begin(), table.end(), [](const StringRecord& r) { return !IsGameString(r); }));
    report.text += Plural(table.Count(), "string", "strings") + ": " + Plural(table.Count() - added, "game string", "game strings")
                   + ", " + Plural(added, "added string", "added strings") + "\n";
    if (table.Count() >= MAX_STRINGS)
        report.text += "full: a table of " + std::to_string(MAX_STRINGS) + " strings or more takes no further string\n";

    const std::vector<DuplicatePair> duplicates = FindDuplicatePairs(table);
    AppendSection(report.text, "duplicate identifier pairs", duplicates, [](const DuplicatePair& d) {
        return DescribeIdentifier(d.id) + ": positions " + JoinPositions(d.positions);
    });
    if (!duplicates.empty())
        report.problems.push_back(Plural(duplicates.size(), "duplicate identifier pair", "duplicate identifier pairs"));

    const std::vector<std::size_t> outOfSequence = FindAddedOutOfSequence(table);
    AppendSection(report.text, "added strings out of sequence", outOfSequence, [&](std::size_t position) {
        const std::optional<Identifier> expected = ExpectedAddedIdentifier(table, position);
        return "position " + std::to_string(position) + ": " + DescribeIdentifier(IdentifierOf(table[position]))
               + (expected ? " where " + DescribeIdentifier(*expected) + " follows" : " after the end of the sequence");
    });
    if (!outOfSequence.empty())
        report.problems.push_back(Plural(outOfSequence.size(), "added string", "added strings") + " out of sequence");

    report.text += RoundTrip(table, file, report.problems);
    report.text += CodePageGuessLine(table, codePage);
    return report;
}

} // namespace kavrin::cli
