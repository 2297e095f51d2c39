#pragma once

#include "TableEdit.h"

#include <cstddef>
#include <vector>

namespace kavrin {

// Which strings changed since the table was last read or saved: a text
// replaced, a string added, a pair renumbered. The marks follow the strings
// as records come and go.
class CChangeMarks {
public:
    // No string changed, in a table of count strings.
    void Reset(std::size_t count) { m_marks.assign(count, false); }
    // Room for count strings, taken before an edit changes the table, so
    // that following it cannot run out of memory halfway.
    void Reserve(std::size_t count) { m_marks.reserve(count); }
    // Takes one change of an applied edit, in the order they were made.
    void Follow(const TableChange& change);
    [[nodiscard]] bool Changed(std::size_t position) const
    {
        return position < m_marks.size() && m_marks[position];
    }

private:
    std::vector<bool> m_marks;
};

} // namespace kavrin
