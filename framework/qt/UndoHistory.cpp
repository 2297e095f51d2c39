#include "UndoHistory.h"

#include "Document.h"

#include <QUndoStack>

namespace kavrin {

CUndoHistory::CUndoHistory(CDocument& document, QObject* parent) : QObject(parent), m_document(document)
{
    Restart();
}

CUndoHistory::~CUndoHistory() = default;

bool CUndoHistory::CanUndo() const { return m_stack->canUndo(); }
bool CUndoHistory::CanRedo() const { return m_stack->canRedo(); }
QString CUndoHistory::UndoText() const { return m_stack->undoText(); }
QString CUndoHistory::RedoText() const { return m_stack->redoText(); }
void CUndoHistory::Undo() { m_stack->undo(); }
void CUndoHistory::Redo() { m_stack->redo(); }

void CUndoHistory::PushStep(std::unique_ptr<QUndoCommand> step)
{
    // A push drops the steps that could be redone once the new step is
    // carried out; they go first instead, so that the memory they hold
    // (a Replace All's texts) serves the new step. A step pushed already
    // obsolete is never carried out: it drops them, and itself.
    if (m_stack->canRedo()) {
        auto dropper = std::make_unique<QUndoCommand>();
        dropper->setObsolete(true);
        m_stack->push(dropper.release());
    }
    m_stack->push(step.release());
}

void CUndoHistory::Restart()
{
    auto stack = std::make_unique<QUndoStack>();
    // Qt takes a limit only while the stack is empty.
    stack->setUndoLimit(kUndoLimit);
    // A step's own Apply marks the document modified; the stack's clean
    // state then says whether it is.
    connect(stack.get(), &QUndoStack::indexChanged, this, [this] {
        FollowCleanState();
        emit changed();
    });
    connect(stack.get(), &QUndoStack::cleanChanged, this, &CUndoHistory::FollowCleanState);
    m_stack = std::move(stack);
    FollowCleanState();
    emit changed();
}

void CUndoHistory::MarkSaved()
{
    m_stack->setClean();
    FollowCleanState();
}

void CUndoHistory::MarkUnsaved()
{
    m_stack->resetClean();
    FollowCleanState();
}

void CUndoHistory::FollowCleanState() { m_document.SetModifiedFlag(!m_stack->isClean()); }

} // namespace kavrin
