#include "AppIcons.h"
#include "Application.h"
#include "CommandLineInfo.h"
#include "DisplayCheck.h"
#include "KavrinStrEditApp.h"
#include "ProgramInfo.h"

#include <QApplication>

namespace {

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help and --version need no display: they are answered before the window
// system is tried, by a program without windows. Like every start, this one
// too tells the desktop about the file type.
std::optional<int> AnswerWithoutWindow(int& argc, char* argv[])
{
    if (!kavrin::NeedsNoWindow(kavrin::ParseCommandLine(ArgumentsOf(argc, argv))))
        return std::nullopt;
    QCoreApplication core(argc, argv);
    const std::optional<int> answered =
        kavrin::CKavrinStrEditApp::AnswerWithoutWindow(kavrin::ParseCommandLine(QCoreApplication::arguments()));
    kavrin::LoadBundledResources();
    kavrin::CKavrinStrEditApp::RegisterShellFileTypes();
    return answered;
}

} // namespace

int main(int argc, char* argv[])
{
    // The name under which the installed help text and icons are found.
    QCoreApplication::setApplicationName(QStringLiteral("kavrinstredit"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kavrin::kProgramVersion));
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    if (const std::optional<QString> missing = kavrin::MissingDisplay(ArgumentsOf(argc, argv))) {
        kavrin::ReportNoDisplay(*missing);
        return 1;
    }

    kavrin::CDisplayFailureGuard guard;
    kavrin::CApplication application(argc, argv);
    guard.Dismiss();
    QApplication::setApplicationDisplayName(QStringLiteral("KavrinStrEdit"));
    QApplication::setDesktopFileName(QString::fromLatin1(kavrin::kDesktopId));

    kavrin::CKavrinStrEditApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.ExitCode();
    return QApplication::exec();
}
