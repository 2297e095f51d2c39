/*
 * Turns the arguments into a single CCommandLineInfo and leaves printing and exiting to the
 * caller. The checks run in a fixed order and the first that applies decides: a parse error, help,
 * version, too many files or options that do not fit together, and last the command itself. Texts
 * for the user come back in m_strMessage.
 */
#include "CommandLineInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace kavrin {

CCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Edits the game's string files (.str)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption print(QStringLiteral("print"), QStringLiteral("Print FILE on the default printer and end."));
    const QCommandLineOption printTo(QStringLiteral("print-to"), QStringLiteral("Print FILE on PRINTER and end."),
                                     QStringLiteral("PRINTER"));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("Check FILE against ORIGINAL, its original-language file."),
                                    QStringLiteral("ORIGINAL"));
    parser.addOption(print);
    parser.addOption(printTo);
    parser.addOption(source);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The string file to open."),
                                 QStringLiteral("[FILE]"));

    CCommandLineInfo info;
    using Shell = CCommandLineInfo::Shell;
    const QString program = QCoreApplication::applicationName();
    // Returns a copy of info as filled so far, so a file name read earlier is still in an error
    // result.
    auto fail = [&](const QString& message) {
        info.m_nShellCommand = Shell::error;
        info.m_strMessage = QStringLiteral("%1: %2\nTry '%1 --help' for more information.").arg(program, message);
        return info;
    };

    // parse only reports a failure, where process would print and exit by itself; that is why help
    // and version are handled by hand below.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Tested before the files are counted, so "--help a.str b.str" shows the help and no error.
    // With --version given too, help wins.
    if (parser.isSet(help)) {
        info.m_nShellCommand = Shell::help;
        info.m_strMessage = parser.helpText();
        return info;
    }
    if (parser.isSet(version)) {
        info.m_nShellCommand = Shell::version;
        info.m_strMessage = program + u' ' + QCoreApplication::applicationVersion();
        return info;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(QStringLiteral("give at most one file."));
    if (!files.isEmpty())
        info.m_strFileName = files.constFirst();
    if (parser.isSet(print) && parser.isSet(printTo))
        return fail(QStringLiteral("give either --print or --print-to, not both."));
    // Relies on m_strFileName being set above; an empty argument counts as no name.
    if ((parser.isSet(print) || parser.isSet(printTo)) && info.m_strFileName.isEmpty())
        return fail(QStringLiteral("name the file to print."));
    if (parser.isSet(source) && info.m_strFileName.isEmpty())
        return fail(QStringLiteral("name the file that ORIGINAL is the original of."));
    // Empty when --source is not given.
    info.m_strSource = parser.value(source);

    // "--print-to Office a.str" gives filePrintTo with the printer "Office", "a.str" alone gives
    // fileOpen, and no arguments give fileNew.
    if (parser.isSet(printTo)) {
        info.m_nShellCommand = Shell::filePrintTo;
        info.m_strPrinterName = parser.value(printTo);
    } else if (parser.isSet(print)) {
        info.m_nShellCommand = Shell::filePrint;
    } else {
        info.m_nShellCommand = info.m_strFileName.isEmpty() ? Shell::fileNew : Shell::fileOpen;
    }
    return info;
}

// False for Shell::error as well, although that also carries a message.
bool NeedsNoWindow(const CCommandLineInfo& info)
{
    return info.m_nShellCommand == CCommandLineInfo::Shell::help
           || info.m_nShellCommand == CCommandLineInfo::Shell::version;
}

} // namespace kavrin
