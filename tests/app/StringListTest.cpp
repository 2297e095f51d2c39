// The string list, the status bar, find and replace and Go To Pair in the
// real main window, around the form.
#include "AppHarness.h"

#include "Archive.h"
#include "CommandIds.h"
#include "DocManager.h"
#include "FindCommands.h"
#include "FindDialog.h"
#include "FormStatusFields.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "Profile.h"
#include "Records.h"
#include "StrFile.h"
#include "StringListDock.h"
#include "MatchHighlightDelegate.h"
#include "StringListModel.h"
#include "StringListView.h"
#include "TableEdits.h"
#include "TestFiles.h"
#include "WindowBars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Rec;
using kavrin::test::TempDir;

namespace {

// Two game strings, then four added strings.
std::vector<StringRecord> Strings()
{
    // Each record has an Array ID, a String Index and a text; its place in the vector is its
    // position. Ignoring case, "sword" stands four times in three strings: once at 0, once at 2
    // and twice at 4. The find and replace tests count on this.
    return {Rec(256, 0, "The old sword"), Rec(256, 32, "A shield"),       Rec(0xE901, 36, "Sword and shield"),
            Rec(0xE901, 68, "gold"),      Rec(0xE901, 100, "sword, sword"), Rec(0xE901, 132, "the end")};
}

// Counts the edits the document applies: each tells its views first.
class EditCounter : public CTableView {
public:
    void OnUpdate(CView*, UpdateHint) override {}
    void OnTableChanged(const TableChanges&) override {}
    // Undo and redo are announced in the same way as a first edit, so they count too.
    void OnDocumentWillChange() override { ++edits; }
    int edits = 0;
};

class Window {
public:
    // Writes the records to a file and starts the program on it, so each test begins with a
    // loaded, unmodified document showing position 0.
    explicit Window(const std::vector<StringRecord>& records = Strings())
    {
        test::MemoryFile written;
        {
            // The archive is closed and destroyed in a block of its own, before the bytes it wrote
            // into the memory file are taken.
            CArchive ar(written, CArchive::Mode::store);
            WriteStringTable(ar, CStringTable(records));
            ar.Close();
        }
        test::WriteBytes(dir / "strings.str", written.bytes());
        // A QVERIFY here would return from the constructor alone and let the test go on with a
        // window that never started; the exception stops it.
        if (!harness.Start({QString::fromStdString((dir / "strings.str").string())}))
            throw std::runtime_error("the window did not start");
    }

    CMainFrame& frame() { return harness.frame(); }
    CKavrinStrEditDoc& doc() { return harness.app().GetDocument(); }
    CKavrinStrEditView& form() { return *frame().GetActiveView(); }
    CStringListDock& dock() { return frame().Bars().ListDock(); }
    CStringListModel& model() { return frame().Bars().ListModel(); }
    CStringListView& list() { return dock().List(); }
    QAction* statusBarSwitch() { return frame().findChild<QAction*>(QStringLiteral("ID_VIEW_STATUS_BAR")); }
    QPlainTextEdit* textBox() { return frame().findChild<QPlainTextEdit*>(QStringLiteral("IDC_STRING_TEXT")); }
    // Gives null until the list has been shown for the first time, because the box is built with
    // it. Call ShowList() before using the result.
    QLineEdit* filter() { return dock().findChild<QLineEdit*>(QStringLiteral("IDC_FILTER")); }
    // Looks a widget up by object name and type below the frame, and gives null when there is
    // none.
    template <typename T> T* Find(const char* id) { return frame().findChild<T*>(QString::fromLatin1(id)); }

    void ShowList()
    {
        // The action is a switch: triggering it while the list is shown would hide the list.
        if (dock().isHidden())
            frame().Action(ID_VIEW_STRING_LIST)->trigger();
    }
    // A row chosen as the user chooses one (a click, the arrow keys).
    void ChooseRow(int row)
    {
        // The Rows flag selects the whole row, without which selectedRows() in SelectedRow() would
        // not report it.
        list().selectionModel()->setCurrentIndex(model().index(row, 0), QItemSelectionModel::ClearAndSelect
                                                                             | QItemSelectionModel::Rows);
        // Runs what the change of row may have posted, before the test looks at the result.
        QCoreApplication::processEvents();
    }
    std::optional<int> SelectedRow()
    {
        // No selected row and several selected rows both give nullopt; the tests compare against
        // one row or none.
        const QModelIndexList rows = list().selectionModel()->selectedRows();
        if (rows.size() != 1)
            return std::nullopt;
        return rows.first().row();
    }
    // Without a current string the cast turns UINT32_MAX into -1, which no position equals.
    int Shown() { return static_cast<int>(form().CurrentPosition().value_or(UINT32_MAX)); }
    QString ShownText() { return textBox()->toPlainText(); }
    void Type(const QString& text)
    {
        // The old text is selected first, so the first key replaces it. The text then stands in
        // the box as a user's typing, not applied until Apply Changes or an answer to the question
        // stores it.
        textBox()->setFocus();
        textBox()->selectAll();
        QTest::keyClicks(textBox(), text);
    }
    // Reads the document and not the text box, so text typed but not applied does not show up
    // here. The length is passed along because the data is not assumed to end in a null character.
    QString Stored(int position) { return QString::fromLatin1(TextOf(doc().m_records.at(position)).data(), static_cast<qsizetype>(TextOf(doc().m_records.at(position)).size())); }

