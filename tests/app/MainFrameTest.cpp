// The real main window, driven through its menus, toolbar and keys.
#include "AppHarness.h"

#include "AboutDialog.h"
#include "CommandIds.h"
#include "DocManager.h"
#include "FileDialogs.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "RecentFileList.h"
#include "TableEdits.h"
#include "TestFiles.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QHash>
#include <QtTest>

#include <functional>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TextBox;
using kavrin::test::TypeIntoTextBox;
using kavrin::test::ReadBytes;
using kavrin::test::TempDir;
using kavrin::test::WriteStringFile;

namespace {
// Titles are compared as written, with the & of the access key: "&File" is found, "File" is not.
// Gives null when the bar has no such menu, which a caller must check or be sure cannot happen.
QMenu* FindMenu(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// The path is a menu title and an item text parted by one bar, as in "&File|&Open...". Only the
// items directly in that menu are searched, not those of its submenus. Null means that either part
// was not found.
QAction* FindMenuItem(CMainFrame& frame, const QString& path)
{
    const QStringList parts = path.split(u'|');
    QMenu* menu = FindMenu(frame, parts.at(0));
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == parts.at(1))
            return action;
    return nullptr;
}

// A document that was opened from file and then edited.
void OpenAndEdit(AppHarness& harness, const std::filesystem::path& file)
{
    // QVERIFY in a helper returns from the helper only; the test that called it goes on and fails
    // at its own checks.
    WriteStringFile(file, {QStringLiteral("old text")});
    QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(file)));
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    // The edit is applied to the document itself, not typed in the form. The document is then
    // modified while the text box holds nothing unapplied, so a command that closes it asks about
    // saving and not about applying first.
    PlannedEdit edit = PlanReplaceText(doc.Table(), 0, "new text");
    QVERIFY(edit.ok());
    doc.Apply(edit.TakeEdit());
}

// Carries out one of the commands that save or close the document; the
// document to open, where one is opened, is other, the second recent file.
void RunCommand(AppHarness& harness, const QString& trigger, const std::filesystem::path& other)
{
    // Each branch takes the way a user would: keys for Save and New, the menu's action for Save
    // As, Open and Exit, a recent file's entry, or a drop. The file dialogs are answered by
    // harness.chosenFile, so the caller sets that beforehand, together with the answers to the
    // questions.
    CMainFrame& frame = harness.frame();
    if (trigger == QLatin1String("Save")) {
        QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+S")));
    } else if (trigger == QLatin1String("Save As")) {
        frame.Action(ID_FILE_SAVE_AS)->trigger();
    } else if (trigger == QLatin1String("New")) {
        QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+N")));
    } else if (trigger == QLatin1String("Open")) {
        frame.Action(ID_FILE_OPEN)->trigger();
    } else if (trigger == QLatin1String("Recent file")) {
        // The list runs from the newest, so the caller must have opened other first and the edited
        // file after it: the edited one is at index 0 and other at 1. The menu's numbers start at
        // 1, which makes index 1 ID_FILE_MRU_FILE2.
        QCOMPARE(harness.app().GetRecentFiles().Files().at(1), Path(other));
        frame.Action(ID_FILE_MRU_FILE2)->trigger();
    } else if (trigger == QLatin1String("Dropped file")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Path(other))});
        // The enter event comes first, as in a real drag, and has to be accepted by the window for
        // a drop to follow.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &drop);
        // The drop may be acted on after sendEvent has returned, so the question it leads to is
        // waited for. A caller must therefore have something unsaved or unapplied; with nothing to
        // ask about, this would time out.
        QTRY_VERIFY(!harness.questions.isEmpty());
    } else {
        frame.Action(ID_APP_EXIT)->trigger();
    }
}
} // namespace

// Each test that needs the window makes its own AppHarness, which runs the program and records its
// questions, messages and dialogs. Tests set the answers before they give a command, because the
// command runs to its end, dialogs included, before control comes back to them.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    // The recent files outlast a run of the program in the profile. The tests count entries and
    // expect a file at a fixed place in that list, so each of them has to start from an empty one.
    void init() { test::ClearProfile(); }

    void commandsReachTheirTargets_data();
    void commandsReachTheirTargets();
    void menusFollowTheTemplate();
    void frameIsMadeTallThenShrunkToTheForm();
    void toolbarToggles_data();
    void toolbarToggles();
    void toolbarIconsDrawAtEverySize();
    void toolbarTakesTheDesktopsIconsWhereItsThemeHasThem();
    void fileDialogsStartInTheDocumentsFolderThenTheLastOneUsed();
    void helpTextComesBackWhenTheWindowIsActivatedAgain();
    void everyMenuItemIsInTheManualPage();
    void extensionArrowsKeepTheStylesPictures();
    void recentFilesKeepTheNewestFour();
    void recentFileThatIsGoneLeavesTheList();
    void askToSave_data();
    void askToSave();
    void unappliedTextIsAskedAboutFirst_data();
    void unappliedTextIsAskedAboutFirst();
    void questionsHaveAccessKeys_data();
    void questionsHaveAccessKeys();
    void editKeysReachTheTextBoxFromEveryControl_data();
    void editKeysReachTheTextBoxFromEveryControl();
    void aNewDocumentSavedTakesAnAppend();
    void saveShowsTheFirstStringOnceTheFileIsWritten_data();
    void saveShowsTheFirstStringOnceTheFileIsWritten();
    void failingSaveKeepsOldFileAndModifiedState_data();
    void failingSaveKeepsOldFileAndModifiedState();
    void bytesAfterTheLastStringAreReportedOnceAtOpen();
    void unreadableFileLeavesTheDocumentAsItWas_data();
    void unreadableFileLeavesTheDocumentAsItWas();
    void titleShowsNameAndModifiedMarker();
    void aboutBoxShowsNameAndVersion();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
};

