/*
 * Deals with a window system that cannot be reached, before and during Qt's start. The check
 * beforehand goes by the arguments and the environment, and gives up its complaint at the first
 * platform that may have a display. The guard covers what this cannot foresee: its message handler
 * holds platform messages back, uses the first as the reason when a fatal message arrives, and
 * replays them to the earlier handler on dismissal. Handler and guard share one global state, so
 * only one guard may live at a time.
 */
#include "DisplayCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kavrin {

namespace {

// The value of the last "-name VALUE" or "--name VALUE" of the arguments,
// as Qt reads its own switches.
std::optional<QString> QtSwitch(const QStringList& arguments, const QString& name)
{
    std::optional<QString> value;
    // Starts after the program's name and ends one short of the last argument, so a switch with no
    // value after it is passed over. The loop runs on after a match, which lets the last switch
    // win.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == u'-' + name || arguments[i] == QLatin1String("--") + name)
            value = arguments[i + 1];
    }
    return value;
}

// The platforms Qt tries, in its order.
QStringList PlatformNames(const QStringList& arguments)
{
    QString names;
    if (const std::optional<QString> chosen = QtSwitch(arguments, QStringLiteral("platform")))
        names = *chosen;
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        names = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ? QStringLiteral("wayland;xcb")
                                                                                      : QStringLiteral("xcb");
    else
        names = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList platforms;
    for (const QString& entry : names.split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0).trimmed(); // "xcb:option" is the xcb platform
    return platforms;
}

// The variable that names the platform's display when it is missing, or none
// when the platform may find its display.
std::optional<QString> UnnamedDisplay(const QString& platform, const QStringList& arguments)
{
    if (platform == QLatin1String("xcb")) {
        if (!qEnvironmentVariableIsEmpty("DISPLAY") || QtSwitch(arguments, QStringLiteral("display")))
            return std::nullopt;
        return QStringLiteral("DISPLAY");
    }
    // A prefix test, so that variants such as wayland-egl are treated alike.
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Without WAYLAND_DISPLAY a client looks for the compositor's default socket.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            || (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"))))
            return std::nullopt;
        return QStringLiteral("WAYLAND_DISPLAY");
    }
    return std::nullopt;
}

QString ProgramName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("kavrinstredit") : name;
}

struct GuardState {
    QtMessageHandler previous = nullptr;
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    // Deep copies in order of arrival, so that nothing depends on the message context outliving
    // the handler's call.
    std::vector<Held> held;
};
GuardState* g_guard = nullptr;

// Only the first six characters are compared, so subcategories such as qt.qpa.plugin count too.
bool IsPlatformCategory(const char* category) { return category && qstrncmp(category, "qt.qpa", 6) == 0; }

// Calls the earlier handler directly, since logging the text anew would lead back to GuardHandler
// while that is installed. The context carries only the category, as a held message keeps no file
// or line.
void PassOn(QtMsgType type, const char* category, const QString& text)
{
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    if (g_guard && g_guard->previous)
        g_guard->previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void GuardHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The platform's first complaint says why; Qt's closing words only
        // say that no platform could be started.
        QString reason = text.section(u'\n', 0, 0);
        // With no platform message held, the first line of the fatal text itself stays as the
        // reason.
        for (const GuardState::Held& held : g_guard->held)
            if (IsPlatformCategory(held.category.constData())) {
                reason = held.text;
                break;
            }
        ReportNoDisplay(reason.trimmed());
        // _Exit may leave buffered output unwritten, so stdout is flushed by hand; ReportNoDisplay
        // has already flushed stderr.
        std::fflush(stdout);
        // Nothing is open yet that would need closing; a half-made
        // application must not run its destructors.
        std::_Exit(1);
    }
    if (IsPlatformCategory(context.category))
        g_guard->held.push_back({type, QByteArray(context.category), text});
    else
        PassOn(type, context.category, text);
}

} // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments)
{
    QStringList unnamed;
    for (const QString& platform : PlatformNames(arguments)) {
        const std::optional<QString> variable = UnnamedDisplay(platform, arguments);
        if (!variable)
            return std::nullopt;
        // Two platforms can lack the same variable: "wayland;wayland-egl" lists WAYLAND_DISPLAY
        // once and gets the message for a single name.
        if (!unnamed.contains(*variable))
            unnamed << *variable;
    }
    if (unnamed.isEmpty())
        return std::nullopt;
    if (unnamed.size() == 1)
        return unnamed.constFirst() + QStringLiteral(" is not set");
    // There are never more than two names, as UnnamedDisplay knows only these: "wayland;xcb" with
    // both missing gives "neither WAYLAND_DISPLAY nor DISPLAY is set".
    return QStringLiteral("neither %1 nor %2 is set").arg(unnamed[0], unnamed[1]);
}

void ReportNoDisplay(const QString& reason)
{
    const QByteArray line = QStringLiteral("%1: cannot open a display (%2).\n").arg(ProgramName(), reason).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

CDisplayFailureGuard::CDisplayFailureGuard()
{
    // The state must exist before the handler goes in, which uses g_guard without a null test.
    g_guard = new GuardState;
    g_guard->previous = qInstallMessageHandler(GuardHandler);
}

CDisplayFailureGuard::~CDisplayFailureGuard() { Dismiss(); }

void CDisplayFailureGuard::Dismiss()
{
    if (!g_guard)
        return;
    // The earlier handler goes back first, so that a message raised during the replay is not added
    // to the list being walked.
    qInstallMessageHandler(g_guard->previous);
    for (const GuardState::Held& held : g_guard->held)
        PassOn(held.type, held.category.constData(), held.text);
    // Freed only after the replay, since PassOn takes the earlier handler from it. The null left
    // behind makes a second Dismiss, such as the destructor's, do nothing.
    delete std::exchange(g_guard, nullptr);
}

} // namespace kavrin
