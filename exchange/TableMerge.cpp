#include "TableMerge.h"

#include "TableEdits.h"

#include <map>
#include <optional>

namespace kavrin::exchange {

namespace {

struct Keyed {
    explicit Keyed(const CStringTable& t) : table(t), keys(t) {}
    const CStringTable& table;
    CStringKeys keys;
    [[nodiscard]] const StringRecord* Find(const StringKey& key) const
    {
        const std::optional<std::size_t> at = keys.Find(key);
        return at ? &table[*at] : nullptr;
    }
};

// Where NEW's added game strings go: behind the string of MINE with the key
// (none: at the very start), in NEW's order.
using Insertions = std::map<std::optional<std::size_t>, std::vector<StringRecord>>;

class Merge {
public:
    Merge(const CStringTable& base, const CStringTable& update, const CStringTable& mine)
        : m_base(base), m_update(update), m_mine(mine)
    {
    }

    MergeResult Run()
    {
        PlaceAddedGameStrings();
        std::vector<StringRecord> records;
        records.reserve(m_mine.table.Records().size() + m_update.table.Records().size());
        AppendInsertions(records, std::nullopt);
        for (std::size_t i = 0; i < m_mine.keys.size(); ++i) {
            if (std::optional<StringRecord> kept = Resolve(i))
                records.push_back(std::move(*kept));
            AppendInsertions(records, i);
        }
        m_result.table = CStringTable(std::move(records));
        AppendAddedStrings();
        return std::move(m_result);
    }

private:
    // MINE's string at i as the merge leaves it, or none when it goes.
    std::optional<StringRecord> Resolve(std::size_t i)
    {
        const StringKey& key = m_mine.keys[i];
        StringRecord record = m_mine.table[i];
        const StringRecord* base = m_base.Find(key);
        if (!base)
            return record;
        const StringRecord* update = m_update.Find(key);
        const bool mineChanged = TextOf(record) != TextOf(*base);
        if (!update) {
            if (!mineChanged) {
                ++m_result.removed;
                return std::nullopt;
            }
            Conflict(key, "removed in NEW, changed in MINE; MINE's string kept");
            return record;
        }
        if (TextOf(*update) == TextOf(*base) || TextOf(*update) == TextOf(record))
            return record;
        if (mineChanged) {
            Conflict(key, "changed in NEW and in MINE; MINE's text kept");
            return record;
        }
        // The text stays where NEW's table holds it until the merged table
        // copies it into its own.
        record.pszText = update->pszText;
        record.nLength = update->nLength;
        ++m_result.taken;
        return record;
    }

    // NEW's game strings that BASE has not: each behind the nearest game
    // string before it in NEW that MINE holds, after those placed there
    // before it.
    void PlaceAddedGameStrings()
    {
        std::optional<std::size_t> anchor; // MINE's index of the last game string of NEW seen in MINE
        for (std::size_t j = 0; j < m_update.keys.size(); ++j) {
            const StringRecord& record = m_update.table[j];
            if (!IsGameString(record))
                continue;
            const StringKey& key = m_update.keys[j];
            if (const std::optional<std::size_t> inMine = m_mine.keys.Find(key)) {
                if (!m_base.Find(key) && TextOf(m_mine.table[*inMine]) != TextOf(record))
                    Conflict(key, "added in NEW and in MINE with other texts; MINE's text kept");
                anchor = inMine;
                continue;
            }
            if (m_base.Find(key))
                continue; // MINE removed it: a game string only another tool removes; it stays removed
            m_insertions[anchor].push_back(record);
            ++m_result.added;
        }
    }

    void AppendInsertions(std::vector<StringRecord>& records, std::optional<std::size_t> anchor)
    {
        const auto found = m_insertions.find(anchor);
        if (found == m_insertions.end())
            return;
        for (StringRecord& record : found->second)
            records.push_back(std::move(record));
    }

    // NEW's added strings that BASE has not go to the end, each with the
    // next pair, as Append gives it; one MINE already holds as it is stays
    // as it is.
    void AppendAddedStrings()
    {
        for (std::size_t j = 0; j < m_update.keys.size(); ++j) {
            const StringRecord& record = m_update.table[j];
            const StringKey& key = m_update.keys[j];
            if (IsGameString(record) || m_base.Find(key))
                continue;
            if (const StringRecord* mine = m_mine.Find(key); mine && TextOf(*mine) == TextOf(record))
                continue;
            PlannedEdit planned = PlanAppendString(m_result.table, m_result.table.Count(), TextOf(record));
            if (!planned) {
                Conflict(key, "added in NEW, not appended: " + planned.message());
                continue;
            }
            (void)ApplyEdit(m_result.table, planned.TakeEdit());
            ++m_result.added;
        }
    }

    void Conflict(const StringKey& key, std::string why) { m_result.conflicts.push_back({key, std::move(why)}); }

    Keyed m_base;
    Keyed m_update;
    Keyed m_mine;
    Insertions m_insertions;
    MergeResult m_result;
};

} // namespace

MergeResult MergeTables(const CStringTable& base, const CStringTable& update, const CStringTable& mine)
{
    return Merge(base, update, mine).Run();
}

} // namespace kavrin::exchange