void MainFrameTest::commandsReachTheirTargets_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("where");
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("dialog"); // the modal dialog the command runs, if any

    // Plain character pointers keep the table below short; they become QStrings when the rows are
    // added.
    struct Row {
        const char* how;
        const char* where;
        unsigned id;
        const char* target;
        const char* dialog;
    };
    // What where means depends on how: a menu path with its & signs, a button's tooltip, or a key
    // sequence. The same command is listed once for each way to it, so Undo has a menu row, Ctrl+Z
    // and Alt+Backspace. An empty last field says that no dialog of the program's own list may
    // have been run, which is stricter than not looking.
    const Row rows[] = {
        {"menu", "&File|&Open...", ID_FILE_OPEN, "application", ""},
        {"menu", "&File|&Save", ID_FILE_SAVE, "document", ""},
        {"menu", "&File|Save &As...", ID_FILE_SAVE_AS, "document", ""},
        {"menu", "&File|&Import...", ID_FILE_IMPORT, "view", ""},
        {"menu", "&File|&Export...", ID_FILE_EXPORT, "view", ""},
        {"menu", "&File|Compare &With...", ID_FILE_COMPARE, "view", ""},
        {"menu", "&File|Open Ori&ginal...", ID_FILE_OPEN_ORIGINAL, "application", ""},
        {"menu", "&File|&Print...", ID_FILE_PRINT, "view", "QPrintDialog"},
        {"menu", "&File|Print Pre&view", ID_FILE_PRINT_PREVIEW, "view", "QPrintPreviewDialog"},
        {"menu", "&File|P&rint Setup...", ID_FILE_PRINT_SETUP, "application", "QPageSetupDialog"},
        {"menu", "&File|E&xit", ID_APP_EXIT, "application", ""},
        {"menu", "&Edit|&Undo", ID_EDIT_UNDO, "view", ""},
        {"menu", "&Edit|&Redo", ID_EDIT_REDO, "view", ""},
        {"menu", "&Edit|Cu&t", ID_EDIT_CUT, "view", ""},
        {"menu", "&Edit|&Copy", ID_EDIT_COPY, "view", ""},
        {"menu", "&Edit|&Paste", ID_EDIT_PASTE, "view", ""},
        {"menu", "&View|&Toolbar", ID_VIEW_TOOLBAR, "frame", ""},
        {"menu", "&Help|&About KavrinStrEdit...", ID_APP_ABOUT, "application", "kavrin::CAboutDialog"},
        {"toolbar", "Open", ID_FILE_OPEN, "application", ""},
        {"toolbar", "Save", ID_FILE_SAVE, "document", ""},
        {"toolbar", "Cut", ID_EDIT_CUT, "view", ""},
        {"toolbar", "Copy", ID_EDIT_COPY, "view", ""},
        {"toolbar", "Paste", ID_EDIT_PASTE, "view", ""},
        {"toolbar", "Print", ID_FILE_PRINT, "view", "QPrintDialog"},
        {"toolbar", "About", ID_APP_ABOUT, "application", "kavrin::CAboutDialog"},
        {"key", "Ctrl+N", ID_FILE_NEW, "application", ""},
        {"key", "Ctrl+O", ID_FILE_OPEN, "application", ""},
        {"key", "Ctrl+S", ID_FILE_SAVE, "document", ""},
        {"key", "Ctrl+Shift+S", ID_FILE_SAVE_AS, "document", ""},
        {"key", "Ctrl+Q", ID_APP_EXIT, "application", ""},
        {"key", "Ctrl+P", ID_FILE_PRINT, "view", "QPrintDialog"},
        {"key", "Ctrl+Z", ID_EDIT_UNDO, "view", ""},
        {"key", "Ctrl+X", ID_EDIT_CUT, "view", ""},
        {"key", "Ctrl+C", ID_EDIT_COPY, "view", ""},
        {"key", "Ctrl+V", ID_EDIT_PASTE, "view", ""},
        {"key", "Alt+Backspace", ID_EDIT_UNDO, "view", ""},
        {"key", "Ctrl+Y", ID_EDIT_REDO, "view", ""},
        {"key", "Ctrl+Shift+Z", ID_EDIT_REDO, "view", ""},
        {"key", "Shift+Del", ID_EDIT_CUT, "view", ""},
        {"key", "Ctrl+Ins", ID_EDIT_COPY, "view", ""},
        {"key", "Shift+Ins", ID_EDIT_PASTE, "view", ""},
        {"key", "F6", ID_NEXT_PANE, "view", ""},
        {"key", "Shift+F6", ID_PREV_PANE, "view", ""},
        {"key", "Ctrl+Return", ID_EDIT_APPLY_NEXT, "frame", ""},
        {"key", "Ctrl+B", ID_EDIT_COPY_ORIGINAL, "frame", ""},
        {"key", "Ctrl+J", ID_GO_NEXT_UNTRANSLATED, "frame", ""},
        {"key", "Ctrl+K", ID_GO_PREVIOUS_UNTRANSLATED, "frame", ""},
        {"key", "F8", ID_GO_NEXT_WARNING, "frame", ""},
        {"key", "Shift+F8", ID_GO_PREVIOUS_WARNING, "frame", ""},
    };
    // The row's name joins how and where, as in "key Ctrl+S", so a failure tells which way to the
    // command is broken.
    for (const Row& row : rows)
        QTest::addRow("%s %s", row.how, row.where)
            << QString::fromLatin1(row.how) << QString::fromLatin1(row.where) << row.id
            << QString::fromLatin1(row.target) << QString::fromLatin1(row.dialog);
}

void MainFrameTest::commandsReachTheirTargets()
{
    QFETCH(QString, how);
    QFETCH(QString, where);
    QFETCH(unsigned, id);
    QFETCH(QString, target);
    QFETCH(QString, dialog);

    AppHarness harness;
    QVERIFY(harness.Start());
    CMainFrame& frame = harness.frame();
    // Made after Start, so that whatever the program routes while starting is not counted.
    QSignalSpy routed(&frame, &CMainFrame::commandRouted);

    if (how == QLatin1String("menu")) {
        QAction* item = FindMenuItem(frame, where);
        QVERIFY2(item, qPrintable(where));
        // A disabled action ignores trigger(), and the test would then fail later on with a count
        // of 0; this names the cause.
        QVERIFY(item->isEnabled());
        item->trigger();
    } else if (how == QLatin1String("toolbar")) {
        QAction* button = nullptr;
        for (QAction* action : frame.ToolBar()->actions())
            if (action->toolTip() == where)
                button = action;
        QVERIFY2(button, qPrintable(where));
        // The click goes to the button's widget and not to the action, so a button that is hidden
        // or grayed is noticed too.
        auto* tool = qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(button));
        QVERIFY(tool && tool->isVisible() && tool->isEnabled());
        QTest::mouseClick(tool, Qt::LeftButton);
    } else {
        // The keys are sent to the window and have to find the command by its shortcut.
        QTest::keySequence(&frame, QKeySequence(where));
    }

    // Exactly one: a count of 0 means the command was never reached, and 2 that two handlers took
    // it. The signal carries the command's number first and then the name of the target that
    // handled it.
    QCOMPARE(routed.count(), 1);
    QCOMPARE(routed.at(0).at(0).toUInt(), id);
    QCOMPARE(routed.at(0).at(1).toString(), target);
    // File Open and Save As ask for a file, yet their rows expect an empty list: the harness
    // answers the file dialogs by a handler of their own, so they do not count here.
    QCOMPARE(harness.dialogs, dialog.isEmpty() ? QStringList() : QStringList{dialog});
}

