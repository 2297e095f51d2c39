/*
 * Finds changes in two stages: a cheap look at the file's identity says that something happened,
 * and the recorded stamp then decides whether to ask. The look timer starts the settle timer,
 * which leads to CheckNow once the file is quiet; activating the window goes to CheckNow without
 * that wait. Record and Forget reset the state kept for the file, so they must follow each read,
 * save or new document.
 */
#include "OutsideChanges.h"

#include "PathText.h"
#include "SavePrompt.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace kavrin {

namespace {
// How often the file is looked at while the window is active.
constexpr int kLookIntervalMs = 1000;
// How long the file must stay as it is before its bytes are read.
constexpr int kSettleDelayMs = 100;
} // namespace

COutsideChanges::COutsideChanges()
{
    m_look.setInterval(kLookIntervalMs);
    connect(&m_look, &QTimer::timeout, this, [this] {
        if (SeenChanging()) {
            m_pending = true;
            // Starting a running timer begins its wait again, so each change seen here puts the
            // check off.
            m_settle.start();
        }
    });
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleDelayMs);
    connect(&m_settle, &QTimer::timeout, this, &COutsideChanges::OnSettled);
}

void COutsideChanges::SetWindow(QWidget* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    FollowWindow();
}

void COutsideChanges::Record(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Record(absolute, StampOf(ToPath(absolute)));
}

void COutsideChanges::Record(const QString& path, std::optional<FileStamp> stamp)
{
    m_path = QFileInfo(path).absoluteFilePath();
    m_recorded = stamp;
    m_answered.reset();
    // Counts the file as seen in its present form, so that the program's own save does not look
    // like a change at the next tick.
    m_seen = IdentityOf(ToPath(m_path));
    m_pending = false;
    m_settle.stop();
    FollowWindow();
}

void COutsideChanges::Forget()
{
    m_path.clear();
    m_recorded.reset();
    m_answered.reset();
    m_seen.reset();
    m_pending = false;
    m_settle.stop();
    FollowWindow();
}

void COutsideChanges::FollowWindow()
{
    if (!m_path.isEmpty() && m_window && m_window->isActiveWindow()) {
        if (!m_look.isActive())
            m_look.start();
    } else {
        m_look.stop();
    }
}

bool COutsideChanges::SeenChanging()
{
    // Looked at by name: a file renamed over the old one is the file now.
    std::optional<FileIdentity> now = m_path.isEmpty() ? std::nullopt : IdentityOf(ToPath(m_path));
    // Two empty values are equal, so a file that stays missing is no change, while one that
    // disappears or comes back is.
    if (now == m_seen)
        return false;
    m_seen = now;
    return true;
}

void COutsideChanges::OnSettled()
{
    // With a 100 ms delay, a write 60 ms into the wait is found at 100 ms and moves the check to
    // 200 ms.
    if (SeenChanging())
        m_settle.start();
    else
        CheckNow();
}

bool COutsideChanges::Changed() const
{
    // Without a recorded stamp there is nothing to compare with, and the file counts as unchanged.
    return m_recorded && !m_path.isEmpty() && ChangedSince(ToPath(m_path), *m_recorded);
}

QString COutsideChanges::Name() const { return QFileInfo(m_path).fileName(); }

bool COutsideChanges::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)) {
        FollowWindow();
        // A pending change counts too, because the look timer has already taken its identity as
        // seen. The zero timer lets the activation event finish before a modal question opens.
        if (event->type() == QEvent::WindowActivate && (SeenChanging() || m_pending))
            QTimer::singleShot(0, this, [this] { CheckNow(); });
    }
    return QObject::eventFilter(watched, event);
}

void COutsideChanges::CheckNow()
{
    m_pending = false;
    // The question runs its own event loop, in which timers and window activation can call this
    // again; the flag keeps a second question from opening over the first.
    if (m_asking || !Changed())
        return;
    // Asked once for each change: Keep Mine is not asked again until the file
    // changes once more (the next save still asks).
    const std::optional<FileStamp> now = StampOf(ToPath(m_path));
    if (m_answered && now && *m_answered == *now)
        return;
    m_asking = true;
    const QuestionButtons buttons{.keep = tr("&Reload"), .cancel = tr("&Keep Mine")};
    const SaveAnswer answer =
        AskQuestion(tr("%1 has been changed by another program. Reload it?").arg(Name()), buttons, m_window);
    m_asking = false;
    if (answer == SaveAnswer::save && m_reload) {
        // The change is not marked as answered here, so if the handler records no new stamp, a
        // later check asks again.
        m_reload();
        return;
    }
    // The stamp from before the question is kept, so a further change made while the box was open
    // is still asked about.
    m_answered = now;
}

bool COutsideChanges::ConfirmOverwrite(const QString& path)
{
    // A save to another path does not replace the recorded file, so it needs no question here.
    if (QFileInfo(path).absoluteFilePath() != m_path || !Changed())
        return true;
    const QuestionButtons buttons{.keep = tr("&Overwrite"), .cancel = tr("Cancel")};
    return AskQuestion(
               tr("%1 has been changed by another program since it was read. Overwrite it?").arg(Name()),
               buttons, m_window)
           == SaveAnswer::save;
}

} // namespace kavrin
