/*
 * Turns the text of a pair into a query and finds the string it names in the table. ParsePairQuery
 * cuts the text at ':' and then at '#', and gives none at the first piece that is not a number
 * that fits. FindPair then walks the table in order and counts matches, while DescribePairQuery
 * words the query for a message.
 */
#include "PairQuery.h"

#include "StringTable.h"

#include <charconv>

namespace kavrin {

namespace {

template <typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    int base = 10;
    // from_chars knows no 0x prefix, so it is cut off here. A bare "0x" stays decimal and fails at
    // the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // The parse must use up the whole text: "12a" stops early, and 65536 does not fit 16 bits.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint16_t> ParseNumber16(std::string_view text) { return ParseNumber<std::uint16_t>(text); }

std::optional<std::size_t> ParseIndex(std::string_view text) { return ParseNumber<std::size_t>(text); }

std::optional<PairQuery> ParsePairQuery(std::string_view text)
{
    if (!LooksLikePair(text))
        return std::nullopt;
    text.remove_prefix(1);
    PairQuery query;
    const std::size_t colon = text.find(':');
    // Without a colon this is the whole rest, so "@59649#2" is refused: an occurrence needs a
    // String Index.
    const auto arrayId = ParseNumber16(text.substr(0, colon));
    if (!arrayId)
        return std::nullopt;
    query.nArrayId = *arrayId;
    if (colon == std::string_view::npos)
        return query;
    std::string_view rest = text.substr(colon + 1);
    const std::size_t hash = rest.find('#');
    // "@59649:" gives an empty piece and is refused, not read as any String Index.
    query.nStringIndex = ParseNumber16(rest.substr(0, hash));
    if (!query.nStringIndex)
        return std::nullopt;
    if (hash != std::string_view::npos) {
        const std::string_view occurrence = rest.substr(hash + 1);
        // Only decimal here: "#0x2" reads as a slip rather than a count.
        const auto n = occurrence.starts_with("0x") || occurrence.starts_with("0X") ? std::nullopt
                                                                                     : ParseIndex(occurrence);
        if (!n || *n == 0)
            return std::nullopt;
        query.nOccurrence = *n;
    }
    return query;
}

std::string DescribePairQuery(const PairQuery& query)
{
    std::string text = "Array ID " + std::to_string(query.nArrayId);
    if (query.nStringIndex)
        text += " and String Index " + std::to_string(*query.nStringIndex);
    if (query.nOccurrence)
        text += " (#" + std::to_string(*query.nOccurrence) + ")";
    return text;
}

std::optional<std::size_t> FindPair(const CStringTable& table, const PairQuery& query)
{
    std::size_t seen = 0;
    // seen grows only on a match; for #2 the first match makes it 1 and the second returns its
    // position.
    for (std::size_t i = 0; i < table.Count(); ++i)
        if (query.Matches(table[i]) && ++seen == query.nOccurrence.value_or(1))
            return i;
    return std::nullopt;
}

} // namespace kavrin