void MainFrameTest::menusFollowTheTemplate()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    CMainFrame& frame = harness.frame();

    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Go", "&View", "&Tools", "&Help"}));

    // Writes a menu down as a list of lines to compare: "-" for a separator, the shortcut after a
    // tab, " (grayed)" at the end of a disabled item. A disabled item with a shortcut would read
    // "text\tkey (grayed)". Hidden items are left out, so the unused recent file entries do not
    // appear.
    auto shown = [&frame](const QString& title) {
        QStringList items;
        for (QAction* action : FindMenu(frame, title)->actions()) {
            if (!action->isVisible())
                continue;
            QString item = action->isSeparator() ? QStringLiteral("-") : action->text();
            if (!action->shortcut().isEmpty())
                item += u'\t' + action->shortcut().toString();
            if (!action->isSeparator() && !action->isEnabled())
                item += QStringLiteral(" (grayed)");
            items << item;
        }
        return items;
    };
    // "Recent File (grayed)" is the placeholder shown while the list is empty, as it is here
    // because init cleared the profile.
    QCOMPARE(shown("&File"), (QStringList{"&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...\tCtrl+Shift+S", "Keep &Backups", "-",
                                          "&Import...", "&Export...", "Compare &With...", "Open Ori&ginal...",
                                          "&Close Original (grayed)", "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-",
                                          "Recent File (grayed)", "-", "E&xit\tCtrl+Q"}));
    QCOMPARE(shown("&Edit"), (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                                          "&Paste\tCtrl+V", "-", "&Find...\tCtrl+F", "Find &Next\tF3",
                                          "Find Pre&vious\tShift+F3", "R&eplace...\tCtrl+H", "&Go To Pair...\tCtrl+G", "-", "Pre-tr&anslate..."}));
    QCOMPARE(shown("&Go"), (QStringList{"&Back\tAlt+Left", "&Next\tAlt+Right", "-", "Next &Untranslated\tCtrl+J",
                                        "&Previous Untranslated\tCtrl+K", "Next with &Warnings\tF8",
                                        "Previous with W&arnings\tShift+F8", "-",
                                        "Apply and Next Un&translated\tCtrl+Return", "&Copy Original\tCtrl+B"}));
    QCOMPARE(shown("&View"), (QStringList{"&Toolbar", "String &List", "&Filter Strings\tCtrl+L", "Su&ggestions", "Ter&ms",
                                          "&Status Bar", "&Code Page", "-", "S&pelling", "Spelling La&nguage"}));
    QCOMPARE(shown("&Help"), (QStringList{"&About KavrinStrEdit..."}));
    QVERIFY(frame.Action(ID_VIEW_TOOLBAR)->isChecked());

    QStringList buttons;
    for (QAction* action : frame.ToolBar()->actions())
        buttons << (action->isSeparator() ? QStringLiteral("-") : action->toolTip());
    QCOMPARE(buttons, (QStringList{"Open", "Save", "-", "Cut", "Copy", "Paste", "-", "Print", "-", "About"}));
    // A button without a picture would still have its tooltip and pass the comparison above.
    for (QAction* action : frame.ToolBar()->actions())
        QVERIFY(action->isSeparator() || !action->icon().isNull());
    QVERIFY(frame.ToolBar()->isMovable() && frame.ToolBar()->isFloatable());
    QCOMPARE(frame.ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    QCOMPARE(frame.toolBarArea(frame.ToolBar()), Qt::TopToolBarArea);
}

void MainFrameTest::frameIsMadeTallThenShrunkToTheForm()
{
    AppHarness harness;
    CKavrinStrEditApp& app = harness.app();
    {
        // A window made by hand and never started shows the size the constructor gives, before the
        // form has had a say. The inner block ends its life before the harness starts the real
        // one.
        CMainFrame fresh(app.GetOpenFile(), app.GetDocManager(), app.GetPrintCommands(), app.GetRecentFiles());
        QCOMPARE(fresh.size(), QSize(600, 800));
    }
    QVERIFY(harness.Start());
    CMainFrame& frame = harness.frame();
    const QSize needed = frame.sizeHint();
    // Each side is the smaller of the first size and what the form needs. With a size hint of 560
    // x 900, for example, the window would be 560 x 800.
    QCOMPARE(frame.size(), QSize(std::min(600, needed.width()), std::min(800, needed.height())));
    QVERIFY(frame.width() <= 600 && frame.height() <= 800);

    // Smaller than the form: the initial update of File New keeps that size.
    const QSize small(needed.width() - 50, needed.height() - 60);
    // Less than the size hint on both sides, so a command that fitted the window to the form both
    // ways would make it grow; it may only shrink.
    frame.resize(small);
    frame.OnCommand(ID_FILE_NEW);
    QCOMPARE(frame.size(), small);
    // Larger: shrunk back to the form.
    frame.resize(needed + QSize(100, 100));
    frame.OnCommand(ID_FILE_NEW);
    QCOMPARE(frame.size(), needed);
}

void MainFrameTest::toolbarToggles_data()
{
    QTest::addColumn<Qt::ToolBarArea>("area");
    QTest::newRow("docked at the top") << Qt::TopToolBarArea;
    QTest::newRow("docked at the left") << Qt::LeftToolBarArea;
}

void MainFrameTest::toolbarToggles()
{
    QFETCH(Qt::ToolBarArea, area);
    AppHarness harness;
    QVERIFY(harness.Start());
    CMainFrame& frame = harness.frame();
    QToolBar* bar = frame.ToolBar();
    // Adding a bar the window already has moves it to that area. Hiding and showing it again must
    // leave it there, which the row at the left proves, the top being where it starts.
    frame.addToolBar(area, bar);
    QAction* item = FindMenuItem(frame, "&View|&Toolbar");

    // The menu item is a check mark over the bar's visibility, so both are compared after each
    // step: once the item hides the bar, once it shows it.
    item->trigger();
    QVERIFY(bar->isHidden());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(bar->isVisible());
    QVERIFY(item->isChecked());
    QCOMPARE(frame.toolBarArea(bar), area);

    // The window's own toolbar menu hides it too; the check mark follows.
    bar->toggleViewAction()->trigger();
    QVERIFY(bar->isHidden());
    QVERIFY(!item->isChecked());
}

namespace {
// True as soon as one pixel is not fully transparent. An empty picture has no pixels to look at
// and gives false, so this also catches an icon that could not be drawn at all.
bool HasPaint(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}
} // namespace

// Each toolbar icon reads only the file it is drawn from: every size and
// mode still gets a picture of the size asked for.
void MainFrameTest::toolbarIconsDrawAtEverySize()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    const QList<QAction*> items = harness.frame().ToolBar()->actions();
    // Each size shows exactly the pixels of its PNG.
    const QHash<QString, QString> pictures = {
        {"ID_FILE_OPEN", "document-open"}, {"ID_FILE_SAVE", "document-save"}, {"ID_EDIT_CUT", "edit-cut"},
        {"ID_EDIT_COPY", "edit-copy"},     {"ID_EDIT_PASTE", "edit-paste"},   {"ID_FILE_PRINT", "document-print"},
        {"ID_APP_ABOUT", "help-faq"}};
    // QImage compares unequal when the formats differ, even for the same picture. Both sides are
    // brought to one format, in which fully transparent pixels also lose whatever colour they had
    // in the file.
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    int withIcons = 0;
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        ++withIcons;
        const QIcon icon = item->icon();
        // The four sizes that have a PNG, in this order. An icon that also offered a size of its
        // own making would fail here.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
        // The buttons are matched to their pictures by object name. A button added to the bar
        // without an entry above stops here with its name, not with a missing file below.
        QVERIFY2(pictures.contains(item->objectName()), qPrintable(item->objectName()));
        for (int side : {16, 24, 32, 48}) {
            // The resource name is made of the picture and the side, as in
            // ":/icons/png/document-open-24.png".
            const QImage png(QStringLiteral(":/icons/png/%1-%2.png").arg(pictures[item->objectName()]).arg(side));
            QVERIFY(!png.isNull());
            QCOMPARE(premultiplied(icon.pixmap(side, side).toImage()), premultiplied(png));
        }
        // 20 and 40 have no PNG, so the picture must be scaled to the size asked for. 64 is more
        // than the largest, and icons are not enlarged: the expected size is bounded to 48 x 48.
        for (int size : {16, 20, 24, 40, 48, 64}) {
            const QSize expected = QSize(size, size).boundedTo({48, 48});
            QCOMPARE(icon.actualSize(QSize(size, size)), expected);
            const QImage normal = icon.pixmap(size, size).toImage();
            QCOMPARE(normal.size(), expected);
            QVERIFY2(HasPaint(normal), qPrintable(item->objectName()));
            const QImage disabled = icon.pixmap(QSize(size, size), QIcon::Disabled).toImage();
            QCOMPARE(disabled.size(), expected);
            // A grayed button must look different from one that can be used, at every one of these
            // sizes.
            QVERIFY(disabled != normal);
        }
    }
    // The loop checks nothing for separators, so an empty bar would pass without this count. Seven
    // is also the number of entries in pictures.
    QCOMPARE(withIcons, 7);
}

