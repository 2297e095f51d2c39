#pragma once

#include "CommandIds.h"
#include "CommandMap.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QToolBar;
class QVBoxLayout;

namespace kavrin {

class CDocManager;
class CFindCommands;
class CGoCommands;
class CSuggestionCommands;
class CTermsCommands;
class CKavrinStrEditDoc;
class CKavrinStrEditView;
class COpenStringFile;
class CPrintCommands;
class CRecentFileList;
class CWindowBars;

// The main window: menus, the toolbar, the keys, and the editor form inside.
// Every menu item, toolbar button and key sends its command number to
// OnCommand, which offers it to the view, the document, the frame and the
// application in this order; the first that answers it takes it.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame is made 600 wide and 800 high; the view's initial update
    // shrinks it to the form.
    static constexpr int kInitialWidth = 600;
    static constexpr int kInitialHeight = 800;

    CMainFrame(COpenStringFile& file, CDocManager& docManager, CPrintCommands& printing,
               const CRecentFileList& recentFiles);
    ~CMainFrame() override;

    // The application's own command map, last in the chain.
    void SetApplicationCommands(const CCommandMap* commands) { m_appCommands = commands; }

    [[nodiscard]] CKavrinStrEditView* GetActiveView() const { return m_view; }
    // A bar across the window above the form (the form keeps what is left).
    void AddBarAboveForm(QWidget* bar);
    [[nodiscard]] QToolBar* ToolBar() const { return m_toolbar; }
    // The View menu, for the parts of the program that add to it.
    [[nodiscard]] QMenu* FileMenu() const { return m_fileMenu; }
    [[nodiscard]] QMenu* ViewMenu() const { return m_viewMenu; }
    [[nodiscard]] QMenu* ToolsMenu() const { return m_toolsMenu; }
    // The string list, the status bar and the find commands around the form.
    [[nodiscard]] CWindowBars& Bars() const { return *m_bars; }
    [[nodiscard]] CFindCommands& FindCommands() const { return *m_find; }
    [[nodiscard]] CSuggestionCommands& Suggestions() const { return *m_suggestions; }
    [[nodiscard]] CTermsCommands& Terms() const { return *m_terms; }
    // The action of a command (the menu item, button and keys share it).
    [[nodiscard]] QAction* Action(CommandId id) const;

    // Runs the command through the chain; false when nobody answers it.
    bool OnCommand(CommandId id);
    // The view's initial update, then the frame shrinks to the form.
    void InitialUpdateFrame();
    // Shrinks the frame in each direction in which it is larger than the
    // form with the menu and toolbar needs; never grows it.
    void RecalcLayoutToFit();
    // The title "NAME[*] - KavrinStrEdit" and the recent-file entries.
    void OnUpdateFrameTitle();
    void UpdateRecentFileMenu();
    // Runs action once, queued behind the window's first paint, so that it
    // does not hold up the first sight of the window; or as the window goes,
    // if it never was painted.
    void CallAfterFirstPaint(std::function<void()> action);

signals:
    // Which target took a command: "view", "document", "frame" or "application".
    void commandRouted(unsigned id, const QString& target);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    // Open and Close Original, the Go menu's walks and a translator's keys.
    void CreateTranslatingActions();
    void CreateMenus();
    void CreateGoMenu();
    void CreateToolBar();
    void BuildCommandMaps();
    QAction* AddAction(CommandId id, const char* name, const QString& text);
    void OnViewToolbar();
    void UpdateUndoRedoTexts();

    COpenStringFile& m_file;
    CKavrinStrEditDoc& m_document;
    CDocManager& m_docManager;
    CPrintCommands& m_printing;
    const CRecentFileList& m_recentFiles;
    CKavrinStrEditView* m_view = nullptr;
    QVBoxLayout* m_formArea = nullptr; // the form, and the bars above it
    QToolBar* m_toolbar = nullptr;
    CWindowBars* m_bars = nullptr;
    CFindCommands* m_find = nullptr;
    CGoCommands* m_go = nullptr;
    CSuggestionCommands* m_suggestions = nullptr;
    CTermsCommands* m_terms = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    QAction* m_recentEnd = nullptr;
    std::map<CommandId, QAction*> m_actions;

    CCommandMap m_viewCommands;
    CCommandMap m_documentCommands;
    CCommandMap m_frameCommands;
    const CCommandMap* m_appCommands = nullptr;
    std::function<void()> m_afterFirstPaint;
};

} // namespace kavrin
