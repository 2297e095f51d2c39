/*
 * Ties the original shown beside a translation to the file being edited. Open only starts the
 * opening; the result comes back through the signals of CTranslationOriginal, and the file's
 * record is written or dropped there. The path of the document is the key of that record, so
 * nothing is remembered while the document has no path.
 */
#include "OriginalCommands.h"

#include "CodePageGuess.h"
#include "FormStatusFields.h"
#include "MainFrame.h"
#include "ModalDialog.h"
#include "OpenStringFile.h"
#include "OriginalDialog.h"
#include "PathText.h"
#include "Profile.h"
#include "StringFileRead.h"

#include <QAction>
#include <QSettings>

#include <cmath>

namespace kavrin {

namespace {

const QString kLengthFactorKey = QStringLiteral("Settings/Length Check Factor");

// The checks as the profile sets them: the length check's factor, 2 unless
// a number above 1 is set.
CheckSettings SettingsFromProfile()
{
    CheckSettings settings;
    bool ok = false;
    // A missing or non-numeric value leaves ok false. Text such as "inf" can still convert, hence
    // the test for a finite number; 1.5 is taken, 1.0 is not.
    const double factor = OpenProfile()->value(kLengthFactorKey).toDouble(&ok);
    if (ok && std::isfinite(factor) && factor > 1.0)
        settings.lengthFactor = factor;
    return settings;
}

} // namespace

// The frame becomes the QObject parent and so deletes this object. It must already have its Close
// Original action, since UpdateActions uses it before the constructor ends.
COriginalCommands::COriginalCommands(CMainFrame& frame, COpenStringFile& file, CFormStatusFields& status)
    : QObject(&frame), m_frame(frame), m_file(file), m_status(status)
{
    CTranslationOriginal& original = m_file.Original();
    original.SetSettings(SettingsFromProfile());
    connect(&original, &CTranslationOriginal::opened, this, [this] {
        Remember();
        UpdateActions();
    });
    // Closing does not forget the record here, because OnDocumentReady also closes the original
    // when it merely changes files.
    connect(&original, &CTranslationOriginal::closed, this, &COriginalCommands::UpdateActions);
    connect(&original, &CTranslationOriginal::failed, this, [this](const QString& message) {
        // Said once: the file does not try it again.
        if (const QString path = FilePath(); !path.isEmpty())
            m_settings.RememberOriginal(path, std::nullopt);
        m_status.Tell(tr("The original was not opened. %1").arg(message));
        UpdateActions();
    });
    UpdateActions();
}

QString COriginalCommands::FilePath() const { return FromPath(m_file.Document().GetPathName()); }

void COriginalCommands::UpdateActions()
{
    const CTranslationOriginal& original = m_file.Original();
    // Enabled during reading too, so that an opening under way can be closed.
    m_frame.Action(ID_FILE_CLOSE_ORIGINAL)->setEnabled(original.IsOpen() || original.Reading());
}

CodePage COriginalCommands::CodePageOf(const QString& path) const
{
    // A remembered page spares reading the file. Otherwise it is read just for the guess, and a
    // failed read falls through to the page for new files without a message.
    if (const std::optional<CodePage> remembered = m_codePages.ForFile(path))
        return *remembered;
    const StringFileRead read = ReadStringFile(ToPath(path));
    if (read.result)
        if (const std::optional<CodePage> guess = GuessCodePage(read.table.Records()))
            return *guess;
    return m_codePages.ForNewFiles();
}

void COriginalCommands::Open(const OriginalChoice& choice) { m_file.Original().Open(choice.path, choice.page); }

// Without an open original this leaves the record alone instead of clearing it. After Save As it
// writes under the new path and does not touch the old one's record.
void COriginalCommands::Remember()
{
    const CTranslationOriginal& original = m_file.Original();
    if (const QString path = FilePath(); !path.isEmpty() && original.IsOpen())
        m_settings.RememberOriginal(path, OriginalChoice{original.Path(), original.Page()});
}

void COriginalCommands::OnOpenOriginal()
{
    if (!m_file.Document().m_bLoaded)
        return;
    const CTranslationOriginal& original = m_file.Original();
    const QString path = original.Path();
    COriginalDialog dialog(path, path.isEmpty() ? m_codePages.ForNewFiles() : original.Page(),
                           [this](const QString& file) { return CodePageOf(file); }, &m_frame);
    if (RunModalDialog(dialog) != QDialog::Accepted || dialog.Path().isEmpty())
        return;
    // Not remembered yet: that waits for the opened signal, so a choice that fails is never
    // recorded.
    Open({dialog.Path(), dialog.Page()});
}

void COriginalCommands::OnCloseOriginal()
{
    m_file.Original().Close();
    if (const QString path = FilePath(); !path.isEmpty())
        m_settings.RememberOriginal(path, std::nullopt);
}

void COriginalCommands::OnDocumentReady()
{
    // Taken out at once, so the command line's original serves one document only, and is dropped
    // if that document has no path. It wins over the remembered one.
    const QString startup = std::exchange(m_strStartup, QString());
    const QString path = FilePath();
    if (!startup.isEmpty() && !path.isEmpty()) {
        Open({startup, CodePageOf(startup)});
        return;
    }
    if (const std::optional<OriginalChoice> kept = path.isEmpty() ? std::nullopt : m_settings.OriginalOf(path)) {
        Open(*kept);
        return;
    }
    m_file.Original().Close();
}

void COriginalCommands::OnDocumentSaved(const QString& /*path*/)
{
    // The document has its new name now: the original goes with it.
    Remember();
}

} // namespace kavrin
