#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QUndoCommand;
class QUndoStack;

namespace kavrin {

class CDocument;

// The undo history of one open document: a QUndoStack made afresh for every
// new or newly read document. Its clean state is the document's modified
// flag: undoing back to the last save clears the flag, undoing or redoing
// away from it sets it again. Steps come in only through the one door a
// document's kind of history gives (PushStep is for it alone); everyone else
// reads the stack, or undoes and redoes.
class CUndoHistory : public QObject {
    Q_OBJECT
public:
    // The steps kept; the oldest go first.
    static constexpr int kUndoLimit = 1000;

    explicit CUndoHistory(CDocument& document, QObject* parent = nullptr);
    ~CUndoHistory() override;

    // The stack of the document as it is now, to read; a new one after Restart.
    [[nodiscard]] const QUndoStack& Stack() const { return *m_stack; }
    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    // What Undo and Redo would undo or redo next ("Apply Changes", ...).
    [[nodiscard]] QString UndoText() const;
    [[nodiscard]] QString RedoText() const;
    void Undo();
    void Redo();

    // A new, empty history for a document just made or read: nothing to undo
    // or redo, and the document unmodified.
    void Restart();
    // The document as it stands is what its file now holds.
    void MarkSaved();
    // No state of the history is what the file holds (a recovered table):
    // the document stays modified whatever is undone.
    void MarkUnsaved();

signals:
    // Whatever Undo or Redo would do next may have changed.
    void changed();

protected:
    // Carries the step out (its first redo) and keeps it as the newest step.
    void PushStep(std::unique_ptr<QUndoCommand> step);

private:
    void FollowCleanState();

    CDocument& m_document;
    std::unique_ptr<QUndoStack> m_stack;
};

} // namespace kavrin