// An icon theme with an Open icon and an "i" for help-about: Open comes from
// the theme, Cut (which it lacks) is the bundled one, and About keeps its
// question mark.
void MainFrameTest::toolbarTakesTheDesktopsIconsWhereItsThemeHasThem()
{
    test::TempDir dir;
    // A theme is a folder below a search path, named like the theme, with an index.theme that
    // lists its icon folders. The index and the folder 24/actions must agree, or Qt does not find
    // the pictures.
    const QString theme = QString::fromStdString((dir / "kavrin-test").string());
    QDir().mkpath(theme + QStringLiteral("/24/actions"));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=kavrin-test\nDirectories=24/actions\n\n[24/actions]\nSize=24\nType=Fixed\n");
    // Closed so that the text is on disk before Qt reads the index.
    index.close();
    QImage picture(24, 24, QImage::Format_ARGB32);
    // Plain red is a colour that tells the theme's icon from a bundled one by a single pixel in
    // the middle.
    picture.fill(Qt::red);
    for (const char* name : {"document-open", "help-about"})
        QVERIFY(picture.save(theme + QStringLiteral("/24/actions/") + QLatin1String(name) + QStringLiteral(".png")));
    // The search paths and the theme name belong to the whole process, and the tests after this
    // one use the same QApplication, so both are kept to be put back.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString(dir.path().string())});
    QIcon::setThemeName(QStringLiteral("kavrin-test"));
    {
        // Started with the theme already set, so that the window's icons are looked up in it. The
        // block ends the program before the old theme comes back.
        AppHarness harness;
        QVERIFY(harness.Start());
        CMainFrame& frame = harness.frame();
        QCOMPARE(frame.Action(ID_FILE_OPEN)->icon().name(), QStringLiteral("document-open"));
        QCOMPARE(frame.Action(ID_FILE_OPEN)->icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::red));
        // An icon taken from a theme carries its name, and a bundled one has none. An empty name
        // alone could also mean an empty icon, which is why the paint is checked as well.
        QVERIFY(frame.Action(ID_EDIT_CUT)->icon().name().isEmpty());
        QVERIFY(HasPaint(frame.Action(ID_EDIT_CUT)->icon().pixmap(24, 24).toImage()));
        const QImage about = frame.Action(ID_APP_ABOUT)->icon().pixmap(24, 24).toImage();
        // The theme does have a help-about picture, so this icon is the bundled one by choice and
        // not for lack of another.
        QVERIFY(frame.Action(ID_APP_ABOUT)->icon().name().isEmpty());
        QVERIFY(about.pixelColor(12, 12) != QColor(Qt::red));
    }
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
}

// The real file dialog: a file opened by its full path from elsewhere has
// the next dialog start in its folder, and a folder chosen in a dialog the
// one after.
void MainFrameTest::fileDialogsStartInTheDocumentsFolderThenTheLastOneUsed()
{
    test::TempDir dir;
    QDir().mkpath(Path(dir / "game"));
    QDir().mkpath(Path(dir / "other"));
    test::WriteStringFile(dir / "game/a.str", {QStringLiteral("a")});
    test::WriteStringFile(dir / "other/b.str", {QStringLiteral("b")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "game/a.str")}));
    // Takes away the handler by which the harness answers file dialogs, so that the program opens
    // a real QFileDialog.
    SetFileDialogHandlerForTesting({});
    QStringList started;
    // Called before the command that opens the dialog: the command does not return while the
    // dialog is up, so the answer is queued and runs in the dialog's own event loop. It notes the
    // folder the dialog started in and then chooses a file or, for an empty name, cancels.
    auto answer = [&started](const QString& choose) {
        QTimer::singleShot(0, [&started, choose] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            started << dialog->directory().absolutePath();
            if (choose.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(choose);
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
    };
    // The first dialog should start in game, the folder of the open a.str, and leaves it by
    // choosing a file in other. The second one, for another command, should start in other and is
    // cancelled.
    answer(Path(dir / "other/b.str"));
    harness.frame().OnCommand(ID_FILE_OPEN);
    QCOMPARE(harness.app().GetDocument().GetPathName().filename().string(), std::string("b.str"));
    answer({});
    harness.frame().OnCommand(ID_FILE_COMPARE);
    // The expected folders are canonical paths, with links resolved, so that a temporary folder
    // reached through a link compares equal.
    QCOMPARE(started, (QStringList{QFileInfo(Path(dir / "game")).canonicalFilePath(),
                                   QFileInfo(Path(dir / "other")).canonicalFilePath()}));
}

// Before any file is read, the window activated again (after another window
// of the program had the focus) shows the help text in place of what was typed.
void MainFrameTest::helpTextComesBackWhenTheWindowIsActivatedAgain()
{
    test::TempDir dir;
    test::WriteBytes(dir / "LunetStrEdit.txt", "Help text");
    // The help text is found through the current folder, which belongs to the whole process: it is
    // set before the program starts and put back at the end for the tests that follow.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Path(dir.path())));
    {
        AppHarness harness;
        QVERIFY(harness.Start());
        QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("Help text"));
        TypeIntoTextBox(harness, QStringLiteral("typed"));
        QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("typed"));
        // A second window of the program takes the activation away. Both changes of window are
        // waited for, since the text only comes back when the main window is really activated
        // again, not when that is asked for.
        CAboutDialog about(&harness.frame());
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        about.close();
        harness.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&harness.frame()));
        // Waited for, as the help text may be put in after the activation has been reported.
        QTRY_COMPARE(TextBox(harness)->toPlainText(), QStringLiteral("Help text"));
    }
    QDir::setCurrent(before);
}

