#pragma once

#include "StringTable.h"
#include "TableEdit.h"
#include "View.h"

#include <vector>

namespace kavrin {

// What one applied edit changed, as the table's views are told it: once per
// edit, however many strings it touched.
struct TableChanges {
    // The view that made the edit and shows it by its own rules; it is not told.
    CView* sender = nullptr;
    // In indexes of the table after the edit, in the order they were made.
    CTableChangeList changes;
    // Several texts replaced at once (Replace All, an import): no one string
    // is the edit's own, so a view that shows one string keeps its own.
    bool textBatch = false;

    // No record came or went and no pair changed.
    [[nodiscard]] bool TextsOnly() const;
    // The positions touched (records, renumbered pairs), from the first to
    // behind the last, in the table after the edit; for a removal the place
    // where the removed record stood.
    [[nodiscard]] IndexRange Span() const;
};

// A view of the string table's document: besides being told to show the
// document afresh (OnUpdate), it is told what each applied edit changed.
class CTableView : public CView {
public:
    virtual void OnTableChanged(const TableChanges& changes) = 0;
};

} // namespace kavrin
