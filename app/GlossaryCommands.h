#pragma once

#include "PerFileSettings.h"

#include <QObject>
#include <QString>

namespace kavrin {

class CFormStatusFields;
class CMainFrame;
class COpenStringFile;

// Tools, Glossary... (ID_TOOLS_GLOSSARY) and Tools, Add Term
// (ID_TOOLS_ADD_TERM, Ctrl+T), and the glossary each file keeps: remembered
// for the file with its original (CPerFileSettings), reopened when the file
// is opened again, carried to the new name by Save As. A glossary that has
// gone or cannot be read is said once (in the status bar, or a message box
// when the status bar is hidden), forgotten and not reopened.
class CGlossaryCommands : public QObject {
    Q_OBJECT
public:
    CGlossaryCommands(CMainFrame& frame, COpenStringFile& file, CFormStatusFields& status);

    void OnToolsGlossary();
    // The text selected in the original box and the one selected in the text
    // box become a new term of the glossary, which is saved at once; without
    // a glossary, an original or the selections, that is said instead.
    void OnAddTerm();
    // After New or Open, before the form shows the document.
    void OnDocumentReady();
    // After a save under path: the file keeps its glossary there.
    void OnDocumentSaved(const QString& path);

private:
    void Remember();
    [[nodiscard]] QString FilePath() const;

    CMainFrame& m_frame;
    COpenStringFile& m_file;
    CFormStatusFields& m_status;
    CPerFileSettings m_settings;
};

} // namespace kavrin
