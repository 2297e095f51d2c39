#pragma once

#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "TableEdits.h"

#include <string>
#include <vector>

namespace kavrin::test {

// A table holding records with the given pairs; each text names its pair.
inline CStringTable MakeTable(const std::vector<Identifier>& pairs)
{
    std::vector<StringRecord> records;
    for (const Identifier& id : pairs)
        records.push_back(MakeRecord(id.nArrayId, id.nStringIndex,
                                     std::to_string(id.nArrayId) + ":" + std::to_string(id.nStringIndex)));
    return CStringTable(std::move(records));
}

// The document loaded with that table.
inline void FillTable(CKavrinStrEditDoc& doc, const std::vector<Identifier>& pairs)
{
    doc.DeleteContents();
    doc.LoadTable(MakeTable(pairs));
}

inline std::vector<Identifier> PairsOf(const CStringTable& table)
{
    std::vector<Identifier> pairs;
    for (const StringRecord& record : table)
        pairs.push_back(IdentifierOf(record));
    return pairs;
}
inline std::vector<Identifier> PairsOf(const CKavrinStrEditDoc& doc) { return PairsOf(doc.Table()); }

// A view that keeps every change the document tells it of, and how often it
// was told.
class ChangeObserver : public CTableView {
public:
    void OnUpdate(CView* /*sender*/, UpdateHint hint) override
    {
        if (hint == UpdateHint::everything)
            ++everything;
    }
    void OnTableChanged(const TableChanges& told) override
    {
        ++notifications;
        changes.insert(changes.end(), told.changes.begin(), told.changes.end());
    }
    std::vector<TableChange> changes;
    int notifications = 0;
    int everything = 0;
};

// An edit as the form and the command-line tool make it: planned on the
// document's table, then, when accepted, applied by the document.
inline EditResult Apply(CKavrinStrEditDoc& doc, PlannedEdit planned)
{
    if (planned)
        doc.Apply(planned.TakeEdit());
    return planned;
}
inline EditResult ReplaceText(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    return Apply(doc, PlanReplaceText(doc.Table(), cur, text));
}
inline EditResult InsertString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    return Apply(doc, PlanInsertString(doc.Table(), cur, text));
}
inline EditResult AppendString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text)
{
    return Apply(doc, PlanAppendString(doc.Table(), cur, text));
}
inline EditResult AppendToGroup(CKavrinStrEditDoc& doc, std::string_view text)
{
    return Apply(doc, PlanAppendToGroup(doc.Table(), text));
}
inline EditResult RemoveString(CKavrinStrEditDoc& doc, std::size_t cur)
{
    return Apply(doc, PlanRemoveString(doc.Table(), cur));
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
inline void PrintTo(const TableChange& c, std::ostream* os)
{
    const char* kinds[] = {"text replaced", "record inserted", "record removed"};
    *os << "{" << kinds[static_cast<int>(c.kind)] << " at " << c.position << ", renumbered [" << c.renumbered.first
        << ", " << c.renumbered.end << ")}";
}
} // namespace kavrin
