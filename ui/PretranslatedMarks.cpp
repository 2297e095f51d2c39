#include "PretranslatedMarks.h"

#include "KavrinStrEditDoc.h"

namespace kavrin {

CPretranslatedMarks::CPretranslatedMarks(CKavrinStrEditDoc& document) : m_document(document)
{
    m_document.AddView(this);
}

CPretranslatedMarks::~CPretranslatedMarks() { m_document.RemoveView(this); }

void CPretranslatedMarks::ExpectPretranslation(std::vector<std::size_t> fuzzy)
{
    m_expected = std::move(fuzzy);
    m_bExpecting = true;
}

void CPretranslatedMarks::OnUpdate(CView*, UpdateHint)
{
    // A save shows the same table afresh; the marks stay, sized to it.
    if (!m_marks.empty())
        m_marks.resize(m_document.Table().size(), 0);
}

void CPretranslatedMarks::Clear()
{
    m_marks.clear();
    m_expected.clear();
    m_bExpecting = false;
}

void CPretranslatedMarks::OnTableChanged(const TableChanges& changes)
{
    const bool pretranslation = m_bExpecting && changes.textBatch;
    m_bExpecting = false;
    if (m_marks.empty() && !pretranslation)
        return;
    // The marks as the table stood before the edit, moved with its records.
    for (const TableChange& change : changes.changes) {
        switch (change.kind) {
        case TableChange::Kind::recordInserted:
            if (change.position <= m_marks.size())
                m_marks.insert(m_marks.begin() + static_cast<std::ptrdiff_t>(change.position), 0);
            break;
        case TableChange::Kind::recordRemoved:
            if (change.position < m_marks.size())
                m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(change.position));
            break;
        case TableChange::Kind::textReplaced:
            // Applied by hand, or put back by an undo: reviewed, or no
            // longer pre-translated.
            if (change.position < m_marks.size())
                m_marks[change.position] = 0;
            break;
        }
    }
    m_marks.resize(m_document.Table().size(), 0);
    if (pretranslation)
        for (const std::size_t position : m_expected)
            if (position < m_marks.size())
                m_marks[position] = 1;
    m_expected.clear();
}

} // namespace kavrin
