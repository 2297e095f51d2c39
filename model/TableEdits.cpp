#include "TableEdits.h"

#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "RecordText.h"

#include <cassert>

namespace kavrin {

namespace {

constexpr const char* growRefusal = "Error: This program will not grow original portions of Kavrin.str";
constexpr const char* deleteRefusal = "Error: This program will not delete original portions of Kavrin.str";
constexpr const char* insertLimitRefusal = "Maximum total string has been reached";
constexpr const char* appendLimitRefusal = "Maximum total strings has been reached";

std::string NoRecordRefusal(const CKavrinStrEditDoc& doc, std::size_t cur)
{
    if (doc.m_nStringCount == 0)
        return "There is no string to change: the table holds no strings.";
    return "There is no string at position " + std::to_string(cur) + ": the table holds "
           + std::to_string(doc.m_nStringCount) + " strings.";
}

std::string SequenceEndRefusal()
{
    return "No identifiers are left for added strings: this edit would need an Array ID above 65535.";
}

std::string TakenPairRefusal(Identifier id, std::size_t holder)
{
    return "This edit would give a string the identifiers " + DescribeIdentifier(id) + ", which the string at position "
           + std::to_string(holder) + " already holds.";
}

// An edit worked out on the table as it is, before anything changes.
struct Plan {
    std::string refusal;
    TableChange change;
    std::size_t show = 0;
    Identifier pair;     // the new record's pair, or the first pair of a renumbering

