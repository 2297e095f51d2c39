#include "MatchScore.h"
#include "MemoryGrams.h"
#include "MemoryStore.h"

#include <algorithm>
#include <unordered_map>

// The fuzzy half of a lookup. A unit that scores well shares most of its
// trigrams with the text, and so most of the text's rarest ones: the units
// holding the rarest trigrams are counted, the best counted inside the
// length window a score allows are scored exactly. A plain OR of every
// trigram would read the long lists of the common ones too.
namespace kavrin::memory {

namespace {

// How many of the text's rarest trigrams are read (at least the first, and
// no further once their lists hold so many units), and how many of the
// units they count most are scored.
constexpr std::size_t RAREST_GRAMS = 24;
constexpr std::size_t FIRST_GRAMS = 8;
constexpr std::int64_t UNITS_READ = 100000;
constexpr std::size_t SCORED_CANDIDATES = 300;

std::string Phrase(const std::string& gram)
{
    std::string phrase = "\"";
    for (const char c : gram) {
        phrase += c;
        if (c == '"')
            phrase += '"';
    }
    return phrase + "\"";
}

struct Candidate {
    std::int64_t id;
    std::uint32_t hits;
};

} // namespace

void MemoryStore::Fuzzy(const std::string& text, std::int64_t pair, int minScore, std::size_t limit,
                        std::vector<MemoryMatch>& matches, bool withOrigins)
{
    const std::u32string wanted = CharactersOf(text);
    std::vector<std::pair<std::int64_t, std::string>> rarest;
    for (std::string& gram : GramsOf(text))
        if (const std::int64_t units = UnitsWithGram(gram); units > 0)
            rarest.emplace_back(units, std::move(gram));
    std::sort(rarest.begin(), rarest.end());

    std::unordered_map<std::int64_t, std::uint32_t> hits;
    std::int64_t read = 0;
    for (std::size_t i = 0; i < rarest.size() && i < RAREST_GRAMS; ++i) {
        if (i >= FIRST_GRAMS && read + rarest[i].first > UNITS_READ)
            break;
        read += rarest[i].first;
        m_holders.Bind(1, Phrase(rarest[i].second));
        while (m_holders.Step())
            ++hits[m_holders.Integer(0)];
    }
    std::vector<Candidate> candidates;
    candidates.reserve(hits.size());
    for (const auto& [id, n] : hits)
        candidates.push_back({id, n});
    const std::size_t kept = std::min(candidates.size(), SCORED_CANDIDATES);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.hits != b.hits ? a.hits > b.hits : a.id > b.id; });
    candidates.resize(kept);

    Statement& unit = m_unitById;
    std::vector<std::pair<MemoryMatch, std::int64_t>> found;
    for (const Candidate& candidate : candidates) {
        unit.Bind(1, candidate.id);
        if (!unit.Step())
            continue;
        const std::size_t length = static_cast<std::size_t>(unit.Integer(1));
        const std::size_t longer = std::max(length, wanted.size());
        const std::size_t allowed = MaxDistanceFor(minScore, longer);
        const std::size_t apart = length > wanted.size() ? length - wanted.size() : wanted.size() - length;
        if (unit.Integer(0) != pair || apart > allowed || unit.Text(2) == text) {
            unit.Reset();
            continue;
        }
        const std::size_t distance = EditDistanceUpTo(wanted, CharactersOf(unit.Text(2)), allowed);
        const int score = ScoreOf(distance, length, wanted.size());
        if (distance <= allowed && score >= minScore) {
            MemoryMatch match;
            match.score = score;
            match.unit.source = unit.Text(2);
            match.unit.target = unit.Text(3);
            match.unit.added = unit.Integer(4);
            match.unit.used = unit.Integer(5);
            found.emplace_back(std::move(match), candidate.id);
        }
        unit.Reset();
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.score != b.first.score ? a.first.score > b.first.score
               : a.first.unit.used != b.first.unit.used ? a.first.unit.used > b.first.unit.used
                                                        : a.second > b.second;
    });
    found.resize(std::min(found.size(), limit));
    for (auto& [match, id] : found) {
        if (withOrigins)
            FillOrigins(match.unit, id);
        matches.push_back(std::move(match));
    }
}

} // namespace kavrin::memory