    // Declared before the harness and therefore destroyed after it, so the open file's folder
    // outlives the program using it.
    TempDir dir;
    AppHarness harness;
};

} // namespace

class StringListTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the profile between tests but not between the windows of one test, which is how a
    // test can look at what a second start remembers.
    void init() { test::ClearProfile(); }
    void barsAreOffAtTheFirstStartAndKeptOnceSwitched();
    void ctrlLShowsTheListWithTheFocusInTheFilter();
    void textColumnTakesTheRoomAndMarksTheFiltersMatches();
    void listAndFormShareOneCurrentString();
    void listShownLateHasWhatHappenedBefore();
    void choosingARowAsksAboutUnappliedTextAndCancelKeepsTheRow_data();
    void choosingARowAsksAboutUnappliedTextAndCancelKeepsTheRow();
    void listKeepsItsOwnKeys();
    void rowsMovedByAnEditAskNothing();
    void findNextGoesRoundTheTableAndSelectsTheMatch();
    void findAsksAboutUnappliedTextFirst();
    void replaceStoresTheShownStringAndFindsTheNext();
    void replaceAllIsOneEditAndSaysWhatItDid_data();
    void replaceAllIsOneEditAndSaysWhatItDid();
    void replaceAllRefusesTheWholeBatch_data();
    void replaceAllRefusesTheWholeBatch();
    void goToPairShowsTheStringOrStaysOpen();
    void statusBarShowsPlaceLengthAndUnappliedText();
};

// Three windows run one after the other on the same profile. Each is destroyed before the next is
// built, so the next starts from what the last one stored.
void StringListTest::barsAreOffAtTheFirstStartAndKeptOnceSwitched()
{
    int narrow = 0;
    {
        Window window;
        QVERIFY(window.dock().isHidden());
        QVERIFY(window.frame().statusBar()->isHidden());
        QVERIFY(!window.frame().Action(ID_VIEW_STRING_LIST)->isChecked());
        // Nothing is stored until the user switches the list.
        QVERIFY(!OpenProfile()->contains(QStringLiteral("Settings/String List")));
        // The width without the list, against which the later widths are measured, also those of
        // the second window.
        narrow = window.frame().width();
        window.frame().Action(ID_VIEW_STRING_LIST)->trigger();
        QVERIFY(!window.dock().isHidden());
        QVERIFY(window.frame().Action(ID_VIEW_STRING_LIST)->isChecked());
        // The frame grows for the list instead of taking the room from the form.
        QVERIFY(window.frame().width() >= narrow + 300);
        QCOMPARE(window.frame().dockWidgetArea(&window.dock()), Qt::RightDockWidgetArea);
        // Right is where the list first appears, so it is moved to the left to show that the next
        // start remembers the side and not just the switch.
        window.frame().addDockWidget(Qt::LeftDockWidgetArea, &window.dock());
    }
    {
        Window window;
        QVERIFY(!window.dock().isHidden());
        QCOMPARE(window.frame().dockWidgetArea(&window.dock()), Qt::LeftDockWidgetArea);
        QVERIFY(window.frame().Action(ID_VIEW_STRING_LIST)->isChecked());
        QVERIFY(window.frame().width() > narrow);
        // The list's own close button switches it off as the menu does, and
        // the frame gives back the width it grew by.
        window.dock().close();
        QCoreApplication::processEvents();
        QVERIFY(!window.frame().Action(ID_VIEW_STRING_LIST)->isChecked());
        // This window was already wide when it started, so the width to give back comes from the
        // session before.
        QCOMPARE(window.frame().width(), narrow);
        // Switched on and off once more, to show that the width returns to the same value and does
        // not creep.
        window.frame().Action(ID_VIEW_STRING_LIST)->trigger();
        QVERIFY(window.frame().width() >= narrow + 300);
        window.frame().Action(ID_VIEW_STRING_LIST)->trigger();
        QCOMPARE(window.frame().width(), narrow);
    }
    Window window;
    QVERIFY(window.dock().isHidden());
    // The side is remembered even though the list was hidden when the last window closed.
    QCOMPARE(window.frame().dockWidgetArea(&window.dock()), Qt::LeftDockWidgetArea);
}

