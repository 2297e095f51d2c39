#pragma once

#include "Message.h"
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
    static EditResult Refused(std::string message) { return EditResult(CMessage(std::move(message))); }
    static EditResult Refused(CMessage message) { return EditResult(std::move(message)); }

    [[nodiscard]] bool ok() const { return m_refusal.Empty(); }
    explicit operator bool() const { return ok(); }
    // The record to show after the edit (0 when it leaves the table without records).
    [[nodiscard]] std::size_t index() const
    {
        assert(ok());
        return m_index;
    }
    // The refusal in English, a sentence to show as it stands.
    [[nodiscard]] const std::string& message() const { return m_message; }
    // The refusal, for the window to show in the user's language.
    [[nodiscard]] const CMessage& refusal() const { return m_refusal; }

protected:
    explicit EditResult(std::size_t index) : m_index(index) {}
    explicit EditResult(CMessage refusal) : m_refusal(std::move(refusal)), m_message(m_refusal.Text())
    {
        assert(!m_refusal.Empty());
    }

private:
    std::size_t m_index = 0;
    CMessage m_refusal;
    std::string m_message;
};

// An edit worked out on a table: the value to hand to the document's Apply
// and the record to show after it, or the refusal.
class PlannedEdit : public EditResult {
public:
    static PlannedEdit Accepted(std::size_t index, TableEdit edit) { return PlannedEdit(index, std::move(edit)); }
    static PlannedEdit Refused(std::string message) { return PlannedEdit(CMessage(std::move(message))); }
    static PlannedEdit Refused(CMessage message) { return PlannedEdit(std::move(message)); }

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
    explicit PlannedEdit(CMessage refusal) : EditResult(std::move(refusal)) {}

    TableEdit m_edit;
};

} // namespace kavrin