    [[nodiscard]] EditResult Result() const
    {
        return refusal.empty() ? EditResult::Accepted(show, change) : EditResult::Refused(refusal);
    }
};

Plan Refuse(std::string message)
{
    Plan plan;
    plan.refusal = std::move(message);
    return plan;
}

bool HasRecord(const CKavrinStrEditDoc& doc, std::size_t cur) { return cur < doc.m_nStringCount; }
bool IsFull(const CKavrinStrEditDoc& doc) { return doc.m_nStringCount >= MAX_STRINGS; }

// The refusal for a new record that would take `id` when a record holds it
// already; an empty string when none does.
std::string CheckPairIsFree(const CKavrinStrEditDoc& doc, Identifier id)
{
    if (const std::optional<std::size_t> holder = FindIdentifier(doc, id))
        return TakenPairRefusal(id, *holder);
    return {};
}

// Renumbering gives `count` consecutive pairs from `seed`, the pair of the
// added string at `from`, to the added strings from `from` on. Refused when
// the run leaves 16 bits or meets a pair that a record which keeps its pair
// holds. Those are the records before `from` and the game strings after it;
// but a game string's Array ID is below the seed's, and no pair with an Array
// ID below the seed's lies on the run, so only the added strings before
// `from` can stand in its way.
std::string CheckRenumbering(const CKavrinStrEditDoc& doc, std::size_t from, Identifier seed, std::size_t count)
{
    assert(!IsGameArrayId(seed.nArrayId));
    if (count > PairsFrom(seed))
        return SequenceEndRefusal();
    for (std::size_t i = 0; i < from; ++i) {
        const StringRecord& record = doc.m_records[i];
        if (record.nArrayId < seed.nArrayId)
            continue;
        const std::optional<std::size_t> steps = StepsBetween(seed, IdentifierOf(record));
        if (steps && *steps < count)
            return TakenPairRefusal(IdentifierOf(record), i);
    }
    return {};
}

std::size_t CountAddedFrom(const CKavrinStrEditDoc& doc, std::size_t from)
{
    std::size_t count = 0;
    for (std::size_t i = from; i < doc.m_nStringCount; ++i)
        count += IsGameString(doc.m_records[i]) ? 0 : 1;
    return count;
}

// Gives an added record the next pair of a renumbering; game strings keep
// theirs.
void TakeNextPair(StringRecord& record, std::optional<Identifier>& next)
{
    if (IsGameString(record))
        return;
    assert(next); // CheckRenumbering made sure the run fits
    record.nArrayId = next->nArrayId;
    record.nStringIndex = next->nStringIndex;
    next = NextIdentifier(*next);
}

void Renumber(CKavrinStrEditDoc& doc, std::size_t from, Identifier seed)
{
    std::optional<Identifier> next = seed;
    for (std::size_t i = from; i < doc.m_records.size(); ++i)
        TakeNextPair(doc.m_records[i], next);
}

// Takes out the record at `at` and renumbers the added strings behind it from
// `seed`: one pass over the records that move up, which on a large table
// costs half as much as moving them and then walking them again.
void EraseAndRenumber(CKavrinStrEditDoc& doc, std::size_t at, Identifier seed)
{
    std::vector<StringRecord>& records = doc.m_records;
    std::optional<Identifier> next = seed;
    for (std::size_t i = at; i + 1 < records.size(); ++i) {
        records[i] = std::move(records[i + 1]);
        TakeNextPair(records[i], next);
    }
    records.pop_back();
}

Plan PlanReplace(const CKavrinStrEditDoc& doc, std::size_t cur)
{
    if (!HasRecord(doc, cur))
        return Refuse(NoRecordRefusal(doc, cur));
    Plan plan;
    plan.change = {EditKind::replaceText, cur, cur, cur};
    plan.show = cur;
    return plan;
}

Plan PlanInsert(const CKavrinStrEditDoc& doc, std::size_t cur)
{
    if (!HasRecord(doc, cur))
        return Refuse(NoRecordRefusal(doc, cur));
    if (IsGameString(doc.m_records[cur]))
        return Refuse(growRefusal);
    if (IsFull(doc))
        return Refuse(insertLimitRefusal);
    Plan plan;
    plan.pair = IdentifierOf(doc.m_records[cur]);
    plan.refusal = CheckRenumbering(doc, cur, plan.pair, CountAddedFrom(doc, cur) + 1);
    plan.change = {EditKind::insert, cur, cur, doc.m_nStringCount + std::size_t{1}};
    plan.show = cur;
    return plan;
}

Plan PlanAppendToGroup(const CKavrinStrEditDoc& doc)
{
    const std::optional<std::size_t> start = FindGroupStart(doc);
    if (!start)
        return Refuse("There is no group to append to: no string has the Array ID "
                      + std::to_string(GROUP_ARRAY_ID) + ".");
    const std::size_t end = *FindGroupEnd(doc, *start);
    if (IsFull(doc))
        return Refuse(appendLimitRefusal);
    const StringRecord& last = doc.m_records[end];
    if (last.nStringIndex >= STRING_INDEX_WRAP)
        return Refuse("The group is full: its first run ends at String Index " + std::to_string(last.nStringIndex)
                      + ", so a string appended to it would no longer have the Array ID "
                      + std::to_string(GROUP_ARRAY_ID) + ".");
    Plan plan;
    plan.pair = *NextIdentifier(IdentifierOf(last));
    plan.refusal = CheckPairIsFree(doc, plan.pair);
    plan.change = {EditKind::appendToGroup, end + 1, end + 1, end + 1};
    plan.show = end + 1;
    return plan;
}

Plan PlanAppend(const CKavrinStrEditDoc& doc, std::size_t cur)
{
    if (HasRecord(doc, cur) && doc.m_records[cur].nArrayId == GROUP_ARRAY_ID)
        return PlanAppendToGroup(doc);
    if (cur > doc.m_nStringCount)
        return Refuse(NoRecordRefusal(doc, cur));
    if (IsFull(doc))
        return Refuse(appendLimitRefusal);
    const std::optional<Identifier> pair = ExpectedAddedIdentifier(doc, doc.m_nStringCount);
    if (!pair)
        return Refuse(SequenceEndRefusal());
    Plan plan;
    plan.pair = *pair;
    plan.refusal = CheckPairIsFree(doc, plan.pair);
    plan.change = {EditKind::append, doc.m_nStringCount, doc.m_nStringCount, doc.m_nStringCount};
    plan.show = doc.m_nStringCount;
    return plan;
}

Plan PlanRemove(const CKavrinStrEditDoc& doc, std::size_t cur)
{
    if (!HasRecord(doc, cur))
        return Refuse(NoRecordRefusal(doc, cur));
    if (IsGameString(doc.m_records[cur]))
        return Refuse(deleteRefusal);
    Plan plan;
    plan.pair = IdentifierOf(doc.m_records[cur]);
    plan.refusal = CheckRenumbering(doc, cur, plan.pair, CountAddedFrom(doc, cur + 1));
    const std::size_t left = doc.m_nStringCount - std::size_t{1};
    plan.change = {EditKind::remove, cur, cur, left};
    plan.show = cur < left ? cur : (left > 0 ? left - 1 : 0);
    return plan;
}

// The text check that follows the table's tests.
Plan WithText(Plan plan, std::string_view text)
{
    if (plan.refusal.empty())
        plan.refusal = CheckRecordText(text);
    return plan;
}

// Every edit ends here: the count follows the records again.
EditResult Done(CKavrinStrEditDoc& doc, const Plan& plan)
{
    doc.m_nStringCount = static_cast<std::uint32_t>(doc.m_records.size());
    doc.SetModifiedFlag(true);
    return plan.Result();
}

void InsertRecord(CKavrinStrEditDoc& doc, std::size_t at, StringRecord record)
{
    doc.m_records.insert(doc.m_records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
}

} // namespace

EditResult CheckReplaceText(const CKavrinStrEditDoc& doc, std::size_t cur) { return PlanReplace(doc, cur).Result(); }
EditResult CheckInsertString(const CKavrinStrEditDoc& doc, std::size_t cur) { return PlanInsert(doc, cur).Result(); }
EditResult CheckAppendString(const CKavrinStrEditDoc& doc, std::size_t cur) { return PlanAppend(doc, cur).Result(); }
EditResult CheckAppendToGroup(const CKavrinStrEditDoc& doc) { return PlanAppendToGroup(doc).Result(); }
EditResult CheckRemoveString(const CKavrinStrEditDoc& doc, std::size_t cur) { return PlanRemove(doc, cur).Result(); }

EditResult ReplaceText(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    const Plan plan = WithText(PlanReplace(doc, cur), text);
    if (!plan.refusal.empty())
        return plan.Result();
    SetRecordText(doc.m_records[cur], text);
    return Done(doc, plan);
}

EditResult InsertString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    const Plan plan = WithText(PlanInsert(doc, cur), text);
    if (!plan.refusal.empty())
        return plan.Result();
    InsertRecord(doc, cur, MakeRecord(plan.pair.nArrayId, plan.pair.nStringIndex, text));
    Renumber(doc, cur, plan.pair);
    return Done(doc, plan);
}

EditResult AppendString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    const Plan plan = WithText(PlanAppend(doc, cur), text);
    if (!plan.refusal.empty())
        return plan.Result();
    InsertRecord(doc, plan.change.position, MakeRecord(plan.pair.nArrayId, plan.pair.nStringIndex, text));
    return Done(doc, plan);
}

EditResult AppendToGroup(CKavrinStrEditDoc& doc, std::string_view text)
{
    const Plan plan = WithText(PlanAppendToGroup(doc), text);
    if (!plan.refusal.empty())
        return plan.Result();
    InsertRecord(doc, plan.change.position, MakeRecord(plan.pair.nArrayId, plan.pair.nStringIndex, text));
    return Done(doc, plan);
}

EditResult RemoveString(CKavrinStrEditDoc& doc, std::size_t cur)
{
    const Plan plan = PlanRemove(doc, cur);
    if (!plan.refusal.empty())
        return plan.Result();
    EraseAndRenumber(doc, cur, plan.pair);
    return Done(doc, plan);
}

} // namespace kavrin
