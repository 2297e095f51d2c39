/*
 * Keeps one changed mark for each string in step with the table by repeating each table change on
 * a vector of flags.
 */
#include "ChangeMarks.h"

#include <algorithm>
#include <cassert>

namespace kavrin {

void CChangeMarks::Follow(const TableChange& change)
{
    const auto at = m_marks.begin() + static_cast<std::ptrdiff_t>(change.position);
    switch (change.kind) {
    case TableChange::Kind::textReplaced:
        assert(change.position < m_marks.size());
        *at = true;
        break;
    case TableChange::Kind::recordInserted:
        assert(change.position <= m_marks.size());
        m_marks.insert(at, true);
        break;
    case TableChange::Kind::recordRemoved:
        assert(change.position < m_marks.size());
        m_marks.erase(at);
        break;
    }
    // The range is read against the marks as shifted above, so this comes last; its end is
    // exclusive: 2 to 4 marks positions 2 and 3.
    if (!change.renumbered.empty())
        std::fill(m_marks.begin() + static_cast<std::ptrdiff_t>(change.renumbered.first),
                  m_marks.begin() + static_cast<std::ptrdiff_t>(change.renumbered.end), true);
}

} // namespace kavrin
