#include "TypingJournal.h"

#include "DocumentJournal.h"
#include "KavrinStrEditView.h"
#include "StringTextEdit.h"

namespace kavrin {

CTypingJournal::CTypingJournal(CKavrinStrEditView& view, CDocumentJournal& journal)
    : QObject(&view), m_view(view), m_journal(journal)
{
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &CTypingJournal::WriteNow);
    connect(view.TextBox(), &QPlainTextEdit::textChanged, this, &CTypingJournal::OnTextChanged);
}

void CTypingJournal::OnTextChanged()
{
    if (m_later.isActive())
        return;
    if (!m_sinceWritten.isValid() || m_sinceWritten.elapsed() >= kIntervalMs)
        WriteNow();
    else
        m_later.start(static_cast<int>(kIntervalMs - m_sinceWritten.elapsed()));
}

void CTypingJournal::WriteNow()
{
    const bool unapplied = m_view.HoldsUnappliedText();
    const std::optional<std::uint32_t> position = m_view.CurrentPosition();
    // Once typing was written, the box's text is written again when it
    // no longer differs (applied, or typed back), so that recovery does
    // not bring back what is gone. A journal forgotten since (the file saved,
    // its changes discarded) took the typing with it: there is nothing to
    // take back, and writing would start a journal of a saved file.
    if (!unapplied && !m_journal.IsOpen())
        m_wroteUnapplied = false;
    if (!position || (!unapplied && !m_wroteUnapplied))
        return;
    m_journal.RecordTyped(*position, m_view.TextBox()->toPlainText().toStdString());
    m_wroteUnapplied = unapplied;
    m_sinceWritten.start();
}

} // namespace kavrin
