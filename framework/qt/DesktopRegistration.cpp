/*
 * Brings the user's data folder in line with the files the program wants there, or takes them out
 * again, and collects the paths that really changed. That list decides which desktop cache is
 * rebuilt, so a run that changes nothing starts no outside tool. The last two functions stand
 * apart: one compares the program's place with the system data folders, the other escapes a path
 * for a desktop entry.
 */
#include "DesktopRegistration.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace kavrin {

namespace {
// False stands both for content that is already the same and for a failed write, so the caller
// counts only files that were really replaced.
bool WriteIfDifferent(const QString& path, const QByteArray& content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result need not be checked here: QSaveFile remembers a write error, and commit then
    // returns false and leaves the old file as it was.
    file.write(content);
    return file.commit();
}

void RunCacheTool(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The caller is blocked for ten seconds at most, then the tool is killed.
    if (!process.waitForFinished(10000))
        process.kill();
}

// Refreshes the MIME and application caches under home when one of the
// changed files lies in their folders.
void RefreshCaches(const QDir& home, const QStringList& changed)
{
    auto changedUnder = [&changed](const QString& folder) {
        // The added slash keeps a sibling such as "mimeinfo/x" from counting as a file under
        // "mime".
        return std::any_of(changed.cbegin(), changed.cend(),
                           [&folder](const QString& path) { return path.startsWith(folder + u'/'); });
    };
    if (changedUnder(QStringLiteral("mime")))
        RunCacheTool(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
    if (changedUnder(QStringLiteral("applications")))
        RunCacheTool(QStringLiteral("update-desktop-database"), home.filePath(QStringLiteral("applications")));
}

QString UserDataHome(const QString& dataHome)
{
    return dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
}
} // namespace

QStringList RegisterWithDesktop(const std::vector<DesktopFile>& files, QString dataHome)
{
    dataHome = UserDataHome(dataHome);
    if (dataHome.isEmpty())
        return {};
    const QDir home(dataHome);

    QStringList written;
    for (const DesktopFile& file : files)
        if (WriteIfDifferent(home.filePath(file.relativePath), file.content))
            written.append(file.relativePath);
    RefreshCaches(home, written);
    return written;
}

QStringList RemoveFromDesktop(const QStringList& relativePaths, QString dataHome)
{
    dataHome = UserDataHome(dataHome);
    if (dataHome.isEmpty())
        return {};
    const QDir home(dataHome);

    QStringList removed;
    for (const QString& path : relativePaths)
        if (QFileInfo(home.filePath(path)).isFile() && QFile::remove(home.filePath(path)))
            removed.append(path);
    RefreshCaches(home, removed);
    return removed;
}

bool InstalledForAllUsers(const QString& programPath, const QStringList& relativePaths)
{
    const QFileInfo program(programPath);
    const QDir bin(program.canonicalPath());
    // The canonical path is empty when the program does not exist.
    if (program.canonicalPath().isEmpty() || bin.dirName() != QStringLiteral("bin"))
        return false;
    // A program in /usr/bin gives /usr/share.
    const QString share = QDir::cleanPath(bin.filePath(QStringLiteral("../share")));
    const QString userHome = QFileInfo(UserDataHome({})).canonicalFilePath();

    const QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const bool systemFolder = std::any_of(dataFolders.cbegin(), dataFolders.cend(), [&](const QString& folder) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // The standard locations include the user's own folder, which does not count as a system
        // one. Canonical paths let a symlinked folder match, and the test for empty keeps two
        // missing folders from passing as equal.
        return !canonical.isEmpty() && canonical != userHome && canonical == QFileInfo(share).canonicalFilePath();
    });
    // An empty list passes this test, which leaves the answer to the folder alone.
    return systemFolder && std::all_of(relativePaths.cbegin(), relativePaths.cend(), [&share](const QString& path) {
               return QFileInfo(QDir(share).filePath(path)).isFile();
           });
}

QString QuoteDesktopExec(const QString& program)
{
    // A literal percent sign is doubled; inside double quotes the characters
    // " ` $ \ take a backslash; the value as a whole then doubles each
    // backslash once more.
    QString quoted;
    for (QChar c : program) {
        if (c == u'%') {
            quoted += QStringLiteral("%%");
            continue;
        }
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // Comes last so that it also doubles the backslashes added in the loop: a$b becomes a\$b there
    // and "a\\$b" here, and one backslash in the path ends up as four.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

} // namespace kavrin
