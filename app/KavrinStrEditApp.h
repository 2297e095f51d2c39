#pragma once

#include "CommandMap.h"
#include "DocTemplate.h"

#include <QStringList>

#include "Document.h"

#include <future>
#include <memory>
#include <optional>

namespace kavrin {

struct CCommandLineInfo;
class CDocManager;
class CCodePageChooser;
class CKavrinStrEditDoc;
class CKeptLanguages;
class CMainFrame;
class COpenStringFile;
class COriginalCommands;
class CPrintCommands;
class CRecoveryOffer;
class CRecentFileList;
class CSpellingCommands;
class CGlossaryCommands;
class CStatusBarSwitch;

// The application: the one open file (its document and undo history), its
// frame and view, the profile with the recent files, the desktop
// registration and the command line.
class CKavrinStrEditApp {
public:
    CKavrinStrEditApp();
    ~CKavrinStrEditApp();
    CKavrinStrEditApp(const CKavrinStrEditApp&) = delete;
    CKavrinStrEditApp& operator=(const CKavrinStrEditApp&) = delete;

    // Start-up with the program's arguments (the program's name first).
    // True: the main window is shown and the event loop should run. False:
    // the program ends now with ExitCode() (printing done, or a file that
    // could not be read, or bad usage).
    bool InitInstance(const QStringList& arguments);
    [[nodiscard]] int ExitCode() const { return m_exitCode; }

    void OnAppAbout();

    [[nodiscard]] CMainFrame* GetMainWnd() const { return m_frame.get(); }
    [[nodiscard]] COpenStringFile& GetOpenFile() const { return *m_file; }
    [[nodiscard]] CKavrinStrEditDoc& GetDocument() const;
    [[nodiscard]] CDocManager& GetDocManager() const { return *m_docManager; }
    [[nodiscard]] CRecentFileList& GetRecentFiles() const { return *m_recentFiles; }
    [[nodiscard]] CPrintCommands& GetPrintCommands() const { return *m_printing; }
    [[nodiscard]] CCodePageChooser& GetCodePages() const { return *m_codePages; }
    [[nodiscard]] COriginalCommands& GetOriginals() const { return *m_originals; }
    [[nodiscard]] CStatusBarSwitch& GetStatusBarSwitch() const { return *m_statusBar; }
    [[nodiscard]] CSpellingCommands& GetSpelling() const { return *m_spelling; }
    [[nodiscard]] CGlossaryCommands& GetGlossary() const { return *m_glossary; }
    [[nodiscard]] static const DocTemplateStrings& Strings();

    // Tells the desktop, for the current user, that .str files are KavrinStr
    // Documents opened by program (this program when empty). Left to the
    // system-wide files when program was installed for all users, so that
    // the menu shows it once. Returns the files written (none when all were
    // current).
    static QStringList RegisterShellFileTypes(QString program = {});

    // --help and --version: answered on standard output, with no window, so
    // also where there is no display (a QCoreApplication is enough). Gives
    // the exit code, or none when the command line asks for the window.
    static std::optional<int> AnswerWithoutWindow(const CCommandLineInfo& info);

private:
    void BuildCommandMap();
    // Does what the command line asks; false when the program ends then
    // (ExitCode() set) instead of showing the main window.
    // opening: the reading of the file the command line names, already
    // under way on another thread; none for any other command.
    bool ProcessShellCommand(const CCommandLineInfo& info, std::future<CDocument::SeparateRead> opening);

    std::unique_ptr<CRecentFileList> m_recentFiles;
    std::unique_ptr<COpenStringFile> m_file;
    std::unique_ptr<CPrintCommands> m_printing;
    std::unique_ptr<CDocManager> m_docManager;
    std::unique_ptr<CMainFrame> m_frame;
    // Children of the frame, which deletes them.
    CStatusBarSwitch* m_statusBar = nullptr;
    CCodePageChooser* m_codePages = nullptr;
    COriginalCommands* m_originals = nullptr;
    CKeptLanguages* m_languages = nullptr;
    CRecoveryOffer* m_recovery = nullptr;
    bool m_offersRecovery = true; // not when printing from the command line
    CSpellingCommands* m_spelling = nullptr;
    CGlossaryCommands* m_glossary = nullptr;
    CCommandMap m_commands;
    int m_exitCode = 0;
    // The desktop told about the file type on a thread of its own, started
    // at the first paint; its end is waited for before the program ends.
    std::future<void> m_registration;
};

} // namespace kavrin
