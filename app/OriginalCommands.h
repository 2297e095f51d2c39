#pragma once

#include "CodePage.h"
#include "CodePageMemory.h"
#include "PerFileSettings.h"

#include <QObject>
#include <QString>

namespace kavrin {

class CFormStatusFields;
class CMainFrame;
class COpenStringFile;

// File, Open Original... (ID_FILE_OPEN_ORIGINAL) and File, Close Original
// (ID_FILE_CLOSE_ORIGINAL), and the original each file keeps: remembered
// with its code page for the file (CPerFileSettings), reopened when the file
// is opened again, carried to the new name by Save As. An original that has
// gone or cannot be read is said once (in the status bar, or a message box
// when the status bar is hidden), forgotten and not reopened; the file opens
// as usual.
class COriginalCommands : public QObject {
    Q_OBJECT
public:
    COriginalCommands(CMainFrame& frame, COpenStringFile& file, CFormStatusFields& status);

    // The original the command line names (--source) for the file it opens.
    void SetStartupOriginal(const QString& path) { m_strStartup = path; }
    void OnOpenOriginal();
    void OnCloseOriginal();
    // After New or Open, before the form shows the document: the file's
    // original, the command line's or the one it keeps, or none.
    void OnDocumentReady();
    // After a save under path: the file keeps its original there.
    void OnDocumentSaved(const QString& path);
    // The code page a file opened as an original gets: the one it was last
    // used with, else what its texts look like, else the one for new files.
    [[nodiscard]] CodePage CodePageOf(const QString& path) const;

private:
    void Open(const OriginalChoice& choice);
    void Remember();
    void UpdateActions();
    [[nodiscard]] QString FilePath() const;

    CMainFrame& m_frame;
    COpenStringFile& m_file;
    CFormStatusFields& m_status;
    CPerFileSettings m_settings;
    CCodePageMemory m_codePages;
    QString m_strStartup;
};

} // namespace kavrin
