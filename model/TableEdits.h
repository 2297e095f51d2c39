#pragma once

#include "EditResult.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kavrin {

class CStringTable;

// The five edits of the string table, planned. Each works on the table's
// records, given the index of the current record (the one the form shows)
// and, where it stores one, the new text as code-page bytes with CR LF line
// breaks. Planning changes nothing: it gives the edit as a value, for the
// document's Apply, together with the index to show after it, or refuses
// with a message.
//
// Each edit has a Check... twin that makes every refusal test of the edit
// except the text's, so that a caller can ask before it takes the text. The
// Plan... functions make the same tests again, in the same order, then check
// the text (CheckRecordText).
//
// Identifiers: added strings (Array ID above LAST_GAME_ARRAY_ID) behind an
// insertion or removal point are renumbered along the sequence from the
// current record's pair; game strings keep their pairs wherever they stand.
// No edit gives a record a pair that another record holds, runs the sequence
// past Array ID 0xFFFF, or takes a group append out of GROUP_ARRAY_ID: such an
// edit is refused.
//
// A table without records has no current record: Append adds the first
// identifier of the sequence; every other edit is refused.

// The text of the record at cur; its pair stays. Refused only when there is
// no record at cur (or for the text).
[[nodiscard]] EditResult CheckReplaceText(const CStringTable& table, std::size_t cur);
[[nodiscard]] PlannedEdit PlanReplaceText(const CStringTable& table, std::size_t cur, std::string_view text);

// Several texts at once, each as PlanReplaceText plans it; refused as a whole
// for the first that is refused, and when there is none. Shows the last of them.
[[nodiscard]] PlannedEdit PlanReplaceTexts(const CStringTable& table, std::vector<ReplaceTextEdit> replacements);
// The same, of texts already in one block.
[[nodiscard]] PlannedEdit PlanReplaceBatch(const CStringTable& table, CTextBatch replacements);

// A new record before the added string at cur, taking its pair; the added
// strings from there to the end are renumbered. Shows the new record.
[[nodiscard]] EditResult CheckInsertString(const CStringTable& table, std::size_t cur);
[[nodiscard]] PlannedEdit PlanInsertString(const CStringTable& table, std::size_t cur, std::string_view text);

// When the record at cur belongs to the group (Array ID GROUP_ARRAY_ID), the
// group append; otherwise a new record at the end with the successor of the
// last added string's pair, or the first pair of the sequence when the table
// has no added string. cur may equal the count (no current record, as in an
// empty table): the new string then goes to the end. Shows the new record.
[[nodiscard]] EditResult CheckAppendString(const CStringTable& table, std::size_t cur);
[[nodiscard]] PlannedEdit PlanAppendString(const CStringTable& table, std::size_t cur, std::string_view text);

// A new record directly behind the first run of the group, found afresh in
// the table, continuing that run's String Indexes. Shows the new record.
[[nodiscard]] EditResult CheckAppendToGroup(const CStringTable& table);
[[nodiscard]] PlannedEdit PlanAppendToGroup(const CStringTable& table, std::string_view text);

// Takes out the added string at cur; the added strings behind it are
// renumbered from its pair on. Shows cur, or the new last record when the
// removed one was the last (0 when no record is left).
[[nodiscard]] EditResult CheckRemoveString(const CStringTable& table, std::size_t cur);
[[nodiscard]] PlannedEdit PlanRemoveString(const CStringTable& table, std::size_t cur);

// The five edits by kind, for the form and the command-line tool alike; the
// text is not used by a removal.
[[nodiscard]] PlannedEdit PlanEdit(const CStringTable& table, EditKind kind, std::size_t cur, std::string_view text);

} // namespace kavrin
