#include "Renumbering.h"

#include <span>

namespace kavrin {

namespace {

// The added strings of `table` from `from` on take `pairs` in turn, as
// CStringTable::SwapAddedPairs gives them; `shift` turns an index before the
// edit into one after it.
std::vector<Renumbered> Walk(const CStringTable& table, std::size_t from, std::span<const Identifier> pairs,
                             std::ptrdiff_t shift)
{
    std::vector<Renumbered> renumbered;
    std::size_t next = 0;
    for (std::size_t i = from; i < table.Count() && next < pairs.size(); ++i) {
        if (IsGameString(table[i]))
            continue;
        const Identifier to = pairs[next++];
        if (const Identifier old = IdentifierOf(table[i]); old != to)
            renumbered.push_back({static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + shift), old, to});
    }
    return renumbered;
}

} // namespace

std::vector<Renumbered> RenumberingOf(const CStringTable& table, const TableEdit& edit)
{
    if (const auto* insert = std::get_if<InsertEdit>(&edit))
        return Walk(table, insert->position, insert->pairs, 1);
    if (const auto* remove = std::get_if<RemoveEdit>(&edit))
        return Walk(table, remove->position + 1, remove->pairs, -1);
    return {};
}

} // namespace kavrin
