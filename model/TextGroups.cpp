/*
 * Groups equal texts by sorting 64-bit keys, a hash in the high half and the table position in the
 * low half, instead of building a map. Equal texts then stand side by side; threads cut the sorted
 * keys into groups, each noting group starts in a list of its own, and the lists are joined in
 * part order. Last, each member's group number is written back by table position.
 */
#include "TextGroups.h"

#include "ParallelParts.h"
#include "RadixSort.h"
#include "StringTable.h"

#include <algorithm>
#include <string_view>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace kavrin {

TextGroups GroupByText(const CStringTable& table)
{
    // A group is a run of one text in the sorted strings.
    TextGroups made;
    const std::size_t count = table.size();
    const unsigned threads = ScanThreadCount();
    const auto textAt = [&](std::uint32_t position) { return TextOf(table[position]); };
    std::vector<std::uint64_t> keyed(count);
    RunInParts(count, threads, [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            const std::string_view text = textAt(static_cast<std::uint32_t>(i));
            // The low half is cleared for the position, which must therefore fit in 32 bits;
            // casting a key to 32 bits gives the position back.
            keyed[i] = (XXH3_64bits(text.data(), text.size()) & 0xFFFFFFFF00000000U) | i;
        }
        return true;
    });
    std::erase_if(keyed, [&](std::uint64_t k) { return textAt(static_cast<std::uint32_t>(k)).empty(); });
    SortByHighHalf(keyed);
    made.members.resize(keyed.size());
    for (std::size_t k = 0; k < keyed.size(); ++k)
        made.members[k] = static_cast<std::uint32_t>(keyed[k]);

    // Each part of the sorted strings, from the first run that starts in
    // it, finds the starts of its groups.
    const auto hashAt = [&](std::size_t k) { return keyed[k] >> 32; };
    // A part that begins inside a run leaves it to the part before. With hashes 5 5 7 7 9 cut at
    // 3, runStart(3) is 4: the first part takes the runs at 0 and 2, the second the one at 4.
    const auto runStart = [&](std::size_t k) {
        while (k > 0 && k < keyed.size() && hashAt(k) == hashAt(k - 1))
            ++k;
        return k;
    };
    const std::size_t parts = PartCount(keyed.size(), threads);
    std::vector<std::vector<std::uint32_t>> startsOf(parts);
    const auto sameText = [&](std::uint32_t a, std::uint32_t b) { return textAt(a) == textAt(b); };
    const auto begin = made.members.begin();
    RunInParts(keyed.size(), threads, [&](std::size_t part, std::size_t first, std::size_t end) {
        std::vector<std::uint32_t>& starts = startsOf[part];
        for (std::size_t i = runStart(first), last = runStart(end); i < last;) {
            std::size_t j = i + 1;
            while (j < keyed.size() && hashAt(j) == hashAt(i))
                ++j;
            // Texts of one hash are one text but where two hashes meet.
            if (std::all_of(begin + i + 1, begin + j, [&](std::uint32_t p) { return sameText(p, made.members[i]); })) {
                starts.push_back(static_cast<std::uint32_t>(i));
            } else {
                // Only this run's members are reordered, which no other part touches; being
                // stable, the sort keeps equal texts in table order.
                std::stable_sort(begin + i, begin + j,
                                 [&](std::uint32_t a, std::uint32_t b) { return textAt(a) < textAt(b); });
                for (std::size_t k = i; k < j; ++k)
                    if (k == i || !sameText(made.members[k], made.members[k - 1]))
                        starts.push_back(static_cast<std::uint32_t>(k));
            }
            i = j;
        }
        return true;
    });
    // Running totals number the groups across parts: parts with 2 and 1 groups give 0, 2, 3.
    std::vector<std::size_t> firstGroupOf(parts + 1, 0);
    for (std::size_t part = 0; part < parts; ++part)
        firstGroupOf[part + 1] = firstGroupOf[part] + startsOf[part].size();
    made.start.reserve(firstGroupOf.back() + 1);
    for (const std::vector<std::uint32_t>& starts : startsOf)
        made.start.insert(made.start.end(), starts.begin(), starts.end());
    // The closing entry ends the last group; with no texts it is the only one, and Count() gives
    // 0.
    made.start.push_back(static_cast<std::uint32_t>(keyed.size()));
    made.groupOf.assign(count, TextGroups::NO_GROUP);
    // Each string is in one group at most, so the threads write to different elements.
    RunInParts(keyed.size(), threads, [&](std::size_t part, std::size_t, std::size_t) {
        for (std::size_t g = firstGroupOf[part]; g < firstGroupOf[part + 1]; ++g)
            for (std::uint32_t m = made.start[g]; m < made.start[g + 1]; ++m)
                made.groupOf[made.members[m]] = static_cast<std::uint32_t>(g);
        return true;
    });
    return made;
}

} // namespace kavrin
