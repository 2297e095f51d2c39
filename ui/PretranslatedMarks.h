#pragma once

#include "TableView.h"

#include <cstdint>
#include <vector>

namespace kavrin {

class CKavrinStrEditDoc;

// The strings of the open file that a pre-translation filled with a fuzzy
// match, to be reviewed: marked until the string is applied by hand, the
// pre-translation is undone or the file is closed; "is:pretranslated" in the
// string list's filter. A view of the document told of an edit before the
// string list, so that the list reads the marks the edit left; the marks
// follow the strings as records come and go.
class CPretranslatedMarks : public CTableView {
public:
    explicit CPretranslatedMarks(CKavrinStrEditDoc& document);
    ~CPretranslatedMarks() override;

    // The next edit of several texts is the pre-translation: these of its
    // strings are marked once it is applied.
    void ExpectPretranslation(std::vector<std::size_t> fuzzy);
    [[nodiscard]] bool Marked(std::size_t position) const
    {
        return position < m_marks.size() && m_marks[position] != 0;
    }

    // A new or newly read document: nothing is marked.
    void Clear();

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;

private:
    CKavrinStrEditDoc& m_document;
    std::vector<std::uint8_t> m_marks; // by position; empty: none marked
    std::vector<std::size_t> m_expected;
    bool m_bExpecting = false;
};

} // namespace kavrin