// kavrinstredit(1) names every item of every menu as "Menu, Item" (a
// submenu's own items once, the code pages of View, Code Page not one by
// one), so that a new command cannot be left out of it.
void MainFrameTest::everyMenuItemIsInTheManualPage()
{
    // KAVRIN_SOURCE_DIR is a string literal joined to the path at compile time, so the page read
    // is the one in the source tree.
    QFile page(QStringLiteral(KAVRIN_SOURCE_DIR "/docs/man/kavrinstredit.1.scd"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    AppHarness harness;
    QVERIFY(harness.Start());
    // Takes out the access key's & and all from a tab on: "&Open...\tCtrl+O" becomes "Open...".
    auto plain = [](const QString& text) { return QString(text).remove(u'&').section(u'\t', 0, 0); };
    QStringList missing;
    // A std::function, because the lambda calls itself for submenus. Missing items are collected
    // and not failed on one at a time, so one run lists them all.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        for (QAction* action : menu->actions()) {
            // Items of an exclusive group are choices of one setting, such as the code pages, and
            // are passed over.
            if (action->isSeparator() || !action->isVisible()
                || (action->actionGroup() && action->actionGroup()->isExclusive()))
                continue;
            const QString item = path.isEmpty() ? plain(action->text()) : path + QStringLiteral(", ") + plain(action->text());
            // A comma in path means a submenu. An item directly in a menu must stand in the page
            // in full and in bold, as "*File, Open...*"; one in a submenu only has to have its own
            // name somewhere in the text.
            if (!path.contains(u',') ? !manual.contains(u'*' + item + u'*')
                                     : !manual.contains(plain(action->text())))
                missing << item;
            if (action->menu())
                walk(action->menu(), item);
        }
    };
    for (QAction* title : harness.frame().menuBar()->actions())
        walk(title->menu(), plain(title->text()));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

// The menu bar's and the toolbar's extension arrows are read without
// probing, and are still the pictures of the style.
void MainFrameTest::extensionArrowsKeepTheStylesPictures()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    // The application's style is a proxy around fusion. The cast gives null if some other style
    // were set, and there would then be nothing to compare.
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    // A second fusion style, made by the test and so deleted by it, gives the pictures to compare
    // with without going through the proxy.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("fusion"));
    const std::pair<QStyle::StandardPixmap, QList<int>> arrows[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, {5, 8, 12, 16, 20, 32, 40}},
        {QStyle::SP_ToolBarVerticalExtensionButton, {5, 8, 12, 16, 20, 32, 40}}};
    for (const auto& [which, sizes] : arrows) {
        const QIcon ours = style->standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        for (int size : sizes) {
            const QImage mine = ours.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
            // Two blank pictures would also be equal, so ours must have something in it first.
            QVERIFY(HasPaint(mine));
            QCOMPARE(mine, theirs.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        // Sizes that fit no picture neatly: too large, taller than wide, wider than tall and very
        // small. Here only the answer to "how large will it be" is compared.
        for (const QSize asked : {QSize(64, 64), QSize(12, 30), QSize(30, 12), QSize(3, 3)})
            QCOMPARE(ours.actualSize(asked), theirs.actualSize(asked));
    }
    delete fusion;
    // Where they are used: the window's own buttons carry them.
    auto* menuExtension = harness.frame().menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(menuExtension);
    QVERIFY(HasPaint(menuExtension->icon().pixmap(16, 16).toImage()));
}

void MainFrameTest::recentFilesKeepTheNewestFour()
{
    TempDir dir;
    QStringList paths;
    // One file more than the list holds, so that the oldest has to drop out.
    for (int i = 1; i <= 5; ++i) {
        paths << Path(dir / ("file" + std::to_string(i) + ".str"));
        WriteStringFile(paths.last().toStdString(), {QStringLiteral("text %1").arg(i)});
    }
    {
        AppHarness harness;
        QVERIFY(harness.Start());
        for (const QString& path : paths)
            QVERIFY(harness.app().GetDocManager().OpenDocumentFile(path));
        // Opened in the order file1 to file5, the list is file5, file4, file3, file2. file1, at
        // paths[0], is the one gone.
        const QStringList newestFirst{paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(harness.app().GetRecentFiles().Files(), newestFirst);

        QStringList shown;
        // A recent file's entry is known by its digit after the &, as in "&1 " before the newest.
        // The check for & comes before at(1), so a text with no access key, or a separator's empty
        // one, is not read past its end.
        for (QAction* action : FindMenu(harness.frame(), "&File")->actions())
            if (action->isVisible() && action->text().startsWith(u'&') && action->text().at(1).isDigit())
                shown << action->text();
        QCOMPARE(shown.size(), 4);
        // The entry number goes up while the file number goes down: i = 0 expects "&1 " and
        // file5.str, i = 3 expects "&4 " and file2.str.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(shown[i].startsWith(QStringLiteral("&%1 ").arg(i + 1)) && shown[i].endsWith(
                         QStringLiteral("file%1.str").arg(5 - i)), qPrintable(shown[i]));
        QVERIFY(!harness.frame().findChild<QAction*>("RecentFilePlaceholder")->isVisible());
    }
    // The next start reads the same list, and an entry opens its file.
    AppHarness harness;
    QVERIFY(harness.Start());
    QCOMPARE(harness.app().GetRecentFiles().Size(), 4);
    // The third entry is index 2 of the newest-first list, which is paths[2], file3.str. Opening
    // it moves it to the front.
    harness.frame().Action(ID_FILE_MRU_FILE3)->trigger();
    QCOMPARE(Path(harness.app().GetDocument().GetPathName()), paths[2]);
    QCOMPARE(harness.app().GetRecentFiles().Files().first(), paths[2]);
    // windowTitle() gives the text with its [*] unreplaced; Qt shows the modified mark in that
    // place only on the screen.
    QCOMPARE(harness.frame().windowTitle(), QStringLiteral("file3.str[*] - KavrinStrEdit"));
}

void MainFrameTest::recentFileThatIsGoneLeavesTheList()
{
    TempDir dir;
    const auto file = dir / "gone.str";
    WriteStringFile(file, {QStringLiteral("x")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    // Removed after the start has put it in the list. Choosing the entry then must say so, drop it
    // and bring the grayed placeholder back for the empty list.
    std::filesystem::remove(file);
    harness.frame().Action(ID_FILE_MRU_FILE1)->trigger();
    QCOMPARE(harness.messages.size(), 1);
    QVERIFY2(harness.messages[0].contains(QStringLiteral("gone.str")), qPrintable(harness.messages[0]));
    QCOMPARE(harness.app().GetRecentFiles().Size(), 0);
    QVERIFY(harness.frame().findChild<QAction*>("RecentFilePlaceholder")->isVisible());
}

void MainFrameTest::askToSave_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<SaveAnswer>("answer");
    for (const char* trigger : {"New", "Open", "Recent file", "Dropped file", "Exit"}) {
        QTest::addRow("%s, Save", trigger) << QString::fromLatin1(trigger) << SaveAnswer::save;
        QTest::addRow("%s, Discard", trigger) << QString::fromLatin1(trigger) << SaveAnswer::discard;
        QTest::addRow("%s, Cancel", trigger) << QString::fromLatin1(trigger) << SaveAnswer::cancel;
    }
}

void MainFrameTest::askToSave()
{
    QFETCH(QString, trigger);
    QFETCH(SaveAnswer, answer);
    TempDir dir;
    const auto edited = dir / "edited.str";
    const auto other = dir / "other.str";
    WriteStringFile(other, {QStringLiteral("other")});

    AppHarness harness;
    // Opened before the edited file, so that other is the second recent file, as RunCommand
    // expects.
    QVERIFY(harness.Start({Path(other)}));
    OpenAndEdit(harness, edited);
    // Read after the edit, which so far is in memory only: these are still the bytes with "old
    // text".
    const std::string before = ReadBytes(edited);
    harness.answer = answer;
    // What the Open row's file dialog gives back; the other rows do not ask for a file.
    harness.chosenFile = Path(other);
    CMainFrame& frame = harness.frame();
    CKavrinStrEditDoc& doc = harness.app().GetDocument();

    RunCommand(harness, trigger, other);

    QCOMPARE(harness.questions, QStringList{QStringLiteral("Save changes to edited.str?")});
    // Save and Discard both let the command go on; only Cancel stops it. Only Save may change the
    // file.
    const bool wentOn = answer != SaveAnswer::cancel;
    const bool saved = answer == SaveAnswer::save;
    QCOMPARE(ReadBytes(edited) != before, saved);
    if (saved)
        QVERIFY(ReadBytes(edited).find("new text") != std::string::npos);
    if (trigger == QLatin1String("Exit")) {
        QCOMPARE(frame.isVisible(), !wentOn);
    } else if (!wentOn) {
        // After Cancel everything must still be there: the name, the modified state and the edited
        // text itself.
        QCOMPARE(Path(doc.GetPathName()), Path(edited));
        QVERIFY(doc.IsModified());
        QCOMPARE(std::string(TextOf(doc.m_records.at(0))), std::string("new text"));
    } else if (trigger == QLatin1String("New")) {
        QVERIFY(doc.GetPathName().empty());
        QVERIFY(!doc.IsModified());
    } else {
        QCOMPARE(Path(doc.GetPathName()), Path(other));
        QVERIFY(!doc.IsModified());
    }
    // Being asked is not an error, so no message may have been shown on any of these ways.
    QVERIFY(harness.messages.isEmpty());
}

void MainFrameTest::unappliedTextIsAskedAboutFirst_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<QString>("typed");
    for (const char* trigger : {"Save", "Save As", "New", "Open", "Recent file", "Dropped file", "Exit"}) {
        const QString name = QString::fromLatin1(trigger);
        QTest::addRow("%s, Apply", trigger) << name << SaveAnswer::apply << "typed text";
        QTest::addRow("%s, Discard", trigger) << name << SaveAnswer::discard << "typed text";
        QTest::addRow("%s, Cancel", trigger) << name << SaveAnswer::cancel << "typed text";
    }
    // A text with a backslash is refused by the table. These rows answer Apply and still have to
    // end as a Cancel would, with the command given up.
    for (const char* trigger : {"Save", "New", "Exit"})
        QTest::addRow("%s, Apply refused", trigger) << QString::fromLatin1(trigger) << SaveAnswer::apply
                                                    << "Data\\new";
}