// The texts, not the numbers, take the list's width; the filter's matches
// are marked where they stand in the Text cells.
void StringListTest::textColumnTakesTheRoomAndMarksTheFiltersMatches()
{
    Window window;
    window.frame().Action(ID_VIEW_STRING_LIST)->trigger();
    // The columns get their widths during layout, which may come after the action returns, so the
    // check is repeated until it holds.
    QTRY_VERIFY(window.list().columnWidth(CStringListModel::textColumn)
                >= 30 * window.list().fontMetrics().averageCharWidth());
    window.model().SetFilter(QStringLiteral("sword"), {});
    // The filter leaves positions 0, 2 and 4, so row 2 is the string at position 4. Rows count
    // what the filter shows, not the table.
    const QModelIndex cell = window.model().index(2, CStringListModel::textColumn);
    QCOMPARE(window.model().data(cell, Qt::DisplayRole).toString(), QStringLiteral("sword, sword"));
    // Each match is a point of start and length. In "sword, sword" the second word begins after
    // five letters, a comma and a space, hence 7.
    QCOMPARE(window.model().data(cell, CStringListModel::MatchesRole).toList(),
             (QVariantList{QPoint(0, 5), QPoint(7, 5)}));
    // A cell outside the Text column answers with a null value, so there is nothing to mark in it.
    QVERIFY(window.model().data(window.model().index(2, CStringListModel::positionColumn),
                                CStringListModel::MatchesRole)
                .isNull());
    auto* delegate =
        qobject_cast<CMatchHighlightDelegate*>(window.list().itemDelegateForColumn(CStringListModel::textColumn));
    QVERIFY(delegate);
    // The cell as the delegate draws it, against the same cell drawn plainly.
    QStyleOptionViewItem option;
    // Takes over the list's palette, font and state, so the two drawings below differ by their
    // delegate alone.
    option.initFrom(&window.list());
    option.rect = QRect(0, 0, 200, window.list().rowHeight(2));
    option.widget = &window.list();
    // Draws the same cell with a given delegate into a new image. The image is filled first,
    // because a new QImage holds undefined pixels and two equal drawings could otherwise compare
    // as different.
    auto draw = [&](const QAbstractItemDelegate& painter) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter on(&image);
        painter.paint(&on, option, cell);
        return image;
    };
    const QStyledItemDelegate plain;
    // Shows just that the delegate adds something to the plain cell, so a change of marking colour
    // does not break the test.
    QVERIFY(draw(*delegate) != draw(plain));
}

void StringListTest::ctrlLShowsTheListWithTheFocusInTheFilter()
{
    Window window;
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+L")));
    QVERIFY(!window.dock().isHidden());
    // Focus may move with a delay once the window system has activated the window, so it is waited
    // for.
    QTRY_COMPARE(QApplication::focusWidget(), window.filter());
    QCOMPARE(window.filter()->placeholderText(), QStringLiteral("Filter (text or @ArrayID:StringIndex)"));
    QTest::keyClicks(window.filter(), QStringLiteral("sword"));
    // Positions 0, 2 and 4 hold the word; "Sword" at 2 counts because the filter ignores case.
    QCOMPARE(window.model().rowCount(), 3);
    QCOMPARE(window.dock().findChild<QLabel*>(QStringLiteral("IDC_FILTER_SUMMARY"))->text(),
             QStringLiteral("3 of 6 strings"));
    // Ctrl+L again keeps it shown.
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+L")));
    QVERIFY(!window.dock().isHidden());
    // Escape in the filter empties it, and all six rows come back.
    QTest::keyClick(window.filter(), Qt::Key_Escape);
    QCOMPARE(window.filter()->text(), QString());
    QCOMPARE(window.model().rowCount(), 6);
}

