#pragma once

namespace kavrin {

class CDocument;

// What the document tells its views when it is to be shown afresh. Changes
// of a document's data reach the views of that kind of document through its
// own typed interface (a string table's views: CTableView), once per change.
enum class UpdateHint {
    // Show the document afresh (after a load or a save).
    everything,
    // The same bytes are to be shown decoded anew: how the texts read
    // changed (the code page), the data did not.
    textsDecodedAnew,
    // The document is as its file holds it again (an undo back to the last
    // save): nothing counts as changed since the save any more.
    asSaved,
};

// A view of a document: told by the document when it changed.
class CView {
public:
    virtual ~CView();
    CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    [[nodiscard]] CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnUpdate(CView* sender, UpdateHint hint) = 0;
    // The document's data is about to change or go: a view that reads it
    // from another thread stops doing so before this returns.
    virtual void OnDocumentWillChange() {}

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

} // namespace kavrin