void MainFrameTest::unappliedTextIsAskedAboutFirst()
{
    QFETCH(QString, trigger);
    QFETCH(SaveAnswer, answer);
    QFETCH(QString, typed);
    TempDir dir;
    const auto edited = dir / "edited.str";
    const auto other = dir / "other.str";
    const auto savedAs = dir / "saved as.str";
    WriteStringFile(other, {QStringLiteral("other")});
    WriteStringFile(edited, {QStringLiteral("old text")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(other)}));
    QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(edited)));
    const std::string before = ReadBytes(edited);
    TypeIntoTextBox(harness, typed);
    // Used up in order, one for each question. The rows that ask only once leave the second
    // unused.
    harness.answers = {answer, SaveAnswer::save}; // the second to "Save changes to ...?"
    harness.chosenFile = Path(trigger == QLatin1String("Save As") ? savedAs : other);
    CKavrinStrEditDoc& doc = harness.app().GetDocument();

    RunCommand(harness, trigger, other);

    // Follows from the typed text: the only one with a backslash is the text the table refuses.
    const bool refused = typed.contains(u'\\');
    const bool applied = answer == SaveAnswer::apply && !refused;
    const bool wentOn = answer != SaveAnswer::cancel && !refused;
    const bool saves = trigger.startsWith(QLatin1String("Save"));
    // The question about the typed text comes before the one about the file. The second is asked
    // only if the text was applied, which modifies the document, and only by commands that would
    // close it; Save and Save As write it without asking.
    QStringList questions{QStringLiteral("Apply the changes to the shown string before saving?")};
    if (applied && !saves)
        questions << QStringLiteral("Save changes to edited.str?");
    QCOMPARE(harness.questions, questions);
    QCOMPARE(harness.messages.size(), refused ? 1 : 0);
    // Applied, the typed text reaches the file; otherwise the file is as it was.
    const auto written = trigger == QLatin1String("Save As") ? savedAs : edited;
    // With Save As the applied text goes to the new file, so edited.str must stay as it was even
    // then. For New, Open, Exit and the like, the second answer, Save, has written it.
    QCOMPARE(ReadBytes(edited) != before, applied && trigger != QLatin1String("Save As"));
    // Discard saves the file too, but without the typed text; so the text must be found exactly
    // when it was applied.
    if (wentOn && saves)
        QCOMPARE(ReadBytes(written).find("typed text") != std::string::npos, applied);
    if (!wentOn) {
        QVERIFY(!std::filesystem::exists(savedAs));
        QCOMPARE(Path(doc.GetPathName()), Path(edited));
        QCOMPARE(TextBox(harness)->toPlainText(), typed); // nothing typed is lost
        QVERIFY(harness.frame().isVisible());
        // Text typed but not applied does not count as a change of the document.
        QVERIFY(!doc.IsModified());
    } else if (trigger == QLatin1String("Exit")) {
        QVERIFY(!harness.frame().isVisible());
    } else if (!saves) {
        QCOMPARE(Path(doc.GetPathName()), trigger == QLatin1String("New") ? QString() : Path(other));
    } else {
        QCOMPARE(Path(doc.GetPathName()), Path(written));
        QVERIFY(!doc.IsModified());
    }
}

void MainFrameTest::questionsHaveAccessKeys_data()
{
    QTest::addColumn<QString>("question"); // "save" or "apply"
    QTest::addColumn<QString>("keys");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("save, Alt+S") << "save" << "Alt+S" << SaveAnswer::save;
    QTest::newRow("save, Alt+D") << "save" << "Alt+D" << SaveAnswer::discard;
    QTest::newRow("save, Escape") << "save" << "Esc" << SaveAnswer::cancel;
    QTest::newRow("apply, Alt+A") << "apply" << "Alt+A" << SaveAnswer::apply;
    QTest::newRow("apply, Alt+D") << "apply" << "Alt+D" << SaveAnswer::discard;
    QTest::newRow("apply, Enter") << "apply" << "Return" << SaveAnswer::apply;
}

// The real question box, answered from the keyboard.
void MainFrameTest::questionsHaveAccessKeys()
{
    QFETCH(QString, question);
    QFETCH(QString, keys);
    QFETCH(SaveAnswer, answer);
    AppHarness harness;
    QVERIFY(harness.Start());
    // Takes away the handler by which the harness answers questions, so that the real box is
    // shown.
    SetSavePromptHandlerForTesting({});
    QString shownText;
    QStringList buttons;
    // The box blocks the test while it is open, so the keys come from a timer that fires in the
    // box's own event loop. It looks every 10 ms until the box is there.
    QTimer press;
    press.setInterval(10);
    int tries = 0;
    connect(&press, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // 300 tries at 10 ms are about three seconds. Only ticks with a box open count, so a slow
        // start of the box does not use them up.
        if (++tries > 300) { // no answer from the keys: end the box rather than the run
            box->reject();
            return;
        }
        // Keys need an active window to reach the buttons, so activation is asked for and the next
        // tick looks again.
        if (!box->isActiveWindow()) {
            box->activateWindow();
            return;
        }
        // Stopped before the keys are pressed: they close the box, and another tick must not press
        // them a second time.
        press.stop();
        shownText = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        QTest::keySequence(box, QKeySequence(keys));
    });
    press.start();
    const SaveAnswer given = question == u"save" ? AskToSaveChanges(QStringLiteral("edited.str"), &harness.frame())
                                                 : AskQuestion(QStringLiteral("Apply?"), QStringLiteral("&Apply"),
                                                               &harness.frame());
    QCOMPARE(given, answer);
    QCOMPARE(shownText, question == u"save" ? QStringLiteral("Save changes to edited.str?") : QStringLiteral("Apply?"));
    QStringList expected{question == u"save" ? "&Save" : "&Apply", "&Discard", "Cancel"};
    // The order of the buttons depends on the platform's style, so both lists are sorted and only
    // the texts count.
    buttons.sort();
    expected.sort();
    QCOMPARE(buttons, expected);
}

