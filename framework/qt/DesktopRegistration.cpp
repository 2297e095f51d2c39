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
    if (!process.waitForFinished(10000))
        process.kill();
}
} // namespace

QStringList RegisterWithDesktop(const std::vector<DesktopFile>& files, QString dataHome)
{
    if (dataHome.isEmpty())
        dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    const QDir home(dataHome);

    QStringList written;
    for (const DesktopFile& file : files)
        if (WriteIfDifferent(home.filePath(file.relativePath), file.content))
            written.append(file.relativePath);

    auto changedUnder = [&written](const QString& folder) {
        return std::any_of(written.cbegin(), written.cend(),
                           [&folder](const QString& path) { return path.startsWith(folder + u'/'); });
    };
    if (changedUnder(QStringLiteral("mime")))
        RunCacheTool(QStringLiteral("update-mime-database"), home.filePath(QStringLiteral("mime")));
    if (changedUnder(QStringLiteral("applications")))
        RunCacheTool(QStringLiteral("update-desktop-database"), home.filePath(QStringLiteral("applications")));
    return written;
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
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

} // namespace kavrin
