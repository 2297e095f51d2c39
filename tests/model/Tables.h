#pragma once

#include "Identifiers.h"
#include "KavrinStrEditDoc.h"

#include <string>
#include <vector>

namespace kavrin::test {

// A loaded table holding records with the given pairs; each text names its pair.
inline void FillTable(CKavrinStrEditDoc& doc, const std::vector<Identifier>& pairs)
{
    doc.DeleteContents();
    for (const Identifier& id : pairs)
        doc.m_records.push_back(MakeRecord(id.nArrayId, id.nStringIndex,
                                           std::to_string(id.nArrayId) + ":" + std::to_string(id.nStringIndex)));
    doc.m_nStringCount = static_cast<std::uint32_t>(doc.m_records.size());
    doc.m_bLoaded = true;
}

inline std::vector<Identifier> PairsOf(const CKavrinStrEditDoc& doc)
{
    std::vector<Identifier> pairs;
    for (const StringRecord& record : doc.m_records)
        pairs.push_back(IdentifierOf(record));
    return pairs;
}

// `count` game strings with distinct pairs, none of them in the group.
inline std::vector<Identifier> GameStrings(std::size_t count, std::uint16_t firstArrayId = 0x0100)
{
    std::vector<Identifier> pairs;
    for (std::size_t i = 0; i < count; ++i)
        pairs.push_back({static_cast<std::uint16_t>(firstArrayId + i / 1000), static_cast<std::uint16_t>(i % 1000)});
    return pairs;
}

// `count` added strings along the sequence from its start.
inline std::vector<Identifier> AddedStrings(std::size_t count, Identifier from = FIRST_ADDED_IDENTIFIER)
{
    std::vector<Identifier> pairs;
    std::optional<Identifier> id = from;
    for (std::size_t i = 0; i < count; ++i) {
        pairs.push_back(*id);
        id = NextIdentifier(*id);
    }
    return pairs;
}

inline std::vector<Identifier> Joined(std::initializer_list<std::vector<Identifier>> parts)
{
    std::vector<Identifier> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace kavrin::test

namespace kavrin {
// For readable failure messages.
inline void PrintTo(const Identifier& id, std::ostream* os) { *os << "(" << id.nArrayId << ", " << id.nStringIndex << ")"; }
} // namespace kavrin