void MainFrameTest::editKeysReachTheTextBoxFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    for (const char* id : {"IDC_INDEX_BOX", "IDC_ARRAY_ID", "IDC_GOTO"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// In the window the keys are the Edit menu's commands, and they go to the text box.
void MainFrameTest::editKeysReachTheTextBoxFromEveryControl()
{
    QFETCH(QString, focus);
    TempDir dir;
    const auto file = dir / "file.str";
    WriteStringFile(file, {QStringLiteral("hello world")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    CMainFrame& frame = harness.frame();
    QPlainTextEdit* box = TextBox(harness);
    QTextCursor cursor = box->textCursor();
    // Selects the five letters of "hello". The selection has to outlast the focus moving to
    // another control, as the keys below work on it.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    frame.findChild<QWidget*>(focus)->setFocus();
    QSignalSpy routed(&frame, &CMainFrame::commandRouted);

    // Something else on the clipboard first, so that "hello" can only have come from the copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+X")));
    QCOMPARE(box->toPlainText(), QStringLiteral(" world"));
    // After the cut the cursor stands at the start; moved to the end, the paste gives "
    // worldhello", which cannot be mistaken for the text before the cut.
    box->moveCursor(QTextCursor::End);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+V")));
    QCOMPARE(box->toPlainText(), QStringLiteral(" worldhello"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(box->toPlainText(), QStringLiteral(" world"));
    // Copy, cut, paste and undo, each routed once and to the view. A control that had taken a key
    // for itself would leave the count short.
    QCOMPARE(routed.count(), 4);
    for (const QList<QVariant>& command : routed)
        QCOMPARE(command.at(1).toString(), QStringLiteral("view"));
    // The index box is one of the controls with the focus; its own text must not have been cut or
    // pasted into.
    QCOMPARE(frame.findChild<QLineEdit*>(QStringLiteral("IDC_INDEX_BOX"))->text(), QStringLiteral("0"));
}

void MainFrameTest::aNewDocumentSavedTakesAnAppend()
{
    TempDir dir;
    AppHarness harness;
    QVERIFY(harness.Start());
    auto* append = harness.frame().findChild<QPushButton*>(QStringLiteral("IDC_APPEND"));
    // A new document has no table to add to until it has been saved once; the save under a name
    // makes the button usable.
    QVERIFY(!append->isEnabled());
    harness.chosenFile = Path(dir / "new.str");
    harness.frame().OnCommand(ID_FILE_SAVE_AS);
    QVERIFY(append->isEnabled());
    TypeIntoTextBox(harness, QStringLiteral("first"));
    QTest::mouseClick(append, Qt::LeftButton);
    // Append has taken the typed text into the table, so this save has nothing to ask about, and
    // the file already has a name.
    QTest::keySequence(&harness.frame(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(harness.questions.isEmpty());
    QVERIFY(ReadBytes(dir / "new.str").find("first") != std::string::npos);
}

void MainFrameTest::saveShowsTheFirstStringOnceTheFileIsWritten_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    QTest::newRow("saved") << QStringLiteral("saved.str") << QStringLiteral("first");
    QTest::newRow("failed: a folder of that name") << QStringLiteral("taken.str") << QStringLiteral("third");
}

void MainFrameTest::saveShowsTheFirstStringOnceTheFileIsWritten()
{
    QFETCH(QString, target);
    QFETCH(QString, shown);
    TempDir dir;
    // A folder with the name of the target makes the save of that row fail.
    std::filesystem::create_directory(dir / "taken.str");
    const auto file = dir / "three.str";
    WriteStringFile(file, {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    CMainFrame& frame = harness.frame();
    QPlainTextEdit* textBox = TextBox(harness);
    auto* spin = frame.findChild<QSpinBox*>(QStringLiteral("IDC_INDEX_SPIN"));
    QVERIFY(textBox && spin);
    // Back from the first string goes round to the last, so the form stands at position 2, away
    // from the first string that a successful save shows.
    frame.findChild<QPushButton*>(QStringLiteral("IDC_BACK"))->click();
    QCOMPARE(textBox->toPlainText(), QStringLiteral("third"));

    harness.chosenFile = Path(dir.path() / target.toStdString());
    frame.Action(ID_FILE_SAVE_AS)->trigger();
    // The save that works gives no message, and the one that fails does. The form goes to the
    // first string only in the first case, and otherwise stays at "third".
    QCOMPARE(harness.messages.isEmpty(), shown == QLatin1String("first"));
    QCOMPARE(textBox->toPlainText(), shown);
    QCOMPARE(spin->value(), shown == QLatin1String("first") ? 0 : 2);
}

void MainFrameTest::failingSaveKeepsOldFileAndModifiedState_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/new.str");
    QTest::newRow("a folder of that name") << QStringLiteral("taken.str");
    QTest::newRow("a write-protected file") << QStringLiteral("locked.str");
}

void MainFrameTest::failingSaveKeepsOldFileAndModifiedState()
{
    QFETCH(QString, target);
    TempDir dir;
    std::filesystem::create_directory(dir / "taken.str");
    test::WriteBytes(dir / "locked.str", "read only");
    // Only the file loses its write permission; its folder stays writable. A save that put a new
    // file in its place could still succeed there, so the protection has to be respected on
    // purpose.
    std::filesystem::permissions(dir / "locked.str", std::filesystem::perms::owner_read);
    const auto file = dir / "edited.str";
    AppHarness harness;
    QVERIFY(harness.Start());
    OpenAndEdit(harness, file);
    const std::string before = ReadBytes(file);

    harness.chosenFile = Path(dir.path() / target.toStdString());
    harness.frame().Action(ID_FILE_SAVE_AS)->trigger();

    QCOMPARE(harness.messages.size(), 1);
    // Only the last part of the target is looked for: "new.str" for "missing/new.str".
    QVERIFY2(harness.messages[0].contains(QFileInfo(target).fileName()), qPrintable(harness.messages[0]));
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    // The failed Save As must not have taken over the new name or cleared the modified state, or
    // the edit could be lost without a question.
    QVERIFY(doc.IsModified());
    QVERIFY(harness.frame().isWindowModified());
    QCOMPARE(Path(doc.GetPathName()), Path(file));
    QCOMPARE(ReadBytes(file), before);
    QVERIFY(std::filesystem::is_directory(dir / "taken.str"));
    QCOMPARE(ReadBytes(dir / "locked.str"), std::string("read only"));
    QVERIFY(!std::filesystem::exists(dir / "missing"));
    // Nothing of the failed save is left beside the target.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // taken.str, locked.str and edited.str. A fourth entry would be a temporary file left behind
    // or the folder missing.
    QCOMPARE(entries, 3);
}

void MainFrameTest::bytesAfterTheLastStringAreReportedOnceAtOpen()
{
    TempDir dir;
    const auto file = dir / "long.str";
    WriteStringFile(file, {QStringLiteral("one")});
    // The bytes of a sound table, kept to add to now and to compare with after the save.
    const std::string table = ReadBytes(file);
    // "lost" makes the 4 bytes of the message. The table before them is whole, so the file still
    // opens.
    test::WriteBytes(file, table + "lost");
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    QCOMPARE(harness.messages,
             QStringList{"\"" + Path(file)
                         + "\" holds 4 bytes after its last string. They are not part of the table, and a save "
                           "will not keep them."});
    QVERIFY(harness.app().GetDocument().m_bLoaded);

    harness.messages.clear();
    harness.frame().Action(ID_FILE_SAVE)->trigger();
    // The save writes the table alone, so the file is back to its first bytes and opening it again
    // has nothing to report.
    QCOMPARE(ReadBytes(file), table);
    QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(file)));
    QVERIFY2(harness.messages.isEmpty(), qPrintable(harness.messages.join(u'\n')));
}

void MainFrameTest::unreadableFileLeavesTheDocumentAsItWas_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("gone"); // the file is gone; otherwise it is damaged
    QTest::newRow("File Open, a damaged file") << QStringLiteral("Open") << false;
    QTest::newRow("File Open, a name that is not there") << QStringLiteral("Open") << true;
    QTest::newRow("a recent file that is damaged") << QStringLiteral("Recent file") << false;
    QTest::newRow("a recent file that has gone") << QStringLiteral("Recent file") << true;
    QTest::newRow("a dropped damaged file") << QStringLiteral("Dropped file") << false;
}

// The question comes first, then the read; when the file cannot be read the
// open document stays as it was: its name, table, form and unsaved edit.
void MainFrameTest::unreadableFileLeavesTheDocumentAsItWas()
{
    QFETCH(QString, trigger);
    QFETCH(bool, gone);
    TempDir dir;
    const auto bad = dir / "bad.str";
    const auto good = dir / "good.str";
    WriteStringFile(bad, {QStringLiteral("read once")});
    AppHarness harness;
    // Opened while it can still be read, so that it is in the recent files. good.str comes after
    // it, which puts bad.str at index 1.
    QVERIFY(harness.Start({Path(bad)}));
    WriteStringFile(good, {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(good)));
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    PlannedEdit edit = PlanReplaceText(doc.Table(), 2, "edited");
    QVERIFY(edit.ok());
    doc.Apply(edit.TakeEdit()); // the form shows the edited string
    CMainFrame& frame = harness.frame();
    // Back moves from "edited" at position 2 to "second" at 1. A form that was reset would show
    // position 0, so staying at 1 can be told from starting over.
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("IDC_BACK")), Qt::LeftButton);
    // Reads the three index fields and the text box. Compared before and after, it shows whether
    // the form has moved or been filled again.
    const auto shown = [&frame] {
        QStringList texts;
        for (const char* id : {"IDC_ARRAY_ID", "IDC_STRING_INDEX", "IDC_INDEX_BOX"})
            texts << frame.findChild<QLineEdit*>(QString::fromLatin1(id))->text();
        texts << frame.findChild<QPlainTextEdit*>(QStringLiteral("IDC_STRING_TEXT"))->toPlainText();
        return texts;
    };
    const QStringList shownBefore = shown();
    QCOMPARE(shownBefore.last(), QStringLiteral("second"));
    // A copy, not a reference, since the document's own table is what must not change.
    const CStringTable recordsBefore = doc.Table();
    const QString titleBefore = frame.windowTitle();

    if (gone)
        std::filesystem::remove(bad);
    else
        test::WriteBytes(bad, test::Bytes("\x02\x00\x00\x00\x00\x00\x00\x01hel", 11));
    // Even with Discard given, the edit must survive: the document may only be let go once the new
    // file has been read.
    harness.answer = SaveAnswer::discard;
    harness.chosenFile = Path(bad);
    if (trigger == QLatin1String("Open")) {
        frame.Action(ID_FILE_OPEN)->trigger();
    } else if (trigger == QLatin1String("Recent file")) {
        QCOMPARE(harness.app().GetRecentFiles().Files().at(1), Path(bad));
        frame.Action(ID_FILE_MRU_FILE2)->trigger();
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(Path(bad))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &drop);
    }
    // Waited for because of the drop, which may be acted on after the event has returned. The
    // other two ways have their message already.
    QTRY_COMPARE(harness.messages.size(), 1);

    QCOMPARE(harness.questions, QStringList{QStringLiteral("Save changes to good.str?")});
    QVERIFY2(harness.messages[0].contains(QStringLiteral("bad.str")), qPrintable(harness.messages[0]));
    QVERIFY(doc.m_bLoaded);
    QVERIFY(doc.Table() == recordsBefore);
    QCOMPARE(doc.m_nStringCount, 3u);
    QCOMPARE(Path(doc.GetPathName()), Path(good));
    QVERIFY(doc.IsModified());
    QCOMPARE(frame.windowTitle(), titleBefore);
    QVERIFY(frame.isWindowModified());
    QCOMPARE(shown(), shownBefore);
    // The form goes on from where it was.
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("IDC_NEXT")), Qt::LeftButton);
    // Next goes from position 1 to 2 and finds the unsaved edit there, so the table behind the
    // form is still the edited one.
    QCOMPARE(shown().last(), QStringLiteral("edited"));
}

