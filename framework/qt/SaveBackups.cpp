/*
 * Wraps a save in two steps that must share one CBackup: BeforeSave prepares it and AfterSave
 * commits it. The session's set is filled only after a save, so a save that fails leaves the next
 * attempt to prepare a backup again.
 */
#include "SaveBackups.h"

#include "Backup.h"
#include "PathText.h"
#include "Profile.h"
#include "SavePrompt.h"

#include <QSettings>

#include <filesystem>

namespace kavrin {

namespace {
const QString kEnabledKey = QStringLiteral("Settings/KeepBackups");

} // namespace

bool CSaveBackups::Enabled() { return OpenProfile()->value(kEnabledKey, true).toBool(); }

void CSaveBackups::SetEnabled(bool enabled) { OpenProfile()->setValue(kEnabledKey, enabled); }

bool CSaveBackups::BeforeSave(const QString& path, QWidget* window, CBackup& backup)
{
    if (!Enabled())
        return true;
    // The backup of the file replaced, whichever link the save goes through.
    const QString key = FromPath(BackupPathOf(ToPath(path)));
    if (m_done.contains(key))
        return true;
    const Result made = backup.Prepare(ToPath(path));
    if (!made) {
        const QuestionButtons buttons{.keep = tr("Save &Without Backup"), .cancel = tr("Cancel")};
        // Any answer but the first button stops the save.
        if (AskQuestion(QString::fromStdString(made.message()), buttons, window) != SaveAnswer::save)
            return false;
    }
    return true;
}

Result CSaveBackups::AfterSave(const QString& path, CBackup& backup)
{
    // Entered even when the user chose to save without a backup, so that the question does not
    // return at each later save of the session.
    if (Enabled())
        m_done.insert(FromPath(BackupPathOf(ToPath(path))));
    return backup.Commit();
}

} // namespace kavrin
