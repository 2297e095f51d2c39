#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>

namespace kavrin {

enum class EditKind { replaceText, insert, append, appendToGroup, remove };

// What an accepted edit does to the table, in indexes of the table after the
// edit: enough for a view to show the change and for a later undo to know
// which records to restore.
struct TableChange {
    EditKind kind = EditKind::replaceText;
    // The record whose text was replaced, the new record, or where the removed
    // record stood.
    std::size_t position = 0;
    // The records from renumberedFrom up to, not including, renumberedEnd may
    // carry new identifiers (only added strings among them do); an empty range
    // when nothing was renumbered.
    std::size_t renumberedFrom = 0;
    std::size_t renumberedEnd = 0;
};

// The outcome of a table edit, or of asking whether it would be accepted:
// the index of the record to show and what changes, or the refusal's message.
// A refused edit has changed nothing.
class EditResult {
public:
    static EditResult Accepted(std::size_t index, TableChange change) { return EditResult(index, change); }
    static EditResult Refused(std::string message) { return EditResult(std::move(message)); }

    [[nodiscard]] bool ok() const { return m_message.empty(); }
    explicit operator bool() const { return ok(); }
    // The record to show next (0 when the table is left without records).
    [[nodiscard]] std::size_t index() const
    {
        assert(ok());
        return m_index;
    }
    [[nodiscard]] const TableChange& change() const
    {
        assert(ok());
        return m_change;
    }
    // The refusal, a sentence to show the user as it stands.
    [[nodiscard]] const std::string& message() const { return m_message; }

private:
    EditResult(std::size_t index, TableChange change) : m_index(index), m_change(change) {}
    explicit EditResult(std::string message) : m_message(std::move(message)) { assert(!m_message.empty()); }

    std::size_t m_index = 0;
    TableChange m_change;
    std::string m_message;
};

} // namespace kavrin
