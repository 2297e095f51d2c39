/*
 * Builds the main window around the form and turns menu, key and toolbar choices into calls. An
 * action made here carries a command id; OnCommand looks the id up in the maps of the view,
 * document, frame and application in turn, and the first that knows it runs it. The constructor
 * makes the form and its helpers first, then the actions, then the menus and toolbar that show
 * them, because each step uses what an earlier one made. The open file and the document manager
 * belong to the caller and must outlive the window, whose destructor takes its callbacks out of
 * them.
 */
#include "MainFrame.h"

#include "AppIcons.h"
#include "CommandKeys.h"
#include "CompareCommand.h"
#include "DocManager.h"
#include "ExchangeCommands.h"
#include "FindCommands.h"
#include "GoCommands.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "OpenStringFile.h"
#include "PathText.h"
#include "PretranslateCommand.h"
#include "PrintCommands.h"
#include "RecentFileList.h"
#include "StringListModel.h"
#include "SuggestionCommands.h"
#include "TermsCommands.h"
#include "TextBoxKeys.h"
#include "WindowBars.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {
// The position in this array is the position in the recent file list: the third id shows and opens
// entry 2. Its length also limits how many entries the File menu can show. The application's
// command map lists the same ids in the same order, so a change here needs one there.
constexpr CommandId kRecentFileIds[] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4};

QKeySequence Keys(QKeyCombination combination) { return QKeySequence(combination); }

// The first local file of a drop, or an empty string.
QString DroppedFile(const QMimeData* data)
{
    // A drag of plain text or an image carries no URLs and gives the empty string, which both drag
    // handlers take as nothing to open.
    if (!data || !data->hasUrls())
        return {};
    // Links that are not local are passed over, not taken as the end: a web link followed by two
    // local files gives the first of those two files, and the second is ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}
} // namespace

// The references are kept, not copied, and the destructor still uses the document and the manager.
// The application therefore drops its frame before the objects passed in here.
CMainFrame::CMainFrame(COpenStringFile& file, CDocManager& docManager, CPrintCommands& printing,
                       const CRecentFileList& recentFiles)
    : m_file(file), m_document(file.Document()), m_docManager(docManager), m_printing(printing),
      m_recentFiles(recentFiles)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(ProgramIcon());
    resize(kInitialWidth, kInitialHeight);

    // The form, with room above it for bars that come and go (the code page
    // guess): the form is built in its place and never moves to another
    // parent, which would make every control take its font and style again.
    auto* formArea = new QWidget(this);
    formArea->setObjectName(QStringLiteral("FormArea"));
    m_formArea = new QVBoxLayout(formArea);
    m_formArea->setContentsMargins(0, 0, 0, 0);
    m_formArea->setSpacing(0);
    m_view = new CKavrinStrEditView(formArea);
    // The stretch of 1 gives the form all the height left over. Bars put in by AddBarAboveForm
    // have a stretch of 0 and take only the height they ask for.
    m_formArea->addWidget(m_view, 1);
    // The document holds a plain pointer to the view from here on; the destructor takes it out
    // again before the view is deleted with its parent.
    m_document.AddView(m_view);
    m_view->SetUndoHistory(&m_file.History());
    m_view->SetOriginal(&m_file.Original());
    setCentralWidget(formArea);
    // The bars come before the helpers below, because the find, go and suggestion commands are
    // each handed the status fields that the bars own.
    m_bars = new CWindowBars(*this, m_document, *m_view, m_file.Original());
    m_bars->ListModel().SetPretranslated(&m_file.Pretranslated());
    m_bars->ListModel().SetMisspelled(&m_file.Misspelled());
    m_find = new CFindCommands(*this, m_document, m_file.History(), *m_view, m_bars->StatusFields());
    m_go = new CGoCommands(*this, *m_view, m_file.Original(), m_bars->StatusFields());
    m_suggestions = new CSuggestionCommands(*this, m_file, *m_view, m_bars->StatusFields());
    m_terms = new CTermsCommands(*this, m_file, *m_view);

    // The order matters. The menus and the toolbar fetch their entries with Action(), which gives
    // null for an id that has no action yet, and CreateActions itself already uses the view, the
    // bars, the suggestions and the terms made above.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    BuildCommandMaps();
    setAcceptDrops(true);

    // Keeps the window's modified mark in step with the document between title updates; the mark
    // appears where the title has its [*].
    m_document.SetModifiedObserver([this](bool modified) { setWindowModified(modified); });
    // Text typed into the form and not applied counts as unsaved work.
    m_docManager.SetPendingInputHandler([this] { return m_view->SettleUnappliedText(); });
    // Must follow CreateMenus, since it also refreshes the recent files and so needs their actions
    // and the placeholder entry.
    OnUpdateFrameTitle();
}