void StringListTest::listAndFormShareOneCurrentString()
{
    Window window;
    window.ShowList();
    // Opening a file shows position 0, and the list picks that up as soon as it is shown.
    QCOMPARE(window.SelectedRow(), std::optional<int>(0));
    // Navigation in the form moves the row.
    QTest::mouseClick(window.Find<QPushButton>("IDC_NEXT"), Qt::LeftButton);
    QCOMPARE(window.SelectedRow(), std::optional<int>(1));
    QTest::mouseClick(window.Find<QPushButton>("IDC_BACK"), Qt::LeftButton);
    QTest::mouseClick(window.Find<QPushButton>("IDC_BACK"), Qt::LeftButton);
    // From 1 the first Back goes to 0 and the second goes round to the last string, 5.
    QCOMPARE(window.SelectedRow(), std::optional<int>(5));
    // A row chosen in the list is shown as GoTo shows it.
    window.ChooseRow(3);
    QCOMPARE(window.Shown(), 3);
    QCOMPARE(window.ShownText(), QStringLiteral("gold"));
    // 68 is the record's String Index, while the index box below shows its position, 3.
    QCOMPARE(window.Find<QLineEdit>("IDC_STRING_INDEX")->text(), QStringLiteral("68"));
    QVERIFY(window.Find<QPushButton>("IDC_REMOVE")->isEnabled());
    QCOMPARE(window.Find<QLineEdit>("IDC_INDEX_BOX")->text(), QStringLiteral("3"));
    // Edits: Append shows the new string, and its row is chosen.
    QTest::mouseClick(window.Find<QPushButton>("IDC_APPEND"), Qt::LeftButton);
    // The six strings stand at 0 to 5, so the appended one gets 6.
    QCOMPARE(window.Shown(), 6);
    QCOMPARE(window.SelectedRow(), std::optional<int>(6));
    QVERIFY(window.model().index(6, 0).data(CStringListModel::ChangedRole).toBool());
    // Remove: the string that followed in its place, the row with it.
    window.ChooseRow(2);
    QTest::mouseClick(window.Find<QPushButton>("IDC_REMOVE"), Qt::LeftButton);
    // Seven strings less one. With position 2 gone, "gold" moves up from 3 to 2, and the selected
    // row stays at 2 and now stands for it.
    QCOMPARE(window.model().rowCount(), 6);
    QCOMPARE(window.SelectedRow(), std::optional<int>(2));
    QCOMPARE(window.model().index(2, CStringListModel::textColumn).data().toString(), QStringLiteral("gold"));
    // An edit from elsewhere (what an undo does): the form shows the string
    // it touched, and the list chooses it.
    window.doc().Apply(PlanInsertString(window.doc().Table(), 4, "back again").TakeEdit());
    QCOMPARE(window.Shown(), 4);
    QCOMPARE(window.SelectedRow(), std::optional<int>(4));
    // A filter that hides the shown string clears the choice; one that
    // shows it chooses its row.
    window.filter()->setText(QStringLiteral("@256"));
    // "@256" matches by Array ID and leaves positions 0 and 1. The shown string is at 4, so no row
    // can stand for it.
    QCOMPARE(window.model().rowCount(), 2);
    QCOMPARE(window.SelectedRow(), std::nullopt);
    window.ChooseRow(1);
    QCOMPARE(window.Shown(), 1);
    window.filter()->setText(QStringLiteral("shield"));
    // "Sword and shield" was removed above, so "A shield" is the one string left with this word.
    // It is row 0 of the filtered list but position 1 of the table.
    QCOMPARE(window.model().rowCount(), 1);
    QCOMPARE(window.SelectedRow(), std::optional<int>(0));
    QCOMPARE(window.model().PositionAt(0), 1u);
    // Apply Changes that takes the string out of the filter removes its row.
    window.Type(QStringLiteral("no longer"));
    QTest::mouseClick(window.Find<QPushButton>("IDC_APPLY"), Qt::LeftButton);
    QCOMPARE(window.model().rowCount(), 0);
    QCOMPARE(window.SelectedRow(), std::nullopt);
    // The form keeps its string even though the list has no row for it any more.
    QCOMPARE(window.Shown(), 1);
    // A save shows the first string; nothing is marked changed any more.
    window.filter()->clear();
    // The filter is emptied beforehand so that the loop below sees every string of the table.
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(window.SelectedRow(), std::optional<int>(0));
    for (int row = 0; row < window.model().rowCount(); ++row)
        QVERIFY(!window.model().index(row, 0).data(CStringListModel::ChangedRole).toBool());
}

// The list is built when it is first shown: what the form did before, it
// shows all the same.
void StringListTest::listShownLateHasWhatHappenedBefore()
{
    Window window;
    QTest::mouseClick(window.Find<QPushButton>("IDC_APPEND"), Qt::LeftButton);
    QTest::mouseClick(window.Find<QPushButton>("IDC_BACK"), Qt::LeftButton);
    QCOMPARE(window.Shown(), 5);
    // The filter box does not exist yet, which proves that the list was not built before the
    // append.
    QCOMPARE(window.Find<QLineEdit>("IDC_FILTER"), nullptr);
    window.ShowList();
    QCOMPARE(window.SelectedRow(), std::optional<int>(5));
    // The appended string is marked as changed although the list was not there when it was added;
    // its neighbour at 5 is not.
    QVERIFY(window.model().index(6, 0).data(CStringListModel::ChangedRole).toBool());
    QVERIFY(!window.model().index(5, 0).data(CStringListModel::ChangedRole).toBool());
    QCOMPARE(window.dock().findChild<QLabel*>(QStringLiteral("IDC_FILTER_SUMMARY"))->text(),
             QStringLiteral("7 of 7 strings"));
    // The dock reaches its width through layout, after the switch has returned.
    QTRY_VERIFY(window.dock().width() >= 300);
    window.ChooseRow(6);
    QCOMPARE(window.Shown(), 6);
}

void StringListTest::choosingARowAsksAboutUnappliedTextAndCancelKeepsTheRow_data()
{
    // The test starts on row 2 with typed text and chooses row 4. "shown" is the position expected
    // afterwards in both the form and the list; "stored" is what the document then holds at 2.
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Cancel keeps the row and the text") << SaveAnswer::cancel << 2 << "Sword and shield";
    QTest::newRow("Discard shows the row") << SaveAnswer::discard << 4 << "Sword and shield";
    QTest::newRow("Apply stores, then shows the row") << SaveAnswer::apply << 4 << "typed";
}

void StringListTest::choosingARowAsksAboutUnappliedTextAndCancelKeepsTheRow()
{
    QFETCH(SaveAnswer, answer);
    QFETCH(int, shown);
    QFETCH(QString, stored);
    Window window;
    window.ShowList();
    window.ChooseRow(2);
    window.Type(QStringLiteral("typed"));
    // Set before the row is chosen, because the question is asked and answered while the choice is
    // being handled.
    window.harness.answer = answer;
    window.ChooseRow(4);
    // Exactly one question: putting the old row back after Cancel must not count as another choice
    // and ask again.
    QCOMPARE(window.harness.questions, QStringList{QStringLiteral("Apply the changes to the shown string?")});
    QCOMPARE(window.Shown(), shown);
    // After Cancel the list has to return to the old row, which may happen a little later through
    // the event loop.
    QTRY_COMPARE(window.SelectedRow(), std::optional<int>(shown));
    QCOMPARE(window.Stored(2), stored);
    if (answer == SaveAnswer::cancel)
        QCOMPARE(window.ShownText(), QStringLiteral("typed"));
}

