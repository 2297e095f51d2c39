#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kavrin {

class CDocumentJournal;
class CKavrinStrEditView;

// Keeps the text typed into the form's text box and not applied yet in the
// recovery journal: at the first change at once, then at most every two
// seconds while typing goes on, so that a crash loses at most the last two
// seconds of typing. Nothing is written while the box only shows its string.
class CTypingJournal : public QObject {
    Q_OBJECT
public:
    CTypingJournal(CKavrinStrEditView& view, CDocumentJournal& journal);

    static constexpr int kIntervalMs = 2000;

private:
    void OnTextChanged();
    void WriteNow();

    CKavrinStrEditView& m_view;
    CDocumentJournal& m_journal;
    QTimer m_later;
    QElapsedTimer m_sinceWritten;
    bool m_wroteUnapplied = false; // the last text written was typed, not the string's own
};

} // namespace kavrin
