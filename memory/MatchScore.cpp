/*
 * Scores how alike two texts are from their edit distance over code points, and finds which
 * stretches of a stored text differ. A fuzzy lookup turns its lowest score into a distance with
 * MaxDistanceFor, hands that to EditDistanceUpTo as the limit and gives the result to ScoreOf, so
 * the rounding of the two conversions must agree. DifferingRuns fills a full table of its own,
 * because it walks the path back and a single row does not keep it.
 */
#include "MatchScore.h"

#include "CodePage.h"

#include <algorithm>
#include <vector>

namespace kavrin::memory {

std::size_t EditDistance(std::u32string_view a, std::u32string_view b)
{
    return EditDistanceUpTo(a, b, std::max(a.size(), b.size()));
}

std::size_t EditDistanceUpTo(std::u32string_view a, std::u32string_view b, std::size_t limit)
{
    // With b the shorter text the row stays small, and the subtraction below cannot wrap.
    if (a.size() < b.size())
        std::swap(a, b);
    // One edit changes the length by at most one, so the difference in length is a lower bound.
    if (a.size() - b.size() > limit)
        return limit + 1;
    if (b.empty())
        return a.size();
    // One row of the table over b; cells outside the band |i - j| <= limit
    // stay above the limit.
    const std::size_t beyond = limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = std::min(j, beyond);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t first = i > limit ? i - limit : 1;
        const std::size_t last = std::min(b.size(), i + limit);
        // Saves the previous row's cell for the diagonal step before the next line overwrites it.
        std::size_t diagonal = row[first - 1];
        row[first - 1] = first == 1 ? std::min(i, beyond) : beyond;
        std::size_t best = row[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const std::size_t up = row[j];
            const std::size_t cell =
                std::min({up + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1), beyond});
            diagonal = up;
            row[j] = cell;
            best = std::min(best, cell);
        }
        if (last < b.size())
            row[last + 1] = beyond;
        // Later rows build on this one and costs never fall, so no path can come back within the
        // limit.
        if (best > limit)
            return beyond;
    }
    return std::min(row[b.size()], beyond);
}

int ScoreOf(std::size_t distance, std::size_t lengthA, std::size_t lengthB)
{
    const std::size_t longer = std::max(lengthA, lengthB);
    if (longer == 0)
        return 100;
    // A distance of limit + 1 can exceed the longer length; the unsigned subtraction below would
    // then wrap.
    if (distance >= longer)
        return 0;
    return static_cast<int>(100 * (longer - distance) / longer);
}

int MatchScore(std::u32string_view a, std::u32string_view b)
{
    return ScoreOf(EditDistance(a, b), a.size(), b.size());
}

std::size_t MaxDistanceFor(int minScore, std::size_t longer)
{
    // 100 × (longer − d) ≥ minScore × longer, in whole numbers.
    const std::size_t bound = static_cast<std::size_t>(std::clamp(minScore, 0, 100));
    // For minScore 70 and 7 characters, (700 - 490) / 100 gives 2: two edits score 71, three only
    // 57.
    return (100 * longer - bound * longer) / 100;
}

std::vector<std::pair<std::size_t, std::size_t>> DifferingRuns(std::u32string_view stored, std::u32string_view text)
{
    // The whole table, walked back from its end: texts of a suggestion are
    // short.
    const std::size_t rows = stored.size() + 1, columns = text.size() + 1;
    std::vector<std::size_t> table(rows * columns);
    for (std::size_t i = 0; i < rows; ++i)
        table[i * columns] = i;
    for (std::size_t j = 0; j < columns; ++j)
        table[j] = j;
    for (std::size_t i = 1; i < rows; ++i)
        for (std::size_t j = 1; j < columns; ++j)
            table[i * columns + j] = std::min({table[(i - 1) * columns + j] + 1, table[i * columns + j - 1] + 1,
                                               table[(i - 1) * columns + j - 1] + (stored[i - 1] == text[j - 1] ? 0 : 1)});
    std::vector<bool> differs(stored.size(), false);
    for (std::size_t i = stored.size(), j = text.size(); i > 0;) {
        // Where several steps explain the cell, a match is taken first, then a substitution, then
        // a character only stored has.
        const std::size_t here = table[i * columns + j];
        if (j > 0 && stored[i - 1] == text[j - 1] && here == table[(i - 1) * columns + j - 1]) {
            --i, --j;
        } else if (j > 0 && here == table[(i - 1) * columns + j - 1] + 1) {
            differs[--i] = true, --j;
        } else if (here == table[(i - 1) * columns + j] + 1) {
            differs[--i] = true;
        } else {
            // A character only text has, so nothing in stored is marked; j is above 0, as column 0
            // takes the branch before.
            --j;
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < differs.size(); ++i)
        if (differs[i]) {
            // Neighbouring marks grow one run: "abcd" against "abxy" gives the single run (2, 4).
            if (!runs.empty() && runs.back().second == i)
                runs.back().second = i + 1;
            else
                runs.emplace_back(i, i + 1);
        }
    return runs;
}

std::u32string CharactersOf(std::string_view utf8)
{
    std::u32string chars;
    chars.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::optional<char32_t> ch = NextUtf8Char(utf8, at))
            chars += *ch;
        else
            chars += static_cast<char32_t>(static_cast<unsigned char>(utf8[at++]));
    }
    return chars;
}

} // namespace kavrin::memory