void StringListTest::listKeepsItsOwnKeys()
{
    Window window;
    window.ShowList();
    window.list().setFocus();
    window.ChooseRow(1);
    QTest::keyClick(&window.list(), Qt::Key_End);
    QCOMPARE(window.Shown(), 5);
    QTest::keyClick(&window.list(), Qt::Key_Home);
    QCOMPARE(window.Shown(), 0);
    // Home left row 0 current, so Shift+Down extends the selection to rows 0 and 1.
    QTest::keyClick(&window.list(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keySequence(&window.list(), QKeySequence::Copy);
    // Each row is one line of tab-separated position, Array ID, String Index, length and text,
    // also the last one ending in a line break. "The old sword" has 13 characters and "A shield"
    // has 8.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("0\t256\t0\t13\tThe old sword\n1\t256\t32\t8\tA shield\n"));
    // Return in the list hands the focus to the text box, ready for editing the shown string.
    QTest::keyClick(&window.list(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), window.textBox());
}

void StringListTest::rowsMovedByAnEditAskNothing()
{
    Window window;
    window.ShowList();
    // Runs with the list shown and then hidden. ShowList() has built it, so the selection model is
    // still there to choose a row in the second pass.
    for (bool shown : {true, false}) {
        window.dock().setVisible(shown);
        window.ChooseRow(4);
        window.Type(QStringLiteral("typed"));
        // The row goes, and the selection with it: no choice of the user's.
        QTest::mouseClick(window.Find<QPushButton>("IDC_REMOVE"), Qt::LeftButton);
        // The string that followed, formerly at 5, has moved into position 4.
        QCOMPARE(window.Shown(), 4);
        QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(window.model().rowCount(), 6);
        // Covers the whole pass: neither the row's removal nor its return through undo may be
        // taken for the user choosing a row.
        QVERIFY(window.harness.questions.isEmpty());
    }
}

void StringListTest::findNextGoesRoundTheTableAndSelectsTheMatch()
{
    Window window;
    window.frame().Action(ID_EDIT_FIND)->trigger();
    CFindDialog& dialog = window.frame().FindCommands().Dialog();
    QVERIFY(dialog.isVisible());
    // The dialog must not block the main window, since the menu actions and the editing go on
    // while it is open.
    QVERIFY(!dialog.isModal());
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("sword"));
    QStringList found;
    // There are four matches, so the fifth step has to come round to the first one again.
    for (int i = 0; i < 5; ++i) {
        window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
        const QTextCursor cursor = window.textBox()->textCursor();
        // Notes the position and the start of the selection, as in "4:7" for the second word of
        // "sword, sword".
        found << QStringLiteral("%1:%2").arg(window.Shown()).arg(cursor.selectionStart());
        QCOMPARE(cursor.selectedText().toLower(), QStringLiteral("sword"));
    }
    // "The old " is eight characters long, hence 0:8. String 4 is listed twice because the search
    // goes on inside the shown string before it moves to another.
    QCOMPARE(found, (QStringList{"0:8", "2:0", "4:0", "4:7", "0:8"}));
    // The last step forward ended at 0:8, the first match, so going back wraps to the last one,
    // 4:7.
    window.frame().Action(ID_EDIT_FIND_PREVIOUS)->trigger();
    QCOMPARE(window.Shown(), 4);
    QCOMPARE(window.textBox()->textCursor().selectionStart(), 7);
    // Case and whole words.
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_MATCH_CASE"))->setChecked(true);
    // Back from 4:7 is 4:0, still in the same string, so just the start of the selection changes.
    window.frame().Action(ID_EDIT_FIND_PREVIOUS)->trigger();
    QCOMPARE(window.textBox()->textCursor().selectionStart(), 0);
    window.frame().Action(ID_EDIT_FIND_PREVIOUS)->trigger();
    QCOMPARE(window.Shown(), 0); // not "Sword" at 2
    QCOMPARE(window.textBox()->textCursor().selectedText(), QStringLiteral("sword"));
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_MATCH_CASE"))->setChecked(false);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("the"));
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_WHOLE_WORD"))->setChecked(true);
    // The search goes on from the selection at 0:8. The "The" that opens string 0 lies behind it,
    // so the next whole word is in "the end" at 5.
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    QCOMPARE(window.Shown(), 5);
    // F3 in the dialog as in the window.
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_WHOLE_WORD"))->setChecked(false);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("gold"));
    // The key is sent to the dialog's own box, which has the shortcut although it belongs to the
    // main window's commands.
    QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT")), Qt::Key_F3);
    QCOMPARE(window.Shown(), 3);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("dragon"));
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    // A search without a result leaves the shown string as it was.
    QCOMPARE(window.Shown(), 3);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("IDC_FIND_REPORT"))->text(),
             QStringLiteral("Cannot find \"dragon\"."));
    // A regular expression that is not valid: why, in the engine's words.
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_USE_REGEX"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("(dragon"));
    // "(dragon" has seven characters and the error lies just past its end. Counted from 1, that is
    // character 8.
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("IDC_FIND_REPORT"))->text(),
             QStringLiteral("The regular expression is not valid: missing closing parenthesis (at character 8)."));
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_USE_REGEX"))->setChecked(false);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("dragon"));
    // Without the dialog the message box says it.
    dialog.hide();
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    // The single message comes from the search with the dialog hidden; the failed searches before
    // it were reported in the dialog and raised no box.
    QCOMPARE(window.harness.messages, QStringList{QStringLiteral("Cannot find \"dragon\".")});
}

