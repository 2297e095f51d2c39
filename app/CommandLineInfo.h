#pragma once

#include <QString>
#include <QStringList>

namespace kavrin {

// What the command line asks for.
struct CCommandLineInfo {
    enum class Shell {
        fileNew,     // no file: an empty, untitled document
        fileOpen,    // open m_strFileName
        filePrint,   // print m_strFileName on the default printer, then end
        filePrintTo, // print m_strFileName on m_strPrinterName, then end
        help,        // m_strMessage is the usage text, for standard output
        version,     // m_strMessage is the version line, for standard output
        error,       // m_strMessage says what is wrong, for standard error
    };
    Shell m_nShellCommand = Shell::fileNew;
    QString m_strFileName;
    // The original-language file of m_strFileName (--source), when given.
    QString m_strSource;
    QString m_strPrinterName;
    QString m_strMessage;
};

// Reads the program's arguments (its name first).
CCommandLineInfo ParseCommandLine(const QStringList& arguments);

// --help and --version: a text for standard output and no window.
[[nodiscard]] bool NeedsNoWindow(const CCommandLineInfo& info);

} // namespace kavrin
