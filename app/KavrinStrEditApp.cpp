#include "KavrinStrEditApp.h"

#include "AboutDialog.h"
#include "AppIcons.h"
#include "BackupSwitch.h"
#include "CodePageChooser.h"
#include "CommandLineInfo.h"
#include "DesktopRegistration.h"
#include "DocManager.h"
#include "ExtensionIconStyle.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "KeptLanguages.h"
#include "MainFrame.h"
#include "MemoryToolCommand.h"
#include "SuggestionCommands.h"
#include "ModalDialog.h"
#include "OpenStringFile.h"
#include "OriginalCommands.h"
#include "PathText.h"
#include "PrintCommands.h"
#include "ProgramInfo.h"
#include "MessageBox.h"
#include "RecentFileList.h"
#include "RecoveryOffer.h"
#include "SpellingCommands.h"
#include "GlossaryCommands.h"
#include "TypingJournal.h"
#include "StatusBarSwitch.h"
#include "Translations.h"
#include "WindowBars.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace kavrin {

namespace {
QByteArray Resource(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of the registration for the user, under the user's data folder,
// each named by the program's reverse-DNS id (the icon of the file type by
// the MIME type's name, as the desktop looks it up).
QString UserEntryPath() { return QStringLiteral("applications/%1.desktop").arg(QLatin1String(kDesktopId)); }
QString UserMimePackagePath() { return QStringLiteral("mime/packages/%1.xml").arg(QLatin1String(kDesktopId)); }
QString UserIconPath() { return QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(QLatin1String(kDesktopId)); }
const QString kTypeIconPath = QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-kavrinstr.svg");

std::vector<DesktopFile> UserRegistration(const QString& program)
{
    QByteArray entry = Resource(QStringLiteral(":/desktop/desktop-entry.desktop.in"));
    entry.replace("@KAVRIN_EXEC@", QuoteDesktopExec(program).toUtf8());
    entry.replace("@KAVRIN_APP_ID@", kDesktopId);
    return {
        {UserMimePackagePath(), Resource(QStringLiteral(":/desktop/mime-package.xml.in"))},
        {UserEntryPath(), entry},
        {UserIconPath(), Resource(QStringLiteral(":/icons/kavrinstredit.svg"))},
        {kTypeIconPath, Resource(QStringLiteral(":/icons/kavrinstr-document.svg"))},
    };
}

void PrintLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fputs(bytes.constData(), stream);
    if (!bytes.endsWith('\n'))
        std::fputc('\n', stream);
}
} // namespace

CKavrinStrEditDoc& CKavrinStrEditApp::GetDocument() const { return m_file->Document(); }

const DocTemplateStrings& CKavrinStrEditApp::Strings()
{
    static const DocTemplateStrings strings;
    return strings;
}

CKavrinStrEditApp::CKavrinStrEditApp()
{
    // Before any text of the window is made.
    LoadTranslations();
    LoadBundledResources();
    CExtensionIconStyle::UseForApplication();
    QApplication::setWindowIcon(ProgramIcon());
    m_recentFiles = std::make_unique<CRecentFileList>(CRecentFileList::kDefaultSize);
    m_file = std::make_unique<COpenStringFile>();
    m_printing = std::make_unique<CPrintCommands>();
    m_docManager = std::make_unique<CDocManager>(
        *m_file, *m_recentFiles, DocumentFileType{Strings().filterName, Strings().filterExt});
}

CKavrinStrEditApp::~CKavrinStrEditApp()
{
    // The frame holds the view, which the document knows; it goes first.
    m_frame.reset();
    if (m_registration.valid())
        m_registration.wait();
}

void CKavrinStrEditApp::BuildCommandMap()
{
    m_commands.Add(ID_APP_ABOUT, [this] { OnAppAbout(); });
    m_commands.Add(ID_FILE_NEW, [this] { m_docManager->OnFileNew(); });
    m_commands.Add(ID_FILE_OPEN, [this] { m_docManager->OnFileOpen(); });
    m_commands.Add(ID_FILE_PRINT_SETUP, [this] { m_printing->OnFilePrintSetup(m_frame.get()); });
    const CommandId recent[] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4};
    for (int i = 0; i < 4; ++i)
        m_commands.Add(recent[i], [this, i] { m_docManager->OnOpenRecentFile(i); });
    m_commands.Add(ID_APP_EXIT, [this] { m_frame->close(); });
    m_commands.Add(ID_FILE_OPEN_ORIGINAL, [this] { m_originals->OnOpenOriginal(); });
    m_commands.Add(ID_FILE_CLOSE_ORIGINAL, [this] { m_originals->OnCloseOriginal(); });
    m_commands.Add(ID_TOOLS_MEMORY, [this] {
        OnToolsMemory(m_frame.get(), m_frame->Suggestions().Memory(),
                      [this](const QString& path) { return m_originals->CodePageOf(path); });
    });
    m_commands.Add(ID_TOOLS_GLOSSARY, [this] { m_glossary->OnToolsGlossary(); });
    m_commands.Add(ID_TOOLS_ADD_TERM, [this] { m_glossary->OnAddTerm(); });
}

void CKavrinStrEditApp::OnAppAbout()
{
    CAboutDialog dialog(m_frame.get());
    RunModalDialog(dialog);
}

QStringList CKavrinStrEditApp::RegisterShellFileTypes(QString program)
{
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    if (InstalledForAllUsers(program, {UserEntryPath(), UserMimePackagePath()})) {
        // The desktop knows this program from the files installed with it. A
        // copy for the user, left by a start of another build, would stand
        // in front of them and open files in that build instead.
        RemoveFromDesktop({UserMimePackagePath(), UserEntryPath(), UserIconPath(), kTypeIconPath});
        return {};
    }
    return RegisterWithDesktop(UserRegistration(program));
}

