#pragma once

#include <QObject>

#include <memory>

class QUndoStack;

namespace kavrin {

class CDocument;

// The undo history of the open document: a QUndoStack made afresh for every
// new or newly read document. Its clean state is the document's modified
// flag: undoing back to the last save clears the flag, undoing or redoing
// away from it sets it again.
class CUndoHistory : public QObject {
    Q_OBJECT
public:
    // The steps kept; the oldest go first.
    static constexpr int kUndoLimit = 1000;

    explicit CUndoHistory(CDocument& document, QObject* parent = nullptr);
    ~CUndoHistory() override;

    // The stack of the document as it is now; a new one after Restart.
    [[nodiscard]] QUndoStack& Stack() const { return *m_stack; }
    // A new, empty history for a document just made or read: nothing to undo
    // or redo, and the document unmodified.
    void Restart();
    // The document as it stands is what its file now holds.
    void MarkSaved();

signals:
    // Whatever Undo or Redo would do next may have changed.
    void changed();

private:
    void FollowCleanState();

    CDocument& m_document;
    std::unique_ptr<QUndoStack> m_stack;
};

} // namespace kavrin