void StringListTest::findAsksAboutUnappliedTextFirst()
{
    Window window;
    // Open() gets the search text directly, so the find box needs no filling in.
    window.frame().FindCommands().Dialog().Open(false, QStringLiteral("gold"));
    window.Type(QStringLiteral("typed"));
    window.harness.answer = SaveAnswer::cancel;
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    QCOMPARE(window.harness.questions, QStringList{QStringLiteral("Apply the changes to the shown string?")});
    // Cancel stops the search before it starts: the string stays and so does the typed text,
    // although "gold" exists at position 3.
    QCOMPARE(window.Shown(), 0);
    QCOMPARE(window.ShownText(), QStringLiteral("typed"));
    window.harness.answer = SaveAnswer::discard;
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    QCOMPARE(window.Shown(), 3);
    // The typed text was dropped, not stored, when the search moved on to position 3.
    QCOMPARE(window.Stored(0), QStringLiteral("The old sword"));
    // Discarded, the typed text leaves the box, and a match in the shown
    // string is selected in its stored text.
    window.Type(QStringLiteral("gold typed"));
    window.frame().FindCommands().Dialog().Open(false, QStringLiteral("old"));
    window.frame().Action(ID_EDIT_FIND_NEXT)->trigger();
    // "old" is also in "The old sword" at 0, so a search that passed over the shown string would
    // end there. It is found inside "gold" at 3 instead, in the stored text that has replaced
    // "gold typed".
    QCOMPARE(window.Shown(), 3);
    QCOMPARE(window.ShownText(), QStringLiteral("gold"));
    QCOMPARE(window.textBox()->textCursor().selectedText(), QStringLiteral("old"));
}

void StringListTest::replaceStoresTheShownStringAndFindsTheNext()
{
    Window window;
    CFindDialog& dialog = window.frame().FindCommands().Dialog();
    window.frame().Action(ID_EDIT_REPLACE)->trigger();
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("sword"));
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_REPLACE_WITH"))->setText(QStringLiteral("axe"));
    QPushButton* replace = dialog.findChild<QPushButton*>(QStringLiteral("IDC_REPLACE"));
    QVERIFY(replace->isVisible());
    replace->click(); // finds the first
    QCOMPARE(window.Shown(), 0);
    // The first click has nothing selected to replace, so it just selects a match and leaves the
    // document alone.
    QCOMPARE(window.Stored(0), QStringLiteral("The old sword"));
    replace->click(); // replaces it, finds the next
    // The replacement goes straight into the document; no Apply Changes is needed.
    QCOMPARE(window.Stored(0), QStringLiteral("The old axe"));
    // String 1 has no match, so the next one is "Sword" at 2, found in spite of its capital
    // letter.
    QCOMPARE(window.Shown(), 2);
    QCOMPARE(window.textBox()->textCursor().selectedText(), QStringLiteral("Sword"));
    QVERIFY(window.doc().IsModified());
}

void StringListTest::replaceAllIsOneEditAndSaysWhatItDid_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("undo");
    // The match ignores case but the replacement is taken as typed, so "Sword and shield" becomes
    // "axe and shield" with a small letter. String 4 has two of the four occurrences, which is why
    // three strings are reported.
    QTest::newRow("plain, any case")
        << "sword" << "axe" << false
        << QStringList{"The old axe", "A shield", "axe and shield", "gold", "axe, axe", "the end"}
        << "Replaced 4 occurrences in 3 strings." << "&Undo Replace All (3 strings)";
    // The groups swap the words on both sides of "and". Just string 2 has that shape, so this row
    // also covers the singular wording of the report and of the undo text.
    QTest::newRow("regex with back-references")
        << "(\\w+) and (\\w+)" << "\\2 and \\1" << true
        << QStringList{"The old sword", "A shield", "shield and Sword", "gold", "sword, sword", "the end"}
        << "Replaced 1 occurrence in 1 string." << "&Undo Replace All (1 string)";
}

