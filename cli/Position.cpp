/*
 * Turns a POSITION argument into an index into the document's table. LooksLikePair picks the path:
 * a plain index is parsed and checked against the string count, a pair is parsed and searched for
 * in the table. Either path returns a position or throws a usage error.
 */
#include "Position.h"

#include "CommandError.h"
#include "File.h"
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "PairQuery.h"

#include <optional>
#include <string>

namespace kavrin::cli {

namespace {

CommandError BadPosition(std::string_view text)
{
    return CommandError::Usage("bad POSITION \"" + std::string(text)
                               + "\": give a 0-based index or @ARRAYID:STRINGINDEX, for example 12 or @0xE901:36.");
}

CommandError NoSuchPosition(const CKavrinStrEditDoc& doc, std::size_t index)
{
    std::string message = "no string at position " + std::to_string(index) + ": " + DisplayName(doc.GetPathName())
                          + " holds " + std::to_string(doc.m_nStringCount) + " strings";
    // An empty table has no last position, so the range is left out; with 5 strings it reads 0 to
    // 4.
    if (doc.m_nStringCount > 0)
        message += " (positions 0 to " + std::to_string(doc.m_nStringCount - 1) + ")";
    return CommandError::Usage(message + ".");
}

} // namespace

std::size_t ResolvePosition(const CKavrinStrEditDoc& doc, std::string_view text)
{
    if (!LooksLikePair(text)) {
        const std::optional<std::size_t> index = ParseIndex(text);
        if (!index)
            throw BadPosition(text);
        // Positions start at 0, so an index equal to the count is already past the end.
        if (*index >= doc.m_nStringCount)
            throw NoSuchPosition(doc, *index);
        return *index;
    }
    // An Array ID alone names a set of strings, not a position.
    const std::optional<PairQuery> query = ParsePairQuery(text);
    if (!query || !query->nStringIndex)
        throw BadPosition(text);
    if (const std::optional<std::size_t> found = FindPair(doc.Table(), *query))
        return *found;
    throw CommandError::Usage("no string in " + DisplayName(doc.GetPathName()) + " has "
                              + DescribePairQuery(*query) + ".");
}

} // namespace kavrin::cli
