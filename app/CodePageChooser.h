#pragma once

#include "CodePage.h"
#include "CodePageMemory.h"

#include <QObject>

#include <optional>

class QLabel;
class QMenu;
class QStatusBar;

namespace kavrin {

class CCodePageGuessBar;
class CCodePageMenu;
class CKavrinStrEditDoc;
class CMainFrame;

// Which code page the open file's texts are shown in: the menu that chooses
// it, the profile that remembers it per file, the guess for a file never
// opened before (the bar above the form) and the status bar's note of it.
// Choosing shows the same bytes decoded anew; the document is not modified.
class CCodePageChooser : public QObject {
    Q_OBJECT
public:
    CCodePageChooser(CMainFrame& frame, CKavrinStrEditDoc& document, QMenu& viewMenu, QStatusBar& statusBar);

    // After File New or a read, before the form shows the document: the code
    // page remembered for the file, or the one for new files and a guess.
    void OnDocumentReady();
    // After a save under path (Save As too): the file keeps its code page.
    void OnDocumentSaved(const QString& path);
    // As the menu does: asks about unapplied text first; false when the user
    // cancelled (or an Apply was refused) and nothing changed.
    bool Choose(CodePage page);

    [[nodiscard]] CCodePageMenu& Menu() const { return *m_menu; }
    [[nodiscard]] CCodePageGuessBar& GuessBar() const { return *m_guessBar; }

private:
    void ShowChoice();
    [[nodiscard]] QString FilePath() const;

    CMainFrame& m_frame;
    CKavrinStrEditDoc& m_document;
    CCodePageMemory m_memory;
    CCodePageMenu* m_menu = nullptr;
    CCodePageGuessBar* m_guessBar = nullptr;
    QLabel* m_status = nullptr;
    std::optional<CodePage> m_guess; // for the file just opened, when it differs
};

} // namespace kavrin