void StringListTest::replaceAllIsOneEditAndSaysWhatItDid()
{
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(bool, regex);
    QFETCH(QStringList, texts);
    QFETCH(QString, report);
    QFETCH(QString, undo);
    Window window;
    // The status bar is off at first start and is needed for the report checked below.
    window.statusBarSwitch()->trigger();
    window.ShowList();
    // Position 2 is changed by both data rows, so the form has to refresh the very string it is
    // showing.
    window.ChooseRow(2);
    CFindDialog& dialog = window.frame().FindCommands().Dialog();
    window.frame().Action(ID_EDIT_REPLACE)->trigger();
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(what);
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_REPLACE_WITH"))->setText(with);
    dialog.findChild<QCheckBox*>(QStringLiteral("IDC_USE_REGEX"))->setChecked(regex);
    EditCounter counter;
    // Added right before the click, so that edits made while setting up are not counted.
    window.doc().AddView(&counter);
    const CStringTable before = window.doc().Table();
    dialog.findChild<QPushButton*>(QStringLiteral("IDC_REPLACE_ALL"))->click();
    window.doc().RemoveView(&counter);
    // However many occurrences are replaced, the document announces a single edit, which is what
    // makes one undo enough.
    QCOMPARE(counter.edits, 1);
    QStringList stored;
    for (int i = 0; i < 6; ++i)
        stored << window.Stored(i);
    QCOMPARE(stored, texts);
    QVERIFY(window.harness.questions.isEmpty());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("IDC_FIND_REPORT"))->text(), report);
    QCOMPARE(window.frame().statusBar()->currentMessage(), report);
    // The form shows its string's new text; the list shows every new text.
    QCOMPARE(window.Shown(), 2);
    QCOMPARE(window.ShownText(), texts.at(2));
    // Without a filter, rows and positions agree, so row 4 is string 4.
    QCOMPARE(window.model().index(4, CStringListModel::textColumn).data().toString(), texts.at(4));
    QCOMPARE(window.SelectedRow(), std::optional<int>(2));
    QVERIFY(window.doc().IsModified());
    const CStringTable after = window.doc().Table();
    QVERIFY(!(after == before));
    // One step to undo, and to redo.
    QCOMPARE(window.form().UndoText(), undo);
    // The counter goes on from 1: the undo and the redo add one each and make it 3.
    window.doc().AddView(&counter);
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(window.doc().Table() == before);
    // Undoing the one edit leads back to the table as loaded, so the document no longer counts as
    // modified.
    QVERIFY(!window.doc().IsModified());
    QCOMPARE(window.ShownText(), QStringLiteral("Sword and shield"));
    QCOMPARE(window.model().index(4, CStringListModel::textColumn).data().toString(), QStringLiteral("sword, sword"));
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // The document was given a pointer to a local object, so it is taken out again before the
    // counter goes out of scope.
    window.doc().RemoveView(&counter);
    QCOMPARE(counter.edits, 3);
    QVERIFY(window.doc().Table() == after);
    QCOMPARE(window.Shown(), 2);
    QCOMPARE(window.ShownText(), texts.at(2));
}

void StringListTest::replaceAllRefusesTheWholeBatch_data()
{
    QTest::addColumn<QString>("with");
    // Just the beginning of the report; the test checks its end separately, so the wording between
    // the two may vary with the reason.
    QTest::addColumn<QString>("message");
    QTest::newRow("a character outside the code page")
        << QString::fromUtf8("\xE2\x82\xBD")
        << "Nothing was replaced. The string at position 0 (Array ID 256, String Index 0) could not hold its new "
           "text.";
    // The replacement is two characters, a backslash and an "n", not a line feed. It is refused as
    // text although regular expressions are switched off.
    QTest::newRow("a backslash before n") << "\\n"
                                          << "Nothing was replaced. The string at position 0 (Array ID 256, String "
                                             "Index 0) could not hold its new text. The text cannot be stored: a "
                                             "backslash followed by \"n\"";
}

void StringListTest::replaceAllRefusesTheWholeBatch()
{
    QFETCH(QString, with);
    QFETCH(QString, message);
    Window window;
    CFindDialog& dialog = window.frame().FindCommands().Dialog();
    window.frame().Action(ID_EDIT_REPLACE)->trigger();
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_FIND_WHAT"))->setText(QStringLiteral("sword"));
    dialog.findChild<QLineEdit*>(QStringLiteral("IDC_REPLACE_WITH"))->setText(with);
    const CStringTable before = window.doc().Table();
    dialog.findChild<QPushButton*>(QStringLiteral("IDC_REPLACE_ALL"))->click();
    // No string is changed when one cannot take its new text; the edit is made for the whole batch
    // or not at all.
    QVERIFY(window.doc().Table() == before);
    QVERIFY(!window.doc().IsModified());
    const QString report = dialog.findChild<QLabel*>(QStringLiteral("IDC_FIND_REPORT"))->text();
    QVERIFY2(report.startsWith(message), qPrintable(report));
    // Positions 0, 2 and 4 contain "sword" and each would get the refused text. The report
    // describes the first of them and gives the count for the batch.
    QVERIFY2(report.endsWith(QStringLiteral(" 3 strings could not hold theirs.")), qPrintable(report));
}

