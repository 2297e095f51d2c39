#include "TableEdits.h"

#include "Identifiers.h"
#include "RecordText.h"
#include "StringTable.h"

#include <cassert>
#include <utility>

namespace kavrin {

namespace {

// The context the window translates the refusals in.
constexpr const char* kContext = "TableEdits";

const CMessage growRefusal{kContext, KAVRIN_TRANSLATABLE("TableEdits", "Error: This program will not grow original portions of Kavrin.str")};
const CMessage deleteRefusal{kContext, KAVRIN_TRANSLATABLE("TableEdits", "Error: This program will not delete original portions of Kavrin.str")};
const CMessage insertLimitRefusal{kContext, KAVRIN_TRANSLATABLE("TableEdits", "Maximum total string has been reached")};
const CMessage appendLimitRefusal{kContext, KAVRIN_TRANSLATABLE("TableEdits", "Maximum total strings has been reached")};

CMessage NoRecordRefusal(const CStringTable& table, std::size_t cur)
{
    if (table.Count() == 0)
        return {kContext, KAVRIN_TRANSLATABLE("TableEdits", "There is no string to change: the table holds no strings.")};
    return {kContext, KAVRIN_TRANSLATABLE("TableEdits", "There is no string at position %1: the table holds %2 strings."),
            {std::to_string(cur), std::to_string(table.Count())}};
}

CMessage SequenceEndRefusal()
{
    return {kContext, KAVRIN_TRANSLATABLE("TableEdits", "No identifiers are left for added strings: this edit would need an Array ID above 65535.")};
}

CMessage TakenPairRefusal(Identifier id, std::size_t holder)
{
    return {kContext,
            KAVRIN_TRANSLATABLE("TableEdits", "This edit would give a string the identifiers %1, which the string at position %2 already holds."),
            {DescribeIdentifier(id), std::to_string(holder)}};
}

// An edit worked out on the table as it is, before anything changes.
struct Plan {
    CMessage refusal;
    std::size_t show = 0;
    std::size_t position = 0; // the record the edit changes, or where the new record goes
    Identifier pair;          // the new record's pair, or the first pair of a renumbering
    std::size_t renumbered = 0; // how many added strings behind the position take new pairs