bool CKavrinStrEditApp::InitInstance(const QStringList& arguments)
{
    // The file the command line names is read on a worker thread while this
    // one builds the window, its menus and its fonts; the window is shown
    // once both are done, with the file's first string in its first paint.
    const CCommandLineInfo info = ParseCommandLine(arguments);
    std::future<CDocument::SeparateRead> opening;
    if (info.m_nShellCommand == CCommandLineInfo::Shell::fileOpen)
        opening = std::async(std::launch::async, m_docManager->ReadingOf(info.m_strFileName));
    m_recentFiles->ReadList();

    m_frame = std::make_unique<CMainFrame>(*m_file, *m_docManager, *m_printing, *m_recentFiles);
    BuildCommandMap();
    m_frame->SetApplicationCommands(&m_commands);
    m_docManager->SetParentWindow(m_frame.get());
    m_docManager->SetTitleChangedHandler([this] { m_frame->OnUpdateFrameTitle(); });
    m_statusBar = new CStatusBarSwitch(*m_frame, *m_frame->ViewMenu());
    new CBackupSwitch(*m_frame->FileMenu(), m_frame->Action(ID_FILE_SAVE_AS));
    m_codePages = new CCodePageChooser(*m_frame, GetDocument(), *m_frame->ViewMenu(), *m_statusBar->StatusBar());
    m_originals = new COriginalCommands(*m_frame, *m_file, m_frame->Bars().StatusFields());
    m_originals->SetStartupOriginal(info.m_strSource);
    m_languages = new CKeptLanguages(*m_file, m_frame.get());
    m_recovery = new CRecoveryOffer(*m_frame, *m_file, *m_docManager, *m_codePages);
    new CTypingJournal(*m_frame->GetActiveView(), m_file->Journal());
    m_spelling = new CSpellingCommands(*m_frame, *m_file, *m_frame->ViewMenu(), m_frame->Bars().StatusFields());
    m_glossary = new CGlossaryCommands(*m_frame, *m_file, m_frame->Bars().StatusFields());
    m_docManager->SetSavedHandler([this](const QString& path) {
        // What is saved needs no recovery.
        m_file->Journal().Forget();
        m_codePages->OnDocumentSaved(path);
        m_originals->OnDocumentSaved(path);
        m_languages->OnDocumentSaved(path);
        m_spelling->OnDocumentSaved(path);
        m_glossary->OnDocumentSaved(path);
    });
    // The code page first, so that the form shows the file's texts in it,
    // then the file's original, so that it shows their states, the
    // languages of the two, the dictionary of its language and its glossary.
    m_docManager->SetDocumentReadyHandler([this] {
        m_file->Pretranslated().Clear();
        m_file->Misspelled().Clear();
        m_codePages->OnDocumentReady();
        m_originals->OnDocumentReady();
        m_languages->OnDocumentReady();
        m_spelling->OnDocumentReady();
        m_glossary->OnDocumentReady();
        m_frame->InitialUpdateFrame();
        // A new or newly read document: the journal of the one before goes
        // (it was saved, or discarded), and a journal left for this file is offered.
        m_file->Journal().Forget();
        if (m_offersRecovery)
            m_recovery->OfferFor(FromPath(GetDocument().GetPathName()));
    });

    using Shell = CCommandLineInfo::Shell;
    m_offersRecovery = info.m_nShellCommand == Shell::fileOpen || info.m_nShellCommand == Shell::fileNew;
    if (!ProcessShellCommand(info, std::move(opening))) {
        RegisterShellFileTypes();
        return false;
    }
    m_frame->show();
    m_frame->GetActiveView()->OnActivateView(true);
    if (info.m_nShellCommand == Shell::fileNew)
        m_recovery->OfferMostRecent();
    // The desktop is told about the file type once the window is up, beside
    // it: neither the first sight of the document nor the window's work
    // after it waits for the files to be compared (and the desktop's caches
    // refreshed when something changed).
    m_frame->CallAfterFirstPaint(
        [this] { m_registration = std::async(std::launch::async, [] { RegisterShellFileTypes(); }); });
    return true;
}

std::optional<int> CKavrinStrEditApp::AnswerWithoutWindow(const CCommandLineInfo& info)
{
    if (!NeedsNoWindow(info))
        return std::nullopt;
    PrintLine(stdout, info.m_strMessage);
    return 0;
}

bool CKavrinStrEditApp::ProcessShellCommand(const CCommandLineInfo& info, std::future<CDocument::SeparateRead> opening)
{
    using Shell = CCommandLineInfo::Shell;
    if (const std::optional<int> answered = AnswerWithoutWindow(info)) {
        m_exitCode = *answered;
        return false;
    }
    switch (info.m_nShellCommand) {
    case Shell::help:
    case Shell::version: // answered above
        return false;
    case Shell::error:
        PrintLine(stderr, info.m_strMessage);
        m_exitCode = 1;
        return false;
    case Shell::filePrint:
    case Shell::filePrintTo: {
        const bool printed = m_docManager->OpenDocumentFile(info.m_strFileName)
                             && m_printing->PrintDirect(info.m_strPrinterName, GetDocument(),
                                                        m_docManager->DocumentTitle());
        m_exitCode = printed ? 0 : 1;
        return false;
    }
    case Shell::fileOpen:
        if (!(opening.valid() ? m_docManager->OpenReadDocument(opening.get())
                              : m_docManager->OpenDocumentFile(info.m_strFileName))) {
            m_exitCode = 1;
            return false;
        }
        return true;
    case Shell::fileNew:
        m_docManager->OnFileNew();
        return true;
    }
    return true;
}

} // namespace kavrin
