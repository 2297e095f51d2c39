/*
 * Compares two string tables by key and sorts the differences into four lists. Keys found only in
 * A are removals, keys found only in B are additions, and matched keys are gathered as two
 * parallel lists of positions. A longest increasing run over the B positions then tells which
 * matched strings with equal text kept their order and which moved.
 */
#include "TableDiff.h"

#include "StringTable.h"

#include <algorithm>

namespace kavrin::exchange {

namespace {

// The indexes into `values` of one longest strictly increasing run of them
// (patience sorting): the strings both tables hold that keep their order.
std::vector<bool> InLongestIncreasingRun(const std::vector<std::size_t>& values)
{
    // The values these indexes point to stay in ascending order, which the binary search relies
    // on. For values 2, 0, 1 the 0 replaces the 2 as the run of length one, then the 1 extends it,
    // so the result is false, true, true.
    std::vector<std::size_t> tails;       // index into values of the smallest tail of each length
    std::vector<std::size_t> previous(values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](std::size_t tail, std::size_t value) { return values[tail] < value; });
        // Links to the end of the run one shorter; without one the link stays values.size(), which
        // ends the walk back.
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(values.size(), false);
    for (std::size_t i = tails.empty() ? values.size() : tails.back(); i < values.size(); i = previous[i])
        kept[i] = true;
    return kept;
}

std::string TextAt(const CStringTable& table, std::size_t index) { return std::string(TextOf(table[index])); }

} // namespace

const char* KindName(Difference::Kind kind)
{
    switch (kind) {
    case Difference::Kind::added: return "added";
    case Difference::Kind::removed: return "removed";
    case Difference::Kind::changed: return "changed";
    case Difference::Kind::moved: return "moved";
    }
    return "";
}

std::vector<Difference> TableDiff::All() const
{
    std::vector<Difference> all = changed;
    all.insert(all.end(), added.begin(), added.end());
    all.insert(all.end(), removed.begin(), removed.end());
    all.insert(all.end(), moved.begin(), moved.end());
    return all;
}

TableDiff DiffTables(const CStringTable& a, const CStringTable& b)
{
    const CStringKeys keysA(a);
    const CStringKeys keysB(b);
    TableDiff diff;

    std::vector<std::size_t> commonA; // positions in A of the strings B holds too, in A's order
    std::vector<std::size_t> commonB; // and their positions in B
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        if (const std::optional<std::size_t> j = keysB.Find(keysA[i])) {
            commonA.push_back(i);
            commonB.push_back(*j);
        } else {
            diff.removed.push_back({Difference::Kind::removed, keysA[i], i, std::nullopt, TextAt(a, i), std::nullopt});
        }
    }
    for (std::size_t j = 0; j < keysB.size(); ++j)
        if (!keysA.Find(keysB[j]))
            diff.added.push_back({Difference::Kind::added, keysB[j], std::nullopt, j, std::nullopt, TextAt(b, j)});

    // commonA ascends by construction, so strings whose B positions also ascend stand in the same
    // order in both tables.
    const std::vector<bool> inOrder = InLongestIncreasingRun(commonB);
    for (std::size_t k = 0; k < commonA.size(); ++k) {
        const std::size_t i = commonA[k];
        const std::size_t j = commonB[k];
        // A differing text wins over a changed place: such a string is listed once, as changed,
        // even outside the run.
        const bool sameText = TextOf(a[i]) == TextOf(b[j]);
        if (sameText && inOrder[k])
            continue;
        Difference difference{sameText ? Difference::Kind::moved : Difference::Kind::changed, keysA[i], i, j,
                              TextAt(a, i), TextAt(b, j)};
        (sameText ? diff.moved : diff.changed).push_back(std::move(difference));
    }
    return diff;
}

} // namespace kavrin::exchange