CMainFrame::~CMainFrame()
{
    // A window destroyed before it was ever painted still runs the waiting action here. The member
    // is emptied before the call, so the action cannot run twice. In the application this may
    // start the desktop registration, which its destructor waits for after dropping the frame.
    if (m_afterFirstPaint)
        std::exchange(m_afterFirstPaint, {})();
    // Both callbacks capture this window, while the document and the manager live on after it;
    // left in place, they would call into a destroyed object.
    m_document.SetModifiedObserver({});
    m_docManager.SetPendingInputHandler({});
    m_document.RemoveView(m_view);
}

// Makes an action that knows nothing but its id: what it does is decided in OnCommand when it is
// triggered, so actions can be made before the command maps are filled. The frame is the parent
// and deletes it. An id should be added once, as a second action would replace the first in the
// map while both stayed in the window.
QAction* CMainFrame::AddAction(CommandId id, const char* name, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setData(static_cast<unsigned>(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(action); // the keys work wherever the focus is in the window
    m_actions[id] = action;
    return action;
}

// Gives null for an id that was never added. The callers in this class use the result unchecked,
// so an id put into a menu or the toolbar must also be in one of the definition tables or among
// the recent file ids.
QAction* CMainFrame::Action(CommandId id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions()
{
    struct Definition {
        CommandId id;
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        const char* icon;     // the theme's name, the bundled icon of that name where it has none
        const char* toolTip;  // the toolbar's tooltip
    };
    // The texts are only marked for translation here and are looked up by tr() in the loop below,
    // so a new entry needs QT_TR_NOOP to be found by the translation tools. An empty key list
    // means the command has no shortcut.
    const Definition definitions[] = {
        {ID_FILE_NEW, "ID_FILE_NEW", QT_TR_NOOP("&New"), {Keys(Qt::CTRL | Qt::Key_N)}, nullptr, nullptr},
        {ID_FILE_OPEN, "ID_FILE_OPEN", QT_TR_NOOP("&Open..."), {Keys(Qt::CTRL | Qt::Key_O)}, "document-open", QT_TR_NOOP("Open")},
        {ID_FILE_SAVE, "ID_FILE_SAVE", QT_TR_NOOP("&Save"), {Keys(Qt::CTRL | Qt::Key_S)}, "document-save", QT_TR_NOOP("Save")},
        // Set here as the other keys are: Qt's standard keys for Save As and
        // Quit are empty on some desktops.
        {ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", QT_TR_NOOP("Save &As..."), {Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, nullptr, nullptr},
        {ID_FILE_IMPORT, "ID_FILE_IMPORT", QT_TR_NOOP("&Import..."), {}, nullptr, nullptr},
        {ID_FILE_EXPORT, "ID_FILE_EXPORT", QT_TR_NOOP("&Export..."), {}, nullptr, nullptr},
        {ID_FILE_COMPARE, "ID_FILE_COMPARE", QT_TR_NOOP("Compare &With..."), {}, nullptr, nullptr},
        {ID_FILE_PRINT, "ID_FILE_PRINT", QT_TR_NOOP("&Print..."), {Keys(Qt::CTRL | Qt::Key_P)}, "document-print", QT_TR_NOOP("Print")},
        {ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW", QT_TR_NOOP("Print Pre&view"), {}, nullptr, nullptr},
        {ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP", QT_TR_NOOP("P&rint Setup..."), {}, nullptr, nullptr},
        {ID_APP_EXIT, "ID_APP_EXIT", QT_TR_NOOP("E&xit"), {Keys(Qt::CTRL | Qt::Key_Q)}, nullptr, nullptr},
        // The form's own keys for its text box.
        {ID_EDIT_UNDO, "ID_EDIT_UNDO", QT_TR_NOOP("&Undo"), TextBoxCommandKeys(ID_EDIT_UNDO), nullptr, nullptr},
        {ID_EDIT_REDO, "ID_EDIT_REDO", QT_TR_NOOP("&Redo"), TextBoxCommandKeys(ID_EDIT_REDO), nullptr, nullptr},
        {ID_EDIT_CUT, "ID_EDIT_CUT", QT_TR_NOOP("Cu&t"), TextBoxCommandKeys(ID_EDIT_CUT), "edit-cut", QT_TR_NOOP("Cut")},
        {ID_EDIT_COPY, "ID_EDIT_COPY", QT_TR_NOOP("&Copy"), TextBoxCommandKeys(ID_EDIT_COPY), "edit-copy", QT_TR_NOOP("Copy")},
        {ID_EDIT_PASTE, "ID_EDIT_PASTE", QT_TR_NOOP("&Paste"), TextBoxCommandKeys(ID_EDIT_PASTE), "edit-paste", QT_TR_NOOP("Paste")},
        {ID_EDIT_FIND, "ID_EDIT_FIND", QT_TR_NOOP("&Find..."), {Keys(Qt::CTRL | Qt::Key_F)}, nullptr, nullptr},
        {ID_EDIT_FIND_NEXT, "ID_EDIT_FIND_NEXT", QT_TR_NOOP("Find &Next"), {Keys(Qt::Key_F3)}, nullptr, nullptr},
        {ID_EDIT_FIND_PREVIOUS, "ID_EDIT_FIND_PREVIOUS", QT_TR_NOOP("Find Pre&vious"), {Keys(Qt::SHIFT | Qt::Key_F3)}, nullptr,
         nullptr},
        {ID_EDIT_REPLACE, "ID_EDIT_REPLACE", QT_TR_NOOP("R&eplace..."), {Keys(Qt::CTRL | Qt::Key_H)}, nullptr, nullptr},
        {ID_EDIT_GOTO_PAIR, "ID_EDIT_GOTO_PAIR", QT_TR_NOOP("&Go To Pair..."), {Keys(Qt::CTRL | Qt::Key_G)}, nullptr, nullptr},
        {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", QT_TR_NOOP("&Toolbar"), {}, nullptr, nullptr},
        {ID_VIEW_STRING_LIST, "ID_VIEW_STRING_LIST", QT_TR_NOOP("String &List"), {}, nullptr, nullptr},
        {ID_VIEW_FILTER, "ID_VIEW_FILTER", QT_TR_NOOP("&Filter Strings"), {Keys(Qt::CTRL | Qt::Key_L)}, nullptr, nullptr},
        {ID_VIEW_SUGGESTIONS, "ID_VIEW_SUGGESTIONS", QT_TR_NOOP("Su&ggestions"), {}, nullptr, nullptr},
        {ID_EDIT_PRETRANSLATE, "ID_EDIT_PRETRANSLATE", QT_TR_NOOP("Pre-tr&anslate..."), {}, nullptr, nullptr},
        {ID_TOOLS_MEMORY, "ID_TOOLS_MEMORY", QT_TR_NOOP("Translation &Memory..."), {}, nullptr, nullptr},
        {ID_VIEW_TERMS, "ID_VIEW_TERMS", QT_TR_NOOP("Ter&ms"), {}, nullptr, nullptr},
        {ID_TOOLS_GLOSSARY, "ID_TOOLS_GLOSSARY", QT_TR_NOOP("&Glossary..."), {}, nullptr, nullptr},
        {ID_TOOLS_ADD_TERM, "ID_TOOLS_ADD_TERM", QT_TR_NOOP("Add &Term"), {Keys(Qt::CTRL | Qt::Key_T)}, nullptr, nullptr},
        // A question mark, as About has always had: a theme's help-about is
        // as often an "i".
        {ID_APP_ABOUT, "ID_APP_ABOUT", QT_TR_NOOP("&About KavrinStrEdit..."), {}, "help-faq", QT_TR_NOOP("About")},
        {ID_NEXT_PANE, "ID_NEXT_PANE", QT_TR_NOOP("Next Pane"), {Keys(Qt::Key_F6)}, nullptr, nullptr},
        {ID_PREV_PANE, "ID_PREV_PANE", QT_TR_NOOP("Previous Pane"), {Keys(Qt::SHIFT | Qt::Key_F6)}, nullptr, nullptr},
    };
    for (const Definition& d : definitions) {
        QAction* action = AddAction(d.id, d.name, tr(d.text));
        action->setShortcuts(d.keys);
        if (d.icon)
            action->setIcon(ActionIcon(QString::fromLatin1(d.icon)));
        // Without a tooltip of its own an action shows one that Qt derives from its menu text, so
        // only the actions meant for the toolbar are given one.
        if (d.toolTip)
            action->setToolTip(tr(d.toolTip));
    }
    // Undo and Redo name what they would undo or redo next.
    connect(m_view, &CKavrinStrEditView::undoRedoChanged, this, &CMainFrame::UpdateUndoRedoTexts);
    // The signal tells only of later changes, so the first texts are fetched by hand. Both actions
    // must exist by now, because the function uses them unchecked.
    UpdateUndoRedoTexts();
    // Made checkable and checked before the toolbar exists, to match a toolbar that starts out
    // shown; CreateToolBar then connects the two.
    Action(ID_VIEW_TOOLBAR)->setCheckable(true);
    Action(ID_VIEW_TOOLBAR)->setChecked(true);
    m_bars->SetAction(Action(ID_VIEW_STRING_LIST));
    m_bars->RestoreFromProfile();
    m_suggestions->SetAction(Action(ID_VIEW_SUGGESTIONS));
    m_suggestions->RestoreFromProfile();
    m_terms->SetAction(Action(ID_VIEW_TERMS));
    m_terms->RestoreFromProfile();

    CreateTranslatingActions();

    int number = 1;
    // Adds ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE4, hidden and without text. UpdateRecentFileMenu
    // fills and shows as many as the list has entries. The name's bytes need to live only for the
    // call, as AddAction turns them into a string of its own.
    for (CommandId id : kRecentFileIds) {
        const QByteArray name = "ID_FILE_MRU_FILE" + QByteArray::number(number++);
        AddAction(id, name.constData(), {})->setVisible(false);
    }
}

void CMainFrame::CreateTranslatingActions()
{
    struct Definition {
        CommandId id;
        const char* name;
        QString text;
        QList<QKeySequence> keys;
    };
    const Definition definitions[] = {
        {ID_FILE_OPEN_ORIGINAL, "ID_FILE_OPEN_ORIGINAL", tr("Open Ori&ginal..."), {}},
        {ID_FILE_CLOSE_ORIGINAL, "ID_FILE_CLOSE_ORIGINAL", tr("&Close Original"), {}},
        {ID_GO_NEXT_UNTRANSLATED, "ID_GO_NEXT_UNTRANSLATED", tr("Next &Untranslated"), {Keys(Qt::CTRL | Qt::Key_J)}},
        {ID_GO_PREVIOUS_UNTRANSLATED, "ID_GO_PREVIOUS_UNTRANSLATED", tr("&Previous Untranslated"),
         {Keys(Qt::CTRL | Qt::Key_K)}},
        {ID_GO_NEXT_WARNING, "ID_GO_NEXT_WARNING", tr("Next with &Warnings"), {Keys(Qt::Key_F8)}},
        {ID_GO_PREVIOUS_WARNING, "ID_GO_PREVIOUS_WARNING", tr("Previous with W&arnings"),
         {Keys(Qt::SHIFT | Qt::Key_F8)}},
        {ID_EDIT_APPLY_NEXT, "ID_EDIT_APPLY_NEXT", tr("Apply and Next Un&translated"),
         {Keys(Qt::CTRL | Qt::Key_Return), Keys(Qt::CTRL | Qt::Key_Enter)}},
        {ID_EDIT_COPY_ORIGINAL, "ID_EDIT_COPY_ORIGINAL", tr("&Copy Original"), {Keys(Qt::CTRL | Qt::Key_B)}},
    };
    // Gathers every shortcut of the table for the key handler below. Apply and Next brings two, as
    // Qt tells the main Return key from the Enter key of the number pad, so the seven commands
    // that have keys or none give seven sequences in all.
    QList<QKeySequence> keys;
    for (const Definition& d : definitions) {
        AddAction(d.id, d.name, d.text)->setShortcuts(d.keys);
        keys += d.keys;
    }
    // The text box and the filter would take Ctrl+K for themselves.
    new CCommandKeys(*this, keys);
}

void CMainFrame::CreateMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(Action(ID_FILE_OPEN));
    m_fileMenu->addAction(Action(ID_FILE_SAVE));
    m_fileMenu->addAction(Action(ID_FILE_SAVE_AS));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(ID_FILE_IMPORT));
    m_fileMenu->addAction(Action(ID_FILE_EXPORT));
    m_fileMenu->addAction(Action(ID_FILE_COMPARE));
    m_fileMenu->addAction(Action(ID_FILE_OPEN_ORIGINAL));
    m_fileMenu->addAction(Action(ID_FILE_CLOSE_ORIGINAL));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(ID_FILE_PRINT));
    m_fileMenu->addAction(Action(ID_FILE_PRINT_PREVIEW));
    m_fileMenu->addAction(Action(ID_FILE_PRINT_SETUP));
    m_fileMenu->addSeparator();
    // A plain entry outside m_actions, with no command id. It is disabled and stands in for the
    // list while there are no recent files; UpdateRecentFileMenu hides it as soon as there is one.
    m_recentPlaceholder = m_fileMenu->addAction(tr("Recent File"));
    m_recentPlaceholder->setObjectName(QStringLiteral("RecentFilePlaceholder"));
    m_recentPlaceholder->setEnabled(false);
    for (CommandId id : kRecentFileIds)
        m_fileMenu->addAction(Action(id));
    m_recentEnd = m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(ID_APP_EXIT));
    // The entries are also refreshed with the title, but a list changed at another time would show
    // old names without this update just before the menu opens.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileMenu);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(Action(ID_EDIT_UNDO));
    edit->addAction(Action(ID_EDIT_REDO));
    edit->addSeparator();
    edit->addAction(Action(ID_EDIT_CUT));
    edit->addAction(Action(ID_EDIT_COPY));
    edit->addAction(Action(ID_EDIT_PASTE));
    edit->addSeparator();
    for (CommandId id : {ID_EDIT_FIND, ID_EDIT_FIND_NEXT, ID_EDIT_FIND_PREVIOUS, ID_EDIT_REPLACE, ID_EDIT_GOTO_PAIR})
        edit->addAction(Action(id));
    edit->addSeparator();
    edit->addAction(Action(ID_EDIT_PRETRANSLATE));

    // Menus appear in the bar in the order they are added, so this call stands here to put Go
    // between Edit and View.
    CreateGoMenu();

    // Kept in a member because the application adds more entries after construction: the status
    // bar switch, the code pages and the spelling commands are all handed this menu.
    m_viewMenu = menuBar()->addMenu(tr("&View"));
    for (CommandId id : {ID_VIEW_TOOLBAR, ID_VIEW_STRING_LIST, ID_VIEW_FILTER, ID_VIEW_SUGGESTIONS, ID_VIEW_TERMS})
        m_viewMenu->addAction(Action(id));
    m_toolsMenu = menuBar()->addMenu(tr("&Tools"));
    for (CommandId id : {ID_TOOLS_MEMORY, ID_TOOLS_GLOSSARY, ID_TOOLS_ADD_TERM})
        m_toolsMenu->addAction(Action(id));
    menuBar()->addMenu(tr("&Help"))->addAction(Action(ID_APP_ABOUT));
}

void CMainFrame::CreateGoMenu()
{
    QMenu* go = menuBar()->addMenu(tr("&Go"));
    // The form's own Back and Next: no second action takes their keys.
    go->addAction(m_view->FormAction("ID_FORM_BACK"));
    go->addAction(m_view->FormAction("ID_FORM_NEXT"));
    go->addSeparator();
    for (CommandId id : {ID_GO_NEXT_UNTRANSLATED, ID_GO_PREVIOUS_UNTRANSLATED, ID_GO_NEXT_WARNING,
                         ID_GO_PREVIOUS_WARNING})
        go->addAction(Action(id));
    go->addSeparator();
    go->addAction(Action(ID_EDIT_APPLY_NEXT));
    go->addAction(Action(ID_EDIT_COPY_ORIGINAL));
}

void CMainFrame::CreateToolBar()
{
    m_toolbar = new QToolBar(tr("Toolbar"), this);
    m_toolbar->setObjectName(QStringLiteral("AFX_IDW_TOOLBAR"));
    m_toolbar->setMovable(true);
    m_toolbar->setFloatable(true);
    m_toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    // The buttons show icons alone, so an action placed on this bar needs an icon in
    // CreateActions; each of those added below has one.
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->addAction(Action(ID_FILE_OPEN));
    m_toolbar->addAction(Action(ID_FILE_SAVE));
    m_toolbar->addSeparator();
    m_toolbar->addAction(Action(ID_EDIT_CUT));
    m_toolbar->addAction(Action(ID_EDIT_COPY));
    m_toolbar->addAction(Action(ID_EDIT_PASTE));
    m_toolbar->addSeparator();
    m_toolbar->addAction(Action(ID_FILE_PRINT));
    m_toolbar->addSeparator();
    m_toolbar->addAction(Action(ID_APP_ABOUT));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // The window's own toolbar menu toggles the bar too; keep the check mark true.
    connect(m_toolbar->toggleViewAction(), &QAction::toggled, Action(ID_VIEW_TOOLBAR), &QAction::setChecked);
}

void CMainFrame::BuildCommandMaps()
{
    // The view: the text box's edit commands, printing, and pane switching,
    // which has nothing to do in a window without panes.
    m_viewCommands.Add(ID_EDIT_UNDO, [this] { m_view->OnEditUndo(); });
    m_viewCommands.Add(ID_EDIT_REDO, [this] { m_view->OnEditRedo(); });
    m_viewCommands.Add(ID_EDIT_CUT, [this] { m_view->OnEditCut(); });
    m_viewCommands.Add(ID_EDIT_COPY, [this] { m_view->OnEditCopy(); });
    m_viewCommands.Add(ID_EDIT_PASTE, [this] { m_view->OnEditPaste(); });
    m_viewCommands.Add(ID_FILE_PRINT,
                       [this] { m_printing.OnFilePrint(this, m_document, m_docManager.DocumentTitle()); });
    m_viewCommands.Add(ID_FILE_PRINT_DIRECT,
                       [this] { m_printing.PrintDirect({}, m_document, m_docManager.DocumentTitle()); });
    m_viewCommands.Add(ID_FILE_PRINT_PREVIEW,
                       [this] { m_printing.OnFilePrintPreview(this, m_document, m_docManager.DocumentTitle()); });
    m_viewCommands.Add(ID_FILE_EXPORT, [this] { OnFileExport(this, m_document, m_file.Languages(), *m_view); });
    // The result of the import goes straight to the suggestions, so that they learn from it in the
    // same step.
    m_viewCommands.Add(ID_FILE_IMPORT,
                       [this] { m_suggestions->Learn(OnFileImport(this, m_document, m_file.History(), *m_view)); });
    m_viewCommands.Add(ID_FILE_COMPARE, [this] { OnFileCompare(this, m_docManager.FileType(), m_file, *m_view); });
    // Registered with empty handlers so that OnCommand finds the keys handled and reports success
    // instead of searching the other maps.
    m_viewCommands.Add(ID_NEXT_PANE, [] {});
    m_viewCommands.Add(ID_PREV_PANE, [] {});

    m_documentCommands.Add(ID_FILE_SAVE, [this] { m_docManager.OnFileSave(); });
    m_documentCommands.Add(ID_FILE_SAVE_AS, [this] { m_docManager.OnFileSaveAs(); });

    m_frameCommands.Add(ID_VIEW_TOOLBAR, [this] { OnViewToolbar(); });
    m_frameCommands.Add(ID_VIEW_STRING_LIST, [this] { m_bars->OnViewStringList(); });
    m_frameCommands.Add(ID_VIEW_SUGGESTIONS, [this] { m_suggestions->OnViewSuggestions(); });
    m_frameCommands.Add(ID_VIEW_TERMS, [this] { m_terms->OnViewTerms(); });
    m_frameCommands.Add(ID_EDIT_PRETRANSLATE, [this] {
        OnEditPretranslate(this, m_file, *m_view, m_suggestions->Memory(), *m_bars);
    });
    m_frameCommands.Add(ID_VIEW_FILTER, [this] { m_bars->OnFocusFilter(); });
    m_frameCommands.Add(ID_EDIT_FIND, [this] { m_find->OnEditFind(); });
    m_frameCommands.Add(ID_EDIT_REPLACE, [this] { m_find->OnEditReplace(); });
    // The argument says whether to go backwards: false for next and true for previous, as in the
    // Go commands further down.
    m_frameCommands.Add(ID_EDIT_FIND_NEXT, [this] { m_find->OnFindNext(false); });
    m_frameCommands.Add(ID_EDIT_FIND_PREVIOUS, [this] { m_find->OnFindNext(true); });
    m_frameCommands.Add(ID_EDIT_GOTO_PAIR, [this] { m_find->OnGoToPair(); });
    m_frameCommands.Add(ID_EDIT_APPLY_NEXT, [this] { m_go->OnApplyAndNext(); });
    m_frameCommands.Add(ID_EDIT_COPY_ORIGINAL, [this] { m_go->OnCopyOriginal(); });
    m_frameCommands.Add(ID_GO_NEXT_UNTRANSLATED, [this] { m_go->OnNextUntranslated(false); });
    m_frameCommands.Add(ID_GO_PREVIOUS_UNTRANSLATED, [this] { m_go->OnNextUntranslated(true); });
    m_frameCommands.Add(ID_GO_NEXT_WARNING, [this] { m_go->OnNextWarning(false); });
    m_frameCommands.Add(ID_GO_PREVIOUS_WARNING, [this] { m_go->OnNextWarning(true); });
}

// Returns false when no map knows the id. Add Term, for example, is in none of the three maps
// filled here and is found in the fourth, the application's. Were an id in two maps, the earlier
// one would win and the later handler would never run.
bool CMainFrame::OnCommand(CommandId id)
{
    const std::pair<const CCommandMap*, const char*> chain[] = {
        {&m_viewCommands, "view"},
        {&m_documentCommands, "document"},
        {&m_frameCommands, "frame"},
        {m_appCommands, "application"},
    };
    for (const auto& [map, target] : chain) {
        // The application's map is null until it has been set, which happens after construction;
        // until then its commands go unhandled rather than crash.
        if (map && map->Handles(id)) {
            // Sent before the handler runs, because a handler may open a dialog and return only
            // when that is closed.
            emit commandRouted(id, QString::fromLatin1(target));
            map->Dispatch(id);
            return true;
        }
    }
    return false;
}

void CMainFrame::UpdateUndoRedoTexts()
{
    Action(ID_EDIT_UNDO)->setText(m_view->UndoText());
    Action(ID_EDIT_REDO)->setText(m_view->RedoText());
}

void CMainFrame::OnViewToolbar()
{
    // isHidden() tells whether the bar itself was hidden, whatever the state of the window,
    // whereas isVisible() would also be false while the window is not shown. A hidden bar is thus
    // shown and a shown one hidden.
    m_toolbar->setVisible(m_toolbar->isHidden());
    // Triggering a checkable action has already flipped its mark, so the mark is set from the
    // bar's real state rather than flipped again.
    Action(ID_VIEW_TOOLBAR)->setChecked(!m_toolbar->isHidden());
}

// Runs for each new or newly read document, after the code page, original and languages are set,
// so that the form fills with the right texts. The first document comes before the window is
// shown; the view is then not activated here, and the application does it after show().
void CMainFrame::InitialUpdateFrame()
{
    m_view->OnInitialUpdate();
    m_bars->OnInitialUpdate();
    RecalcLayoutToFit();
    if (isVisible())
        m_view->OnActivateView(true);
}

// Position 0 puts the newest bar on top of any added earlier, and the form stays last.
void CMainFrame::AddBarAboveForm(QWidget* bar) { m_formArea->insertWidget(0, bar); }

void CMainFrame::RecalcLayoutToFit()
{
    // Applies layout changes still waiting, so that the size hint read next counts them.
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    const QSize needed = sizeHint();
    // Only ever shrinks the window, each direction on its own: at 900 by 600 with a hint of 700 by
    // 650 it becomes 700 by 600.
    resize(std::min(width(), needed.width()), std::min(height(), needed.height()));
}

void CMainFrame::OnUpdateFrameTitle()
{
    // Qt replaces the [*] with its modified mark, or with nothing while the document is
    // unmodified; without it, setWindowModified would have no place to show the mark.
    setWindowTitle(m_docManager.DocumentTitle() + QStringLiteral("[*] - KavrinStrEdit"));
    setWindowFilePath(FromPath(m_document.GetPathName()));
    setWindowModified(m_document.IsModified());
    UpdateRecentFileMenu();
}

void CMainFrame::UpdateRecentFileMenu()
{
    // With two files in the list, the first two actions are shown, the other two hidden and the
    // placeholder hidden. Entries past the fourth are not shown.
    const int count = m_recentFiles.Size();
    m_recentPlaceholder->setVisible(count == 0);
    for (int i = 0; i < static_cast<int>(std::size(kRecentFileIds)); ++i) {
        QAction* action = Action(kRecentFileIds[i]);
        action->setVisible(i < count);
        // The list is read only at positions it has; the hidden actions keep their old text.
        if (i < count) {
            action->setText(m_recentFiles.MenuText(i));
            action->setToolTip(m_recentFiles.Files().at(i));
        }
    }
}

// Holds one action at a time: a second call before the first paint replaces the action given
// earlier, which then never runs.
void CMainFrame::CallAfterFirstPaint(std::function<void()> action) { m_afterFirstPaint = std::move(action); }

void CMainFrame::changeEvent(QEvent* event)
{
    // Qt tells only the window itself that it was activated or deactivated:
    // the form, a child of it, hears it from here.
    if (event->type() == QEvent::ActivationChange)
        m_view->OnActivateView(isActiveWindow());
    QMainWindow::changeEvent(event);
}

// Exchanging the member for an empty function makes this happen once; later paints find nothing to
// run.
void CMainFrame::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // The children are painted right after the frame, in the same pass; a
    // queued call runs once that pass is over.
    if (m_afterFirstPaint)
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, {}));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Exit in the File menu closes the window too and so comes through here. When SaveModified
    // gives false, the event is ignored and the window stays open with its document.
    if (m_docManager.SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without a local file is not accepted, so the pointer shows that it cannot be dropped
    // here.
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // The path is taken out now and copied into the queued call, because the event and its data
    // are gone by the time that call runs.
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Open once the drop is over, so that the question about unsaved changes
    // does not hold up the program the file came from.
    QTimer::singleShot(0, this, [this, path] { m_docManager.OpenDocumentFile(path); });
}

} // namespace kavrin
