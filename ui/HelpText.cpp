/*
 * Looks through a list of candidate paths for the help file and turns the first regular file among
 * them into text for the form. HelpFileCandidates builds the list without checking that the files
 * exist; ReadHelpText does the checking and reading.
 */
#include "HelpText.h"

#include "File.h"
#include "FormText.h"
#include "PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <string>
#include <system_error>

namespace kavrin {

namespace {

const char* const HELP_DATA_DIR = "kavrinstredit";


bool IsRegularFile(const std::filesystem::path& path)
{
    // The overload with an error code gives false for a missing or unreachable path instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::vector<std::filesystem::path> HelpFileCandidates()
{
    const QString name = QString::fromLatin1(HELP_FILE_NAME);
    const QString inData = QString::fromLatin1(HELP_DATA_DIR) + u'/' + name;
    std::vector<std::filesystem::path> candidates{std::filesystem::path(HELP_FILE_NAME)};
    // applicationDirPath needs an application object. From /usr/bin the result is
    // /usr/share/kavrinstredit/ and the file name, once cleanPath has folded the "..".
    if (QCoreApplication::instance())
        candidates.push_back(ToPath(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + inData)));
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates.push_back(ToPath(dir + u'/' + inData));
    return candidates;
}

std::optional<QString> ReadHelpText()
{
    for (const std::filesystem::path& path : HelpFileCandidates()) {
        if (!IsRegularFile(path))
            continue;
        try {
            std::unique_ptr<CFile> file = OpenFileForReading(path);
            std::string bytes;
            char buffer[16384];
            // Read gives 0 at the end of the file, which ends the loop.
            while (std::size_t got = file->Read(buffer, sizeof buffer))
                bytes.append(buffer, got);
            return HelpTextForForm(bytes);
        } catch (const CFileException&) {
            // A help file that cannot be read is passed over like a missing one.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace kavrin
