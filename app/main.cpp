#include "Application.h"
#include "KavrinStrEditApp.h"

int main(int argc, char* argv[])
{
    kavrin::CApplication application(argc, argv);
    // The name under which the installed help text and icons are found.
    QApplication::setApplicationName(QStringLiteral("kavrinstredit"));
    QApplication::setApplicationDisplayName(QStringLiteral("KavrinStrEdit"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("kavrinstredit"));

    kavrin::CKavrinStrEditApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return app.ExitCode();
    return QApplication::exec();
}
