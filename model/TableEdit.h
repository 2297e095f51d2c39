#pragma once

#include "Identifiers.h"
#include "IndexIterator.h"
#include "StringRecord.h"
#include "StringTable.h"
#include "TextBatch.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace kavrin {

// The edits of the string table as values. The planning functions
// (TableEdits.h) work an edit out on a table and refuse what the rules do not
// allow; applying the value then only carries it out, and gives back its
// inverse: the value that, applied to the table as the edit left it, puts the
// table back byte for byte. Applying the inverse in turn gives the edit again,
// so undo and redo are the same one step.
//
// A value owns every byte it needs (texts, records, pairs); it points into no
// table. Its size follows what the edit changes, never the table's.

// The record at `position` takes `text` (code-page bytes, CR LF line breaks);
// its pair stays. The inverse holds the old text.
struct ReplaceTextEdit {
    std::size_t position = 0;
    std::string text;
};

// Several texts replaced one after the other (Replace All, an import), the
// texts in one block (CTextBatch), which the table takes as it is. The
// inverse puts the old texts back in the opposite order, in one block of
// their own.
struct ReplaceTextsEdit {
    CTextBatch replacements;
};

// A record with `pair` and `text` is put at `position`; then the added
// strings behind it take `pairs`, one each in table order (none for an
// append). Insert, Append and the group append are planned as this; it is
// also the inverse of a removal, with the removed record's pair and text and
// the old pairs of the added strings behind it.
struct InsertEdit {
    std::size_t position = 0;
    Identifier pair;
    std::string text;
    std::vector<Identifier> pairs;
};

// The record at `position` is taken out; then the added strings from there on
// take `pairs`. Remove is planned as this; it is also the inverse of an
// insertion, with the old pairs of the added strings behind the new record.
struct RemoveEdit {
    std::size_t position = 0;
    std::vector<Identifier> pairs;
};

using TableEdit = std::variant<ReplaceTextEdit, ReplaceTextsEdit, InsertEdit, RemoveEdit>;

// What an applied edit changed, in indexes of the table after it: what a view
// needs to show the change. The document tells its views all of an edit's
// changes at once (TableChanges).
struct TableChange {
    enum class Kind { textReplaced, recordInserted, recordRemoved };
    Kind kind = Kind::textReplaced;
    // The record whose text changed, the new record, or where the removed
    // record stood (the record that followed it is there now).
    std::size_t position = 0;
    // The records that carry a new pair; empty when no pair changed.
    IndexRange renumbered;
    friend bool operator==(const TableChange&, const TableChange&) = default;
};

// The changes of one applied edit, in the order they were made. A text
// replaced is only its position (4 bytes, where a change is 32): a batch
// of hundreds of thousands of texts is told in a list of its positions.
class CTableChangeList {
public:
    CTableChangeList() = default;
    CTableChangeList(std::initializer_list<TableChange> changes);

    // Room for count changes, so that adding them cannot fail.
    void Reserve(std::size_t count);
    void Add(const TableChange& change);
    void clear();

    [[nodiscard]] std::size_t size() const { return m_changes.empty() ? m_texts.size() : m_changes.size(); }
    [[nodiscard]] bool empty() const { return size() == 0; }
    // Every change a text replaced, no pair changed.
    [[nodiscard]] bool TextsOnly() const { return m_changes.empty(); }
    [[nodiscard]] TableChange operator[](std::size_t i) const
    {
        return m_changes.empty() ? TableChange{TableChange::Kind::textReplaced, m_texts[i], {}} : m_changes[i];
    }
    [[nodiscard]] TableChange front() const { return (*this)[0]; }
    [[nodiscard]] TableChange back() const { return (*this)[size() - 1]; }

    using const_iterator = CIndexIterator<CTableChangeList, TableChange>;
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }

    friend bool operator==(const CTableChangeList& a, const CTableChangeList& b);

private:
    // While every change is a text replaced, their positions; from the first
    // other change on, every change in m_changes.
    std::vector<std::uint32_t> m_texts;
    std::vector<TableChange> m_changes;
};

struct AppliedEdit {
    TableEdit inverse;
    CTableChangeList changes;
};

// Carries out an edit that was planned on this table as it stands (or the
// inverse the last edit gave). Never refuses: the planning has made the tests.
[[nodiscard]] AppliedEdit ApplyEdit(CStringTable& table, TableEdit edit);

} // namespace kavrin