void MainFrameTest::titleShowsNameAndModifiedMarker()
{
    TempDir dir;
    const auto file = dir / "named.str";
    AppHarness harness;
    QVERIFY(harness.Start());
    // The [*] is where Qt puts the modified mark. It stays in the text in every state, so the mark
    // itself is checked by isWindowModified().
    QCOMPARE(harness.frame().windowTitle(), QStringLiteral("Untitled[*] - KavrinStrEdit"));
    OpenAndEdit(harness, file);
    QCOMPARE(harness.frame().windowTitle(), QStringLiteral("named.str[*] - KavrinStrEdit"));
    QVERIFY(harness.frame().isWindowModified());
    QTest::keySequence(&harness.frame(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(!harness.frame().isWindowModified());
    QVERIFY(ReadBytes(file).find("new text") != std::string::npos);
}

void MainFrameTest::aboutBoxShowsNameAndVersion()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    QString title, text;
    bool okIsDefault = false, hasIcon = false;
    // Runs while the box is open. What it finds is copied into variables of the test, because the
    // dialog may be gone once OnCommand returns.
    harness.onDialog = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        // A label holds either a picture or a text. An empty text is passed over, so the icon's
        // label does not overwrite the version line.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                text = label->text();
            if (!label->pixmap().isNull())
                hasIcon = true;
        }
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
        okIsDefault = ok && ok->isDefault() && ok->text() == QLatin1String("OK");
    };
    harness.frame().OnCommand(ID_APP_ABOUT);
    QCOMPARE(title, QStringLiteral("About KavrinStrEdit"));
    QCOMPARE(text, QStringLiteral("KavrinStrEdit Version 1.0"));
    QVERIFY(hasIcon);
    QVERIFY(okIsDefault);
}

void MainFrameTest::aboutBoxCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << QStringLiteral("OK");
    QTest::newRow("Enter") << QStringLiteral("Enter");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("close box") << QStringLiteral("close box");
}

void MainFrameTest::aboutBoxCloses()
{
    QFETCH(QString, how);
    // The dialog is made without the program and shown with show(), not exec(), so the test goes
    // on and can close it in each of the four ways.
    CAboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == QLatin1String("OK"))
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(dialog.isHidden());
}

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