    [[nodiscard]] EditResult Result() const
    {
        return refusal.Empty() ? EditResult::Accepted(show) : EditResult::Refused(refusal);
    }
};

Plan Refuse(CMessage message)
{
    Plan plan;
    plan.refusal = std::move(message);
    return plan;
}

bool HasRecord(const CStringTable& table, std::size_t cur) { return cur < table.Count(); }
bool IsFull(const CStringTable& table) { return table.Count() >= MAX_STRINGS; }

// The refusal for a new record that would take `id` when a record holds it
// already; an empty message when none does.
CMessage CheckPairIsFree(const CStringTable& table, Identifier id)
{
    if (const std::optional<std::size_t> holder = FindIdentifier(table, id))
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
CMessage CheckRenumbering(const CStringTable& table, std::size_t from, Identifier seed, std::size_t count)
{
    assert(!IsGameArrayId(seed.nArrayId));
    if (count > PairsFrom(seed))
        return SequenceEndRefusal();
    for (std::size_t i = 0; i < from; ++i) {
        const StringRecord& record = table[i];
        if (record.nArrayId < seed.nArrayId)
            continue;
        const std::optional<std::size_t> steps = StepsBetween(seed, IdentifierOf(record));
        if (steps && *steps < count)
            return TakenPairRefusal(IdentifierOf(record), i);
    }
    return {};
}

std::size_t CountAddedFrom(const CStringTable& table, std::size_t from)
{
    std::size_t count = 0;
    for (std::size_t i = from; i < table.Count(); ++i)
        count += IsGameString(table[i]) ? 0 : 1;
    return count;
}

// `count` consecutive pairs of the sequence from `first` on; CheckRenumbering
// has made sure that they fit.
std::vector<Identifier> SequenceFrom(Identifier first, std::size_t count)
{
    std::vector<Identifier> pairs;
    pairs.reserve(count);
    std::optional<Identifier> next = first;
    for (std::size_t i = 0; i < count; ++i) {
        assert(next);
        pairs.push_back(*next);
        next = NextIdentifier(*next);
    }
    return pairs;
}

Plan PlanReplace(const CStringTable& table, std::size_t cur)
{
    if (!HasRecord(table, cur))
        return Refuse(NoRecordRefusal(table, cur));
    Plan plan;
    plan.position = cur;
    plan.show = cur;
    return plan;
}

Plan PlanInsert(const CStringTable& table, std::size_t cur)
{
    if (!HasRecord(table, cur))
        return Refuse(NoRecordRefusal(table, cur));
    if (IsGameString(table[cur]))
        return Refuse(growRefusal);
    if (IsFull(table))
        return Refuse(insertLimitRefusal);
    Plan plan;
    plan.pair = IdentifierOf(table[cur]);
    plan.renumbered = CountAddedFrom(table, cur);
    plan.refusal = CheckRenumbering(table, cur, plan.pair, plan.renumbered + 1);
    plan.position = cur;
    plan.show = cur;
    return plan;
}

Plan PlanAppendToGroup(const CStringTable& table)
{
    const std::optional<std::size_t> start = FindGroupStart(table);
    if (!start)
        return Refuse({kContext, KAVRIN_TRANSLATABLE("TableEdits", "There is no group to append to: no string has the Array ID %1."),
                       {std::to_string(GROUP_ARRAY_ID)}});
    const std::size_t end = *FindGroupEnd(table, *start);
    if (IsFull(table))
        return Refuse(appendLimitRefusal);
    const StringRecord& last = table[end];
    if (last.nStringIndex >= STRING_INDEX_WRAP)
        return Refuse({kContext,
                       KAVRIN_TRANSLATABLE("TableEdits", "The group is full: its first run ends at String Index %1, so a string appended to it "
                               "would no longer have the Array ID %2."),
                       {std::to_string(last.nStringIndex), std::to_string(GROUP_ARRAY_ID)}});
    Plan plan;
    plan.pair = *NextIdentifier(IdentifierOf(last));
    plan.refusal = CheckPairIsFree(table, plan.pair);
    plan.position = end + 1;
    plan.show = end + 1;
    return plan;
}

Plan PlanAppend(const CStringTable& table, std::size_t cur)
{
    if (HasRecord(table, cur) && table[cur].nArrayId == GROUP_ARRAY_ID)
        return PlanAppendToGroup(table);
    if (cur > table.Count())
        return Refuse(NoRecordRefusal(table, cur));
    if (IsFull(table))
        return Refuse(appendLimitRefusal);
    const std::optional<Identifier> pair = ExpectedAddedIdentifier(table, table.Count());
    if (!pair)
        return Refuse(SequenceEndRefusal());
    Plan plan;
    plan.pair = *pair;
    plan.refusal = CheckPairIsFree(table, plan.pair);
    plan.position = table.Count();
    plan.show = table.Count();
    return plan;
}

Plan PlanRemove(const CStringTable& table, std::size_t cur)
{
    if (!HasRecord(table, cur))
        return Refuse(NoRecordRefusal(table, cur));
    if (IsGameString(table[cur]))
        return Refuse(deleteRefusal);
    Plan plan;
    plan.pair = IdentifierOf(table[cur]);
    plan.renumbered = CountAddedFrom(table, cur + 1);
    plan.refusal = CheckRenumbering(table, cur, plan.pair, plan.renumbered);
    const std::size_t left = table.Count() - std::size_t{1};
    plan.position = cur;
    plan.show = cur < left ? cur : (left > 0 ? left - 1 : 0);
    return plan;
}

// The text check that follows the table's tests.
Plan WithText(Plan plan, std::string_view text)
{
    if (plan.refusal.Empty())
        plan.refusal = RecordTextRefusal(text);
    return plan;
}

// Several texts planned as PlanReplaceText plans each: the last one's plan,
// or the first refusal. An edit that changes nothing would still mark the
// document modified: no texts are refused too.
template <typename Texts> Plan PlanTexts(const CStringTable& table, const Texts& texts)
{
    Plan last;
    last.refusal = CMessage(kContext, KAVRIN_TRANSLATABLE("TableEdits", "There is no text to replace."));
    for (const auto& replacement : texts) {
        last = WithText(PlanReplace(table, replacement.position), replacement.text);
        if (!last.refusal.Empty())
            break;
    }
    return last;
}

// The new record of an insert or an append, and the pairs that the added
// strings behind it take.
PlannedEdit PlanNewRecord(const Plan& plan, std::string_view text)
{
    if (!plan.refusal.Empty())
        return PlannedEdit::Refused(plan.refusal);
    std::vector<Identifier> renumbering;
    if (plan.renumbered > 0)
        renumbering = SequenceFrom(*NextIdentifier(plan.pair), plan.renumbered);
    return PlannedEdit::Accepted(plan.show, InsertEdit{plan.position, plan.pair, std::string(text),
                                                      std::move(renumbering)});
}

} // namespace

EditResult CheckReplaceText(const CStringTable& table, std::size_t cur) { return PlanReplace(table, cur).Result(); }
EditResult CheckInsertString(const CStringTable& table, std::size_t cur) { return PlanInsert(table, cur).Result(); }
EditResult CheckAppendString(const CStringTable& table, std::size_t cur) { return PlanAppend(table, cur).Result(); }
EditResult CheckAppendToGroup(const CStringTable& table) { return PlanAppendToGroup(table).Result(); }
EditResult CheckRemoveString(const CStringTable& table, std::size_t cur) { return PlanRemove(table, cur).Result(); }

PlannedEdit PlanReplaceText(const CStringTable& table, std::size_t cur, std::string_view text)
{
    const Plan plan = WithText(PlanReplace(table, cur), text);
    if (!plan.refusal.Empty())
        return PlannedEdit::Refused(plan.refusal);
    return PlannedEdit::Accepted(plan.show, ReplaceTextEdit{cur, std::string(text)});
}

PlannedEdit PlanReplaceTexts(const CStringTable& table, std::vector<ReplaceTextEdit> replacements)
{
    const Plan plan = PlanTexts(table, replacements);
    if (!plan.refusal.Empty())
        return PlannedEdit::Refused(plan.refusal);
    CTextBatch batch;
    std::size_t bytes = 0;
    for (const ReplaceTextEdit& replacement : replacements)
        bytes += replacement.text.size() + 1;
    batch.Reserve(replacements.size(), bytes);
    for (ReplaceTextEdit& replacement : replacements)
        batch.Add(replacement.position, std::exchange(replacement.text, {}));
    return PlannedEdit::Accepted(plan.show, ReplaceTextsEdit{std::move(batch)});
}

PlannedEdit PlanReplaceBatch(const CStringTable& table, CTextBatch replacements)
{
    const Plan plan = PlanTexts(table, replacements);
    if (!plan.refusal.Empty())
        return PlannedEdit::Refused(plan.refusal);
    return PlannedEdit::Accepted(plan.show, ReplaceTextsEdit{std::move(replacements)});
}

PlannedEdit PlanInsertString(const CStringTable& table, std::size_t cur, std::string_view text)
{
    return PlanNewRecord(WithText(PlanInsert(table, cur), text), text);
}

PlannedEdit PlanAppendString(const CStringTable& table, std::size_t cur, std::string_view text)
{
    return PlanNewRecord(WithText(PlanAppend(table, cur), text), text);
}

PlannedEdit PlanAppendToGroup(const CStringTable& table, std::string_view text)
{
    return PlanNewRecord(WithText(PlanAppendToGroup(table), text), text);
}

PlannedEdit PlanRemoveString(const CStringTable& table, std::size_t cur)
{
    const Plan plan = PlanRemove(table, cur);
    if (!plan.refusal.Empty())
        return PlannedEdit::Refused(plan.refusal);
    return PlannedEdit::Accepted(plan.show, RemoveEdit{cur, SequenceFrom(plan.pair, plan.renumbered)});
}

PlannedEdit PlanEdit(const CStringTable& table, EditKind kind, std::size_t cur, std::string_view text)
{
    switch (kind) {
    case EditKind::replaceText: return PlanReplaceText(table, cur, text);
    case EditKind::insert: return PlanInsertString(table, cur, text);
    case EditKind::append: return PlanAppendString(table, cur, text);
    case EditKind::appendToGroup: return PlanAppendToGroup(table, text);
    case EditKind::remove: return PlanRemoveString(table, cur);
    }
    assert(false && "every kind of edit is handled above");
    return PlannedEdit::Refused("This edit is not known.");
}

} // namespace kavrin
