/*
 * Compares two string tables, or merges the changes between two into a third, and turns the
 * outcome into printed text and an exit status. Each input is loaded into its own document before
 * any comparing starts, so an unreadable file ends the command with nothing printed. The tables
 * then go to exchange, and the helpers here only format what comes back. Merge saves its result
 * before it prints, so a failed save leaves no report on stdout.
 */
#include "CompareCommands.h"

#include "CommandError.h"
#include "DocumentFiles.h"
#include "KavrinStrEditDoc.h"
#include "Listing.h"
#include "Output.h"
#include "RecordText.h"
#include "TableDiff.h"
#include "TableMerge.h"

namespace kavrin::cli {

namespace {

using exchange::Difference;

std::string PositionOrDash(const std::optional<std::size_t>& position)
{
    return position ? std::to_string(*position) : std::string("-");
}

// "changed<TAB>KEY<TAB>POSITION_A<TAB>POSITION_B", then A's text after "< "
// and B's after "> ", each on one line as list writes a text.
std::string DifferenceLines(const Difference& difference, CodePage codePage)
{
    std::string out = std::string(exchange::KindName(difference.kind)) + "\t" + FormatKey(difference.key) + "\t"
                      + PositionOrDash(difference.positionA) + "\t" + PositionOrDash(difference.positionB) + "\n";
    // The test is for a text being there, not for its length: an empty text still gets its "< "
    // line, while a missing one gets no line.
    if (difference.textA)
        out += "< " + EscapeForListing(*difference.textA, codePage) + "\n";
    if (difference.textB)
        out += "> " + EscapeForListing(*difference.textB, codePage) + "\n";
    return out;
}

std::string JsonPosition(const std::optional<std::size_t>& position)
{
    return position ? std::to_string(*position) : std::string("null");
}

std::string JsonText(const std::optional<std::string>& text, CodePage codePage)
{
    // A missing text becomes a bare null, outside the quoting, so a reader can tell it from an
    // empty text, which still goes through JsonString.
    return text ? JsonString(RecordTextToUtf8(codePage, *text)) : std::string("null");
}

std::string JsonEntries(const std::vector<Difference>& differences, CodePage codePage)
{
    // Without this, the code below would spread an empty array over two lines.
    if (differences.empty())
        return "[]";
    std::string out = "[\n";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const Difference& d = differences[i];
        out += "    {\"key\": " + JsonString(FormatKey(d.key)) + ", \"position_a\": " + JsonPosition(d.positionA)
               + ", \"position_b\": " + JsonPosition(d.positionB) + ", \"text_a\": " + JsonText(d.textA, codePage)
               + ", \"text_b\": " + JsonText(d.textB, codePage) + "}";
        // JSON allows no comma after the last entry. With two entries, i = 0 gives 1 < 2 and a
        // comma, i = 1 gives 2 < 2 and only the line break.
        out += i + 1 < differences.size() ? ",\n" : "\n";
    }
    return out + "  ]";
}

std::string DiffAsJson(const exchange::TableDiff& diff, CodePage codePage)
{
    // The four arrays are written even when empty, so a reader can rely on each name being
    // present.
    return "{\n  \"added\": " + JsonEntries(diff.added, codePage) + ",\n  \"removed\": "
           + JsonEntries(diff.removed, codePage) + ",\n  \"changed\": " + JsonEntries(diff.changed, codePage)
           + ",\n  \"moved\": " + JsonEntries(diff.moved, codePage) + "\n}\n";
}

} // namespace

int DiffCommand(const DiffArguments& arguments)
{
    CKavrinStrEditDoc a;
    OpenDocument(a, arguments.a);
    CKavrinStrEditDoc b;
    OpenDocument(b, arguments.b);
    const exchange::TableDiff diff = exchange::DiffTables(a.Table(), b.Table());
    if (arguments.json) {
        Print(DiffAsJson(diff, arguments.codePage));
    } else {
        std::string out;
        for (const Difference& difference : diff.All())
            out += DifferenceLines(difference, arguments.codePage);
        Print(out);
    }
    return diff.Same() ? EXIT_OK : EXIT_PROBLEM;
}

int MergeCommand(const MergeArguments& arguments)
{
    CKavrinStrEditDoc base;
    OpenDocument(base, arguments.base);
    CKavrinStrEditDoc update;
    OpenDocument(update, arguments.update);
    CKavrinStrEditDoc mine;
    OpenDocument(mine, arguments.mine);

    // The order of the arguments matters: the changes from base to update are what is carried into
    // mine, and swapping the first two would undo them instead.
    exchange::MergeResult merged = exchange::MergeTables(base.Table(), update.Table(), mine.Table());
    CKavrinStrEditDoc out;
    // Only the table is moved out of merged; its conflicts and counts are still read for the
    // report below.
    out.LoadTable(std::move(merged.table));
    SaveDocument(out, arguments.output);

    std::string report;
    for (const exchange::MergeConflict& conflict : merged.conflicts)
        report += "conflict\t" + FormatKey(conflict.key) + "\t" + conflict.why + "\n";
    // Picks the singular for exactly 1, so 0 and 2 give "0 texts taken, " and "2 texts taken, ".
    // The words bring their own separators, which lets the four results join into one line.
    auto counted = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + (n == 1 ? one : many);
    };
    report += counted(merged.taken, " text taken, ", " texts taken, ")
              + counted(merged.added, " string added, ", " strings added, ")
              + counted(merged.removed, " string removed, ", " strings removed, ")
              + counted(merged.conflicts.size(), " conflict\n", " conflicts\n");
    Print(report);
    return merged.conflicts.empty() ? EXIT_OK : EXIT_PROBLEM;
}

} // namespace kavrin::cli
