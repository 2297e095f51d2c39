#pragma once

#include "EditResult.h"

#include <cstddef>
#include <string_view>

namespace kavrin {

class CKavrinStrEditDoc;

// The five edits of the string table. Each works on the document's records
// and count, given the index of the current record (the one the form shows)
// and, where it stores one, the new text as code-page bytes with CR LF line
// breaks. It either changes the table, marks the document modified and gives
// the index to show, or refuses with a message and leaves the table exactly
// as it was.
//
// Each edit has a Check... twin that makes every refusal test of the edit
// except the text's and changes nothing, so that a caller can ask before it
// takes the text. The edits make the same tests again themselves, then check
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
[[nodiscard]] EditResult CheckReplaceText(const CKavrinStrEditDoc& doc, std::size_t cur);
[[nodiscard]] EditResult ReplaceText(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text);

// A new record before the added string at cur, taking its pair; the added
// strings from there to the end are renumbered. Shows the new record.
[[nodiscard]] EditResult CheckInsertString(const CKavrinStrEditDoc& doc, std::size_t cur);
[[nodiscard]] EditResult InsertString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text);

// When the record at cur belongs to the group (Array ID GROUP_ARRAY_ID), the
// group append; otherwise a new record at the end with the successor of the
// last added string's pair, or the first pair of the sequence when the table
// has no added string. cur may equal the count (no current record, as in an
// empty table): the new string then goes to the end. Shows the new record.
[[nodiscard]] EditResult CheckAppendString(const CKavrinStrEditDoc& doc, std::size_t cur);
[[nodiscard]] EditResult AppendString(CKavrinStrEditDoc& doc, std::size_t cur, std::string_view text);

// A new record directly behind the first run of the group, found afresh in
// the table, continuing that run's String Indexes. Shows the new record.
[[nodiscard]] EditResult CheckAppendToGroup(const CKavrinStrEditDoc& doc);
[[nodiscard]] EditResult AppendToGroup(CKavrinStrEditDoc& doc, std::string_view text);

// Takes out the added string at cur; the added strings behind it are
// renumbered from its pair on. Shows cur, or the new last record when the
// removed one was the last (0 when no record is left).
[[nodiscard]] EditResult CheckRemoveString(const CKavrinStrEditDoc& doc, std::size_t cur);
[[nodiscard]] EditResult RemoveString(CKavrinStrEditDoc& doc, std::size_t cur);

} // namespace kavrin
