#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kavrin {

// One file of the program's registration with the desktop, by its path
// under the user's data folder ("mime/packages/...", "applications/...").
struct DesktopFile {
    QString relativePath;
    QByteArray content;
};

// Writes each file under dataHome (the user's XDG data folder when empty)
// only when its content differs from what is there, then refreshes the
// desktop's MIME and application caches when their tools are installed and
// something changed. Nothing here is reported: a desktop that cannot be told
// about the file type does not stop the program. Returns the files written.
QStringList RegisterWithDesktop(const std::vector<DesktopFile>& files, QString dataHome = {});

// Removes those of these files (paths under dataHome, the user's XDG data
// folder when empty) that are there, and refreshes the caches of the folders
// that lost one. As silent as RegisterWithDesktop. Returns the files removed.
QStringList RemoveFromDesktop(const QStringList& relativePaths, QString dataHome = {});

// True when the program at programPath was installed for all users: it lies
// in PREFIX/bin, PREFIX/share is one of the desktop's system data folders
// (XDG_DATA_DIRS), and each of these files is there. The desktop then knows
// the program from those files.
[[nodiscard]] bool InstalledForAllUsers(const QString& programPath, const QStringList& relativePaths);

// program quoted for the Exec key of a desktop entry.
QString QuoteDesktopExec(const QString& program);

} // namespace kavrin
