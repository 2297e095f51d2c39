#include "StringKey.h"

#include "PairQuery.h"
#include "StringTable.h"

#include <cstdint>

namespace kavrin {

namespace {

std::uint64_t Packed(const StringKey& key)
{
    return (std::uint64_t{key.pair.nArrayId} << 48) | (std::uint64_t{key.pair.nStringIndex} << 32) | key.occurrence;
}

} // namespace

std::string FormatKey(const StringKey& key)
{
    std::string text = "@" + std::to_string(key.pair.nArrayId) + ":" + std::to_string(key.pair.nStringIndex);
    if (key.occurrence > 1)
        text += "#" + std::to_string(key.occurrence);
    return text;
}

std::optional<StringKey> ParseKey(std::string_view text)
{
    // A key is a pair as users name one, with its String Index.
    const std::optional<PairQuery> query = ParsePairQuery(text);
    if (!query || !query->nStringIndex || query->nOccurrence.value_or(1) > UINT32_MAX)
        return std::nullopt;
    return StringKey{{query->nArrayId, *query->nStringIndex}, static_cast<std::uint32_t>(query->nOccurrence.value_or(1))};
}

CStringKeys::CStringKeys(const CStringTable& table)
{
    m_keys.reserve(table.Records().size());
    m_index.reserve(table.Records().size());
    std::unordered_map<std::uint32_t, std::uint32_t> seen; // pair -> strings with it so far
    for (const StringRecord& record : table) {
        const Identifier pair = IdentifierOf(record);
        const std::uint32_t occurrence = ++seen[(std::uint32_t{pair.nArrayId} << 16) | pair.nStringIndex];
        m_index.emplace(Packed({pair, occurrence}), m_keys.size());
        m_keys.push_back({pair, occurrence});
    }
}

std::optional<std::size_t> CStringKeys::Find(const StringKey& key) const
{
    const auto found = m_index.find(Packed(key));
    if (found == m_index.end())
        return std::nullopt;
    return found->second;
}

} // namespace kavrin
