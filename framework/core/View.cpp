/*
 * Takes a view off its document's list when it is destroyed.
 */
#include "View.h"

#include "Document.h"

namespace kavrin {

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

} // namespace kavrin
