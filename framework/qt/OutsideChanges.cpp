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
// A program that replaces a file writes a new one and renames it over the
// old; between the two the name can be missing for a moment.
constexpr int kWatchAgainDelayMs = 200;
// How long the file must stay as it is before it is looked at.
constexpr int kSettleDelayMs = 100;
} // namespace

COutsideChanges::COutsideChanges()
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { OnFileChanged(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleDelayMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { CheckNow(); });
}

void COutsideChanges::SetWindow(QWidget* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void COutsideChanges::Record(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Record(absolute, StampOf(ToPath(absolute)));
}

void COutsideChanges::Record(const QString& path, std::optional<FileStamp> stamp)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    m_path = QFileInfo(path).absoluteFilePath();
    m_recorded = stamp;
    m_answered.reset();
    m_pending = false;
    WatchAgain();
}

void COutsideChanges::Forget()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    m_path.clear();
    m_recorded.reset();
    m_answered.reset();
    m_pending = false;
}

void COutsideChanges::WatchAgain()
{
    if (m_path.isEmpty() || m_watcher.files().contains(m_path))
        return;
    if (!m_watcher.addPath(m_path))
        QTimer::singleShot(kWatchAgainDelayMs, this, [this] {
            if (!m_path.isEmpty() && !m_watcher.files().contains(m_path))
                m_watcher.addPath(m_path);
        });
}

void COutsideChanges::OnFileChanged()
{
    // A rename over the file ends the watch of its name.
    WatchAgain();
    m_pending = true;
    if (m_window && m_window->isActiveWindow())
        m_settle.start();
}

bool COutsideChanges::Changed() const
{
    return m_recorded && !m_path.isEmpty() && ChangedSince(ToPath(m_path), *m_recorded);
}

QString COutsideChanges::Name() const { return QFileInfo(m_path).fileName(); }

bool COutsideChanges::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate && m_pending)
        QTimer::singleShot(0, this, [this] { CheckNow(); });
    return QObject::eventFilter(watched, event);
}

void COutsideChanges::CheckNow()
{
    m_pending = false;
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
        m_reload();
        return;
    }
    m_answered = now;
}

bool COutsideChanges::ConfirmOverwrite(const QString& path)
{
    if (QFileInfo(path).absoluteFilePath() != m_path || !Changed())
        return true;
    const QuestionButtons buttons{.keep = tr("&Overwrite"), .cancel = tr("Cancel")};
    return AskQuestion(
               tr("%1 has been changed by another program since it was read. Overwrite it?").arg(Name()),
               buttons, m_window)
           == SaveAnswer::save;
}

} // namespace kavrin
