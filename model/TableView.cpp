/*
 * Reduces an edit's changes to whether only texts changed and to one range around every touched
 * position.
 */
#include "TableView.h"

#include <algorithm>

namespace kavrin {

bool TableChanges::TextsOnly() const
{
    return changes.TextsOnly();
}

IndexRange TableChanges::Span() const
{
    IndexRange span;
    // Keeps span's initial bounds out of the minimum: position 5 with renumbered 8 to 12 gives 5
    // to 12.
    bool any = false;
    auto take = [&](std::size_t first, std::size_t end) {
        span.first = any ? std::min(span.first, first) : first;
        span.end = any ? std::max(span.end, end) : end;
        any = true;
    };
    for (const TableChange& change : changes) {
        take(change.position, change.position + 1);
        if (!change.renumbered.empty())
            take(change.renumbered.first, change.renumbered.end);
    }
    return span;
}

} // namespace kavrin
