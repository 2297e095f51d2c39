#pragma once

#include <QCoreApplication>

#include "Backup.h"

#include <QSet>
#include <QString>

class QWidget;

namespace kavrin {

// The copy of a file kept before the program first saves over it:
// NAME.str.bak beside it, once for each file in a session, so that the file
// as it was before this session's work (the game's last good file) is kept
// whatever is saved later. On by default; the profile's setting turns it off.
class CSaveBackups {
    Q_DECLARE_TR_FUNCTIONS(CSaveBackups)

public:
    // The setting, kept in the profile.
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);

    // Before a save to path: prepares the backup when this is the session's
    // first save over that file. A backup that cannot be made asks whether
    // to save without one; false when the user cancels.
    bool BeforeSave(const QString& path, QWidget* window, CBackup& backup);
    // After the save succeeded: the backup takes its name. Gives what the
    // user must be told (a backup that could not be renamed).
    Result AfterSave(const QString& path, CBackup& backup);

private:
    QSet<QString> m_done; // the files of this session, by the path of the file replaced
};

} // namespace kavrin
