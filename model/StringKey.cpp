#include "StringKey.h"

#include "PairQuery.h"
#include "StringTable.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>

namespace kavrin {

namespace {

constexpr int POSITION_BITS = 32;
constexpr std::uint64_t POSITION_MASK = (std::uint64_t{1} << POSITION_BITS) - 1;

std::uint64_t PairBits(Identifier pair)
{
    return ((std::uint64_t{pair.nArrayId} << 16) | pair.nStringIndex) << POSITION_BITS;
}

// Sorts by merging the ascending runs the values come in, pairwise, until one
// is left: a table's pairs mostly ascend (the game strings, the group, the
// added strings), so that this is a pass or two over the values.
void SortRuns(std::vector<std::uint64_t>& values)
{
    std::vector<std::size_t> bounds{0}; // where each run starts, then the end
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[i - 1])
            bounds.push_back(i);
    bounds.push_back(values.size());
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t k = 2; k < bounds.size(); k += 2) {
            std::inplace_merge(values.begin() + static_cast<std::ptrdiff_t>(bounds[k - 2]),
                               values.begin() + static_cast<std::ptrdiff_t>(bounds[k - 1]),
                               values.begin() + static_cast<std::ptrdiff_t>(bounds[k]));
            merged.push_back(bounds[k]);
        }
        if (bounds.size() % 2 == 0) // an odd number of runs: the last waits for the next round
            merged.push_back(bounds.back());
        bounds = std::move(merged);
    }
}

} // namespace

std::string FormatKey(const StringKey& key)
{
    std::string text;
    AppendKey(text, key);
    return text;
}

void AppendKey(std::string& out, const StringKey& key)
{
    char digits[16];
    const auto append = [&](std::uint32_t number) {
        out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    };
    out += '@';
    append(key.pair.nArrayId);
    out += ':';
    append(key.pair.nStringIndex);
    if (key.occurrence > 1) {
        out += '#';
        append(key.occurrence);
    }
}

namespace {

// Reads the decimal digits at text[at] up to the first other byte, as long as
// they stay within most; false for none, or beyond most.
bool ReadDecimal(std::string_view text, std::size_t& at, std::uint64_t most, std::uint64_t& value)
{
    const std::size_t start = at;
    value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (value > most)
            return false;
    }
    return at > start;
}

// "@A:S" or "@A:S#N" all in decimal, as translation files write keys: the
// key, or none for any other text (which ParsePairQuery then reads).
std::optional<StringKey> ParseDecimalKey(std::string_view text)
{
    std::size_t at = 1;
    std::uint64_t arrayId = 0, stringIndex = 0, occurrence = 1;
    if (text.empty() || text[0] != '@' || !ReadDecimal(text, at, UINT16_MAX, arrayId) || at == text.size()
        || text[at++] != ':' || !ReadDecimal(text, at, UINT16_MAX, stringIndex))
        return std::nullopt;
    if (at < text.size()
        && (text[at++] != '#' || !ReadDecimal(text, at, UINT32_MAX, occurrence) || occurrence == 0 || at != text.size()))
        return std::nullopt;
    return StringKey{{static_cast<std::uint16_t>(arrayId), static_cast<std::uint16_t>(stringIndex)},
                     static_cast<std::uint32_t>(occurrence)};
}

} // namespace

std::optional<StringKey> ParseKey(std::string_view text)
{
    if (std::optional<StringKey> key = ParseDecimalKey(text))
        return key;
    // A key is a pair as users name one, with its String Index.
    const std::optional<PairQuery> query = ParsePairQuery(text);
    if (!query || !query->nStringIndex || query->nOccurrence.value_or(1) > UINT32_MAX)
        return std::nullopt;
    return StringKey{{query->nArrayId, *query->nStringIndex}, static_cast<std::uint32_t>(query->nOccurrence.value_or(1))};
}

CStringKeys::CStringKeys(const CStringTable& table, Answers answers)
{
    // A table's positions fit the low half: its count is 32 bits wide.
    m_byPair.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        m_byPair.push_back(PairBits(IdentifierOf(table[i])) | i);
    SortRuns(m_byPair);
    if (answers == Answers::stringOfKey)
        return;
    m_keys.reserve(table.size());
    for (const StringRecord& record : table)
        m_keys.push_back({IdentifierOf(record), 1});
    // The holders of a pair stand side by side in table order: each after
    // the first is the next repeat.
    for (std::size_t k = 1; k < m_byPair.size(); ++k)
        if ((m_byPair[k] >> POSITION_BITS) == (m_byPair[k - 1] >> POSITION_BITS))
            m_keys[m_byPair[k] & POSITION_MASK].occurrence = m_keys[m_byPair[k - 1] & POSITION_MASK].occurrence + 1;
}

std::optional<std::size_t> CStringKeys::Find(const StringKey& key) const
{
    const std::uint64_t pair = PairBits(key.pair);
    const auto first = std::lower_bound(m_byPair.begin(), m_byPair.end(), pair);
    if (key.occurrence == 0 || static_cast<std::size_t>(m_byPair.end() - first) < key.occurrence)
        return std::nullopt;
    const std::uint64_t found = *(first + (key.occurrence - 1));
    if ((found & ~POSITION_MASK) != pair)
        return std::nullopt;
    return found & POSITION_MASK;
}

std::vector<std::uint32_t> CStringKeys::MatchIn(const CStringKeys& other) const
{
    std::vector<std::uint32_t> matches(m_byPair.size(), NO_MATCH);
    const std::vector<std::uint64_t>& theirs = other.m_byPair;
    std::size_t j = 0;
    for (std::size_t i = 0; i < m_byPair.size();) {
        const std::uint64_t pair = m_byPair[i] >> POSITION_BITS;
        while (j < theirs.size() && (theirs[j] >> POSITION_BITS) < pair)
            ++j;
        // The N-th holder of the pair here is the N-th there.
        for (; i < m_byPair.size() && (m_byPair[i] >> POSITION_BITS) == pair; ++i)
            if (j < theirs.size() && (theirs[j] >> POSITION_BITS) == pair)
                matches[m_byPair[i] & POSITION_MASK] = static_cast<std::uint32_t>(theirs[j++] & POSITION_MASK);
    }
    return matches;
}

std::vector<std::uint32_t> CStringKeys::Invert(const std::vector<std::uint32_t>& matches, std::size_t otherSize)
{
    std::vector<std::uint32_t> inverted(otherSize, NO_MATCH);
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (matches[i] != NO_MATCH)
            inverted[matches[i]] = static_cast<std::uint32_t>(i);
    return inverted;
}

} // namespace kavrin
