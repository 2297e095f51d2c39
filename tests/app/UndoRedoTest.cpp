// Edit, Undo and Edit, Redo in the real main window: typing first, then the
// table's edits; the modified marker following the saved state; whole
// editing sessions undone and redone to the file's bytes.
#include "AppHarness.h"

#include "CommandIds.h"
#include "DocManager.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "OpenStringFile.h"
#include "RunProgram.h"
#include "TestFiles.h"
#include "UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// Read straight from the source tree. The tests that save copy it into a TempDir first;
// menuNamesWhatUndoAndRedoWouldDo opens it in place and therefore must not press a save key.
const std::filesystem::path kSample = std::filesystem::path(KAVRIN_SOURCE_DIR) / "examples" / "sample.str";

// The keys, pressed where the focus is.
void Press(const char* keys)
{
    // The keys go to whichever widget has the focus at that moment, so what a Press tests depends
    // on the setFocus or GoTo that ran before it.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QString::fromLatin1(keys)));
}

void Click(AppHarness& harness, const char* id)
{
    QTest::mouseClick(harness.frame().findChild<QPushButton*>(QString::fromLatin1(id)), Qt::LeftButton);
}

// Shows the string at position as the user does: typed into the index box, Enter.
void GoTo(AppHarness& harness, int position)
{
    auto* indexBox = harness.frame().findChild<QLineEdit*>(QStringLiteral("IDC_INDEX_BOX"));
    indexBox->setFocus();
    // The typed digits must replace the number the box shows. Without the selection, typing 3 into
    // a box holding 295 would only add a digit to it.
    indexBox->selectAll();
    QTest::keyClicks(indexBox, QString::number(position));
    QTest::keyClick(indexBox, Qt::Key_Return);
}

QString RecordText(AppHarness& harness, std::size_t position)
{
    // at() throws when the table holds no such position, so a wrong position ends the test instead
    // of reading past the table. fromStdString reads the bytes as UTF-8, which suits the ASCII
    // texts these tests compare.
    return QString::fromStdString(std::string(TextOf(harness.app().GetDocument().m_records.at(position))));
}

// The text is read from the action at each call and still holds the mnemonic, which is why
// expected names begin with "&Undo" and not "Undo".
QString UndoText(AppHarness& harness) { return harness.frame().Action(ID_EDIT_UNDO)->text(); }
QString RedoText(AppHarness& harness) { return harness.frame().Action(ID_EDIT_REDO)->text(); }

bool Modified(AppHarness& harness)
{
    const bool marker = harness.frame().isWindowModified();
    // Each check of the modified state also compares the window's marker with the document's own
    // flag. If one is set and the other is not, neither value is returned: the exception fails the
    // test.
    return harness.app().GetDocument().IsModified() == marker ? marker : throw std::logic_error("marker out of step");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own AppHarness, so no undo history passes from one
// to the next.
class UndoRedoTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row does
    // not start from the profile an earlier row left.
    void init() { ClearProfile(); }

    void keysUndoTypingFirstThenTheTableEdit_data();
    void keysUndoTypingFirstThenTheTableEdit();
    void redoNeverDropsTextTypedSinceTheUndo();
    void menuNamesWhatUndoAndRedoWouldDo_data();
    void menuNamesWhatUndoAndRedoWouldDo();
    void modifiedMarkerFollowsTheSavedState();
    void newAndOpenStartAFreshHistory_data();
    void newAndOpenStartAFreshHistory();
    void undoneSessionSavesTheFileAndRedoneOneTheToolsBytes();
};

// Four places for the focus, crossed with two ways to press undo and two to press redo. The rows
// hold each of the four key combinations once, so removing a row also loses a combination.
void UndoRedoTest::keysUndoTypingFirstThenTheTableEdit_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    // The text box itself and line edits would take the keys for their own
    // empty histories.
    QTest::newRow("text box") << "IDC_STRING_TEXT" << "Ctrl+Z" << "Ctrl+Y";
    QTest::newRow("index box") << "IDC_INDEX_BOX" << "Alt+Backspace" << "Ctrl+Shift+Z";
    QTest::newRow("identifier box") << "IDC_ARRAY_ID" << "Ctrl+Z" << "Ctrl+Shift+Z";
    QTest::newRow("button") << "IDC_APPLY" << "Alt+Backspace" << "Ctrl+Y";
}

