#include "StringKey.h"

#include "StringTable.h"

#include <algorithm>
#include <charconv>

namespace kavrin {

namespace {

std::uint64_t Packed(const StringKey& key)
{
    return (std::uint64_t{key.pair.nArrayId} << 48) | (std::uint64_t{key.pair.nStringIndex} << 32) | key.occurrence;
}

// A decimal number that takes all of text.
template <typename Number> std::optional<Number> ParseDecimal(std::string_view text)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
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
    if (text.empty() || text.front() != '@')
        return std::nullopt;
    text.remove_prefix(1);
    const std::size_t colon = text.find(':');
    const std::size_t hash = text.find('#');
    if (colon == std::string_view::npos || (hash != std::string_view::npos && hash < colon))
        return std::nullopt;
    const auto arrayId = ParseDecimal<std::uint16_t>(text.substr(0, colon));
    const auto stringIndex = ParseDecimal<std::uint16_t>(text.substr(colon + 1, hash - std::min(hash, colon + 1)));
    std::optional<std::uint32_t> occurrence = 1;
    if (hash != std::string_view::npos)
        occurrence = ParseDecimal<std::uint32_t>(text.substr(hash + 1));
    if (!arrayId || !stringIndex || !occurrence || *occurrence == 0)
        return std::nullopt;
    return StringKey{{*arrayId, *stringIndex}, *occurrence};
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
