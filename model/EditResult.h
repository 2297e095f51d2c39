#pragma once

#include "TableEdit.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>

namespace kavrin {

enum class EditKind { replaceText, insert, append, appendToGroup, remove };

// The outcome of asking whether an edit would be accepted: the index of the
// record to show after it, or the refusal's message. Asking changes nothing.
class EditResult {
public:
    static EditResult Accepted(std::size_t index) { return EditResult(index); }
    static EditResult Refused(std::string message) { return EditResult(std::move(message)); }

    [[nodiscard]] bool ok() const { return m_message.empty(); }
    explicit operator bool() const { return ok(); }
    // The record to show after the edit (0 when it leaves the table without records).
    [[nodiscard]] std::size_t index() const
    {
        assert(ok());
        return m_index;
    }
    // The refusal, a sentence to show the user as it stands.
    [[nodiscard]] const std::string& message() const { return m_message; }

protected:
    explicit EditResult(std::size_t index) : m_index(index) {}
    explicit EditResult(std::string message) : m_message(std::move(message)) { assert(!m_message.empty()); }

private:
    std::size_t m_index = 0;
    std::string m_message;
};

// An edit worked out on a table: the value to hand to the document's Apply
// and the record to show after it, or the refusal.
class PlannedEdit : public EditResult {
public:
    static PlannedEdit Accepted(std::size_t index, TableEdit edit) { return PlannedEdit(index, std::move(edit)); }
    static PlannedEdit Refused(std::string message) { return PlannedEdit(std::move(message)); }

    // The edit itself, to look at before it is applied; only for an accepted plan.
    [[nodiscard]] const TableEdit& edit() const
    {
        assert(ok());
        return m_edit;
    }
    // The edit itself, moved out; only for an accepted plan.
    [[nodiscard]] TableEdit TakeEdit()
    {
        assert(ok());
        return std::move(m_edit);
    }

private:
    PlannedEdit(std::size_t index, TableEdit edit) : EditResult(index), m_edit(std::move(edit)) {}
    explicit PlannedEdit(std::string message) : EditResult(std::move(message)) {}

    TableEdit m_edit;
};

} // namespace kavrin