// Two histories are in play: the text box's typing and the table's edits. One applied edit with
// typing left on top of it shows which of them a key press reaches first.
void UndoRedoTest::keysUndoTypingFirstThenTheTableEdit()
{
    QFETCH(QString, focus);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    TempDir dir;
    const auto file = dir / "two.str";
    WriteStringFile(file, {QStringLiteral("first"), QStringLiteral("second")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    QPlainTextEdit* box = TextBox(harness);
    TypeIntoTextBox(harness, QStringLiteral("one"));
    Click(harness, "IDC_APPLY");
    // Left unapplied on purpose: the record already holds "one" while the box holds "2", so the
    // first undo can change the box without touching the record.
    TypeIntoTextBox(harness, QStringLiteral("2"));
    // The focus moves only after the typing and the click, so that the keys below arrive at the
    // row's widget.
    harness.frame().findChild<QWidget*>(focus)->setFocus();
    const QByteArray undoKeys = undo.toLatin1(), redoKeys = redo.toLatin1();

    Press(undoKeys.constData()); // the typing
    QCOMPARE(box->toPlainText(), QStringLiteral("one"));
    QCOMPARE(RecordText(harness, 0), QStringLiteral("one"));
    Press(undoKeys.constData()); // the Apply Changes
    QCOMPARE(box->toPlainText(), QStringLiteral("first"));
    QCOMPARE(RecordText(harness, 0), QStringLiteral("first"));
    // Undoing the only edit leads back to the table as it was opened, which counts as unmodified.
    QVERIFY(!Modified(harness));
    Press(undoKeys.constData()); // nothing left: nothing happens
    QCOMPARE(RecordText(harness, 0), QStringLiteral("first"));

    // A single redo brings back the applied "one". The unapplied "2" does not return with it, as
    // the box's text shows.
    Press(redoKeys.constData());
    QCOMPARE(box->toPlainText(), QStringLiteral("one"));
    QCOMPARE(RecordText(harness, 0), QStringLiteral("one"));
    QVERIFY(Modified(harness));
    QVERIFY(harness.messages.isEmpty());
}

// Redo shows the string it touches; text typed since the undo, and not
// applied, keeps it from doing so until the typing is undone.
void UndoRedoTest::redoNeverDropsTextTypedSinceTheUndo()
{
    TempDir dir;
    const auto file = dir / "one.str";
    WriteStringFile(file, {QStringLiteral("first")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    TypeIntoTextBox(harness, QStringLiteral("one"));
    Click(harness, "IDC_APPLY");
    // One press is enough: applying left no typing to undo, so this already takes back the table's
    // edit, as the redo name confirms.
    Press("Ctrl+Z");
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo Apply Changes"));
    TypeIntoTextBox(harness, QStringLiteral("typed"));
    // The bare name means that redo has nothing it would do now, although the undone Apply Changes
    // is still kept for later.
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    Press("Ctrl+Y");
    QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(RecordText(harness, 0), QStringLiteral("first"));
    // How many undo steps the box makes of the typed word is left open, so the loop asks the box
    // instead of counting key presses.
    while (TextBox(harness)->document()->isUndoAvailable())
        Press("Ctrl+Z");
    QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("first"));
    // Undone typing comes before the table's undone edit when redo chooses what to do.
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo Typing"));
    GoTo(harness, 0); // the string shown afresh: no typing left to redo
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo Apply Changes"));
    Press("Ctrl+Y");
    QCOMPARE(RecordText(harness, 0), QStringLiteral("one"));
}

void UndoRedoTest::menuNamesWhatUndoAndRedoWouldDo_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // In the sample file 100 is a string of the 0x2400 group, 295 an added string.
    QTest::newRow("Apply Changes") << 295 << "IDC_APPLY" << "Apply Changes";
    QTest::newRow("Insert") << 295 << "IDC_INSERT" << "Insert String";
    QTest::newRow("Append") << 295 << "IDC_APPEND" << "Append String";
    // Appending inside a group takes another position than appending among the added strings, but
    // the menu gives both the same name.
    QTest::newRow("Append to the group") << 100 << "IDC_APPEND" << "Append String";
    QTest::newRow("Remove") << 295 << "IDC_REMOVE" << "Remove String";
}

void UndoRedoTest::menuNamesWhatUndoAndRedoWouldDo()
{
    QFETCH(int, position);
    QFETCH(QString, button);
    QFETCH(QString, name);
    AppHarness harness;
    QVERIFY(harness.Start({Path(kSample)}));
    QCOMPARE(UndoText(harness), QStringLiteral("&Undo"));
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    GoTo(harness, position);
    TypeIntoTextBox(harness, QStringLiteral("x"));
    QCOMPARE(UndoText(harness), QStringLiteral("&Undo Typing"));

    Click(harness, button.toLatin1().constData());
    // The typed "x" is no longer a step of its own after any of the buttons, Remove included: the
    // one Ctrl+Z below already leaves nothing to undo.
    QCOMPARE(UndoText(harness), "&Undo " + name);
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    Press("Ctrl+Z");
    QCOMPARE(UndoText(harness), QStringLiteral("&Undo"));
    QCOMPARE(RedoText(harness), "&Redo " + name);
    Press("Ctrl+Y");
    QCOMPARE(UndoText(harness), "&Undo " + name);
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    TypeIntoTextBox(harness, QStringLiteral("y"));
    QCOMPARE(UndoText(harness), QStringLiteral("&Undo Typing"));
    Press("Ctrl+Z");
    // Only the typed "y" was undone here. The table's edit from before is still in place, yet redo
    // names the typing.
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo Typing"));
    QVERIFY(harness.messages.isEmpty());
}

void UndoRedoTest::modifiedMarkerFollowsTheSavedState()
{
    TempDir dir;
    const auto file = dir / "edited.str";
    std::filesystem::copy_file(kSample, file);
    const std::string original = ReadBytes(file);
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    GoTo(harness, 3);
    TypeIntoTextBox(harness, QStringLiteral("changed"));
    Click(harness, "IDC_APPLY");
    QVERIFY(Modified(harness));
    Press("Ctrl+S");
    QVERIFY(!Modified(harness));
    const std::string saved = ReadBytes(file);
    // Makes sure that the save changed the file. Otherwise the later comparison with the original
    // bytes would prove nothing.
    QVERIFY(saved != original);

    Press("Ctrl+Z"); // away from the saved state
    QVERIFY(Modified(harness));
    Press("Ctrl+Y"); // back to it
    QVERIFY(!Modified(harness));
    // Undo and then save moves the saved state back to before the edit. From here on a redo leads
    // away from it and an undo returns to it, the reverse of the steps above.
    Press("Ctrl+Z");
    Press("Ctrl+S"); // the original saved
    QVERIFY(!Modified(harness));
    QCOMPARE(ReadBytes(file), original);
    Press("Ctrl+Y");
    QVERIFY(Modified(harness));
    Press("Ctrl+Z");
    QVERIFY(!Modified(harness));
    // A new edit drops the step that could be redone; undoing it is back at the save.
    TypeIntoTextBox(harness, QStringLiteral("again"));
    Click(harness, "IDC_APPLY");
    QVERIFY(Modified(harness));
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    Press("Ctrl+Z");
    QVERIFY(!Modified(harness));
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo Apply Changes"));
    // With the document back at its saved state, leaving the program must not ask whether to save.
    harness.frame().Action(ID_APP_EXIT)->trigger();
    QVERIFY(harness.questions.isEmpty());
}

void UndoRedoTest::newAndOpenStartAFreshHistory_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "New";
    QTest::newRow("Open another file") << "Open another file";
    QTest::newRow("Open the same file again") << "Open the same file again";
}

void UndoRedoTest::newAndOpenStartAFreshHistory()
{
    QFETCH(QString, command);
    TempDir dir;
    const auto file = dir / "edited.str", other = dir / "other.str";
    WriteStringFile(file, {QStringLiteral("first")});
    WriteStringFile(other, {QStringLiteral("other")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    // The document is modified when the command runs, so the save question comes up; this answer
    // lets the command go on without saving.
    harness.answer = SaveAnswer::discard;
    TypeIntoTextBox(harness, QStringLiteral("one"));
    Click(harness, "IDC_APPLY");
    Press("Ctrl+Z");
    TypeIntoTextBox(harness, QStringLiteral("two"));
    Click(harness, "IDC_APPLY"); // something to undo and something to redo

    // The row's name selects the action. Only "Open the same file again" contains "same" and
    // reopens the edited file; the other open row takes the second file.
    if (command == QLatin1String("New"))
        Press("Ctrl+N");
    else
        QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(command.contains("same") ? file : other)));
    QCOMPARE(harness.questions.size(), 1);
    // Taken after the command, so it is the new document's text. Undo and redo must leave it
    // alone, whichever row is running.
    const QString before = TextBox(harness)->toPlainText();
    QCOMPARE(UndoText(harness), QStringLiteral("&Undo"));
    QCOMPARE(RedoText(harness), QStringLiteral("&Redo"));
    Press("Ctrl+Z");
    Press("Ctrl+Y");
    QCOMPARE(TextBox(harness)->toPlainText(), before);
    QVERIFY(!Modified(harness));
    // A QUndoStack has no limit unless one is set, and accepts one only while it is empty, so a
    // fresh history has to have it set before its first edit.
    QCOMPARE(harness.app().GetOpenFile().History().Stack().undoLimit(), CUndoHistory::kUndoLimit);
}

// Apply Changes, Insert, Append (to the group) and Remove through the form,
// then all of them undone and saved, then all redone and saved.
void UndoRedoTest::undoneSessionSavesTheFileAndRedoneOneTheToolsBytes()
{
    TempDir dir;
    const auto file = dir / "edited.str";
    std::filesystem::copy_file(kSample, file);
    const std::string original = ReadBytes(file);

    // One edit in both forms, for the form's button and for the command line. A null text marks an
    // edit that takes none.
    struct Edit {
        int position;
        const char* button;
        const char* command; // the same edit by kavrinstr
        const char* text;
    };
    // The rows build on each other: each position counts in the table as the rows before left it.
    // The insert and the append each add a string before the last row removes the one then at 298.
    const Edit session[] = {{3, "IDC_APPLY", "set", "applied"},
                            {295, "IDC_INSERT", "insert", "inserted"},
                            {100, "IDC_APPEND", "append", "grouped"},
                            {298, "IDC_REMOVE", "remove", nullptr}};
    auto byTool = dir / "tool-0.str";
    std::filesystem::copy_file(kSample, byTool);
    int step = 0;
    // Each run reads the file the run before wrote, so the edits add up as they do in the window.
    // byTool ends as tool-4.str, the file the redone session is compared with.
    for (const Edit& edit : session) {
        const auto out = dir / ("tool-" + std::to_string(++step) + ".str");
        std::vector<std::string> args = {edit.command, byTool.string(), std::to_string(edit.position)};
        if (edit.text)
            args.emplace_back(edit.text);
        args.insert(args.end(), {"-o", out.string()});
        const ProgramRun run = RunProgram(KAVRINSTR_PATH, args);
        QVERIFY2(run.exitCode == 0, run.err.c_str());
        byTool = out;
    }

    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    for (const Edit& edit : session) {
        GoTo(harness, edit.position);
        if (edit.text)
            TypeIntoTextBox(harness, QString::fromLatin1(edit.text));
        Click(harness, edit.button);
    }
    // The sample's 300 strings, plus one inserted and one appended, less one removed.
    QCOMPARE(harness.app().GetDocument().m_records.size(), std::size_t{301});
    // One press for each edit suffices, because typing that was applied is not a separate step.
    for (std::size_t i = 0; i < std::size(session); ++i)
        Press("Ctrl+Z");
    QVERIFY(!Modified(harness));
    Press("Ctrl+S");
    QCOMPARE(ReadBytes(file), original);

    for (std::size_t i = 0; i < std::size(session); ++i)
        Press("Ctrl+Y");
    Press("Ctrl+S");
    QCOMPARE(ReadBytes(file), ReadBytes(byTool));
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(harness.questions.isEmpty());
}

// Supplies a main with a QApplication, which widgets need. The include after it brings in the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