void StringListTest::goToPairShowsTheStringOrStaysOpen()
{
    Window window;
    QStringList messages;
    bool accepted = false;
    // The harness calls this for the dialog in place of a user. It captures the locals by
    // reference and runs during the Ctrl+G below, while they still exist.
    window.harness.onDialog = [&](QDialog& dialog) {
        // A failed check in here returns from the lambda alone, but "accepted" then stays false
        // and the test fails after it.
        QCOMPARE(dialog.objectName(), QStringLiteral("IDD_GOTO_PAIR"));
        auto* pair = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PAIR"));
        auto* message = dialog.findChild<QLabel*>(QStringLiteral("IDC_PAIR_MESSAGE"));
        // Shown so that the message label gets a real layout; its height is compared further down.
        dialog.show();
        // In turn a well-formed pair that no string has, a pair without its second number, and the
        // pair of string 4 with the Array ID in hexadecimal: 0xE901 is 59649.
        for (const char* text : {"@59649:37", "@59649:", "@0xE901:100"}) {
            pair->setText(QString::fromLatin1(text));
            // Stands for pressing OK. For a refused pair the dialog stays open with its result
            // unchanged, and the loop tries the next text.
            dialog.accept();
            messages << message->text();
            if (dialog.result() == QDialog::Accepted) {
                accepted = true;
                break;
            }
            // The whole message is in sight, not one line of it.
            QVERIFY(message->height() >= message->heightForWidth(message->width()));
        }
    };
    QTest::keySequence(&window.frame(), QKeySequence(QStringLiteral("Ctrl+G")));
    QCOMPARE(window.harness.dialogs, QStringList{QStringLiteral("kavrin::CGoToPairDialog")});
    QCOMPARE(messages.at(0), QStringLiteral("No string has Array ID 59649 and String Index 37."));
    QVERIFY2(messages.at(1).startsWith(QStringLiteral("Not an identifier pair: give @ARRAYID:STRINGINDEX")),
             qPrintable(messages.at(1)));
    // Reached just by the third text; the first two have to be refused with the messages checked
    // above.
    QVERIFY(accepted);
    // String Index 100 within Array ID 59649 belongs to "sword, sword" at position 4.
    QCOMPARE(window.Shown(), 4);
}

void StringListTest::statusBarShowsPlaceLengthAndUnappliedText()
{
    Window window;
    window.statusBarSwitch()->trigger();
    QStatusBar& bar = *window.frame().statusBar();
    QVERIFY(!bar.isHidden());
    QCOMPARE(window.Find<QLabel>("ID_INDICATOR_POSITION")->text(), QStringLiteral("Position 0 \u00B7 6 strings"));
    // 13 is the length of "The old sword", and the limit is written with a thousands separator.
    QCOMPARE(window.Find<QLabel>("ID_INDICATOR_LENGTH")->text(), QStringLiteral("13 / 3,000 characters"));
    QCOMPARE(window.Find<QLabel>("ID_INDICATOR_UNAPPLIED")->text(), QString());
    QTest::mouseClick(window.Find<QPushButton>("IDC_NEXT"), Qt::LeftButton);
    QCOMPARE(window.Find<QLabel>("ID_INDICATOR_POSITION")->text(), QStringLiteral("Position 1 \u00B7 6 strings"));
    window.Type(QStringLiteral("ab"));
    // The length follows the text box while typing; the stored string is still "A shield" with its
    // 8 characters.
    QCOMPARE(window.Find<QLabel>("ID_INDICATOR_LENGTH")->text(), QStringLiteral("2 / 3,000 characters"));
    QVERIFY(!window.Find<QLabel>("ID_INDICATOR_UNAPPLIED")->text().isEmpty());
    QTest::mouseClick(window.Find<QPushButton>("IDC_APPLY"), Qt::LeftButton);
    // The field may be emptied a moment after Apply Changes returns, so the check is repeated
    // until it holds.
    QTRY_COMPARE(window.Find<QLabel>("ID_INDICATOR_UNAPPLIED")->text(), QString());
    // Typing that meets the limit says so there.
    window.textBox()->setPlainText(QString(3000, u'x'));
    // The box already holds exactly 3,000 characters, so this one key is the first that does not
    // fit.
    QTest::keyClicks(window.textBox(), QStringLiteral("y"));
    QCOMPARE(bar.currentMessage(), QStringLiteral("The text box takes at most 3,000 characters."));

    // A report longer than the room beside the fields has the whole bar for
    // as long as it shows; a short one leaves the fields where they are.
    QLabel* place = window.Find<QLabel>("ID_INDICATOR_POSITION");
    QString query;
    // Lengthens the text until the message fills at least three quarters of the bar. Measuring in
    // the bar's own font keeps the check independent of the font and the window's width.
    while (bar.fontMetrics().horizontalAdvance(QStringLiteral("Cannot find \"%1\".").arg(query)) < bar.width() * 3 / 4)
        query += u'w';
    bar.showMessage(QStringLiteral("Cannot find \"%1\".").arg(query));
    QVERIFY(place->isHidden());
    bar.clearMessage();
    // The fields come back as soon as the long message is cleared.
    QVERIFY(!place->isHidden());
    bar.showMessage(QStringLiteral("Cannot find \"w\"."));
    QVERIFY(!place->isHidden());
}

QTEST_MAIN(StringListTest)
#include "StringListTest.moc"
