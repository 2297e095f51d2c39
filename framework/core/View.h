#pragma once

#include <cstdint>

namespace kavrin {

class CDocument;

// What the document tells its views after it changed.
enum class UpdateHint : std::intptr_t {
    // Show the document afresh (after a load or a save).
    everything = 0,
    // One edit's change; the hint object is the document's own description
    // of it (which part changed), valid during the call only.
    change = 1,
    // The same bytes are to be shown decoded anew: how the texts read
    // changed (the code page), the table did not.
    textsDecodedAnew = 2,
};

// A view of a document: told by the document when it changed.
class CView {
public:
    virtual ~CView();
    CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    [[nodiscard]] CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnUpdate(CView* sender, UpdateHint hint, void* hintObject) = 0;
    // The document's data is about to change or go: a view that reads it
    // from another thread stops doing so before this returns.
    virtual void OnDocumentWillChange() {}

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

} // namespace kavrin
