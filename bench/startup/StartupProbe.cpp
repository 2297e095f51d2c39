// Loaded into a Qt program with LD_PRELOAD by the start-up benchmark: it
// watches the program's paint events and, at the first one that shows what
// is being waited for, writes one byte to the file descriptor named by
// KAVRIN_PROBE_FD and ends the process at once. KAVRIN_PROBE_WAIT says what:
//   string  the editor's text box painted while a string is shown (its Array
//           ID box holds a number)
//   window  any main window painted
// With KAVRIN_PROBE_EXIT set and not empty, it closes every window instead, as the user
// closing the main window does, and lets the program end by its own means:
// the time from the byte to the end of the process is what leaving takes.
// The program itself is not changed in any way.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

bool ShowsAString(QObject* painted)
{
    auto* viewport = qobject_cast<QWidget*>(painted);
    auto* text = viewport ? qobject_cast<QPlainTextEdit*>(viewport->parentWidget()) : nullptr;
    if (!text || text->objectName() != QLatin1String("IDC_STRING_TEXT"))
        return false;
    const auto* arrayId = text->window()->findChild<QLineEdit*>(QStringLiteral("IDC_ARRAY_ID"));
    return arrayId && !arrayId->text().isEmpty();
}

bool IsMainWindow(QObject* painted) { return qobject_cast<QMainWindow*>(painted) != nullptr; }

class PaintWatcher final : public QObject {
public:
    PaintWatcher(int fd, bool (*shown)(QObject*), bool exit) : m_fd(fd), m_shown(shown), m_exit(exit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_reported && event->type() == QEvent::Paint && m_shown(watched)) {
            // Let this paint happen first, then report and leave.
            static_cast<void>(watched->event(event));
            const char done = 1;
            static_cast<void>(::write(m_fd, &done, 1));
            if (!m_exit)
                ::_exit(0);
            m_reported = true;
            QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
            return true;
        }
        return false;
    }

private:
    int m_fd;
    bool (*m_shown)(QObject*);
    bool m_exit;
    bool m_reported = false;
};

void InstallProbe()
{
    const char* fd = std::getenv("KAVRIN_PROBE_FD");
    const char* wait = std::getenv("KAVRIN_PROBE_WAIT");
    if (!fd || !wait || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const bool string = std::string_view(wait) == "string";
    const char* exit = std::getenv("KAVRIN_PROBE_EXIT");
    auto* watcher = new PaintWatcher(std::atoi(fd), string ? ShowsAString : IsMainWindow, exit && *exit);
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
