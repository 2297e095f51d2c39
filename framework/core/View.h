#pragma once

#include <cstdint>

namespace kavrin {

class CDocument;

// What the document tells its views after it changed. Hint 0 means "show the
// table afresh" (after a load or a save); further hints name a narrower change.
enum class UpdateHint : std::intptr_t { everything = 0 };

// A view of a document: told by the document when it changed.
class CView {
public:
    virtual ~CView();
    CView() = default;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    [[nodiscard]] CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnUpdate(CView* sender, UpdateHint hint, void* hintObject) = 0;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

} // namespace kavrin
