/*
 * Wraps each table edit in an undo command holding the log set at that moment; a later SetEditLog
 * does not reach steps already pushed.
 */
#include "TableHistory.h"

#include "KavrinStrEditDoc.h"
#include "TableEditCommand.h"

#include <memory>
#include <utility>

namespace kavrin {

CTableHistory::CTableHistory(CKavrinStrEditDoc& document, QObject* parent)
    : CUndoHistory(document, parent), m_document(document)
{
}

void CTableHistory::Push(TableEdit edit, const QString& name, CView* sender)
{
    PushStep(std::make_unique<CTableEditCommand>(m_document, std::move(edit), name, sender, m_log));
}

} // namespace kavrin
