// What keeps a file safe around a save: the backup of the file as it was,
// and another program's change to the open file, noticed and asked about.
#include "AppHarness.h"

#include "DocManager.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "SaveBackups.h"
#include "TableEdits.h"
#include "TestFiles.h"

#include <QAction>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::ReadBytes;
using kavrin::test::TempDir;
using kavrin::test::WriteStringFile;

namespace {

// The tests compare whole questions with these two texts, so a change to the editor's wording has
// to be made here as well. The name filled in for %1 is the bare file name, "game.str", without
// its folder.
const QString kReloadQuestion = QStringLiteral("%1 has been changed by another program. Reload it?");
const QString kOverwriteQuestion =
    QStringLiteral("%1 has been changed by another program since it was read. Overwrite it?");

// Edits the string at position 0 as a planned edit applied to the document, without going through
// the text box. A failed QVERIFY returns from this helper only: the test is marked failed, but its
// caller runs on.
void ReplaceFirstText(AppHarness& harness, const std::string& text)
{
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    PlannedEdit edit = PlanReplaceText(doc.Table(), 0, text);
    QVERIFY(edit.ok());
    doc.Apply(edit.TakeEdit());
}

std::string FirstText(AppHarness& harness) { return std::string(TextOf(harness.app().GetDocument().m_records[0])); }

// The result matters to the callers: it is false when the user answers a question of the save with
// Cancel.
bool Save(AppHarness& harness) { return harness.app().GetDocManager().OnFileSave(); }

// Another program writes `from`'s bytes over `target`: in place, or as a new
// file renamed over it, as editors and patchers do.
void WriteFromOtherProgram(const std::filesystem::path& from, const std::filesystem::path& target, bool rename)
{
    // The two ways differ in what becomes of the file. Redirecting cat truncates and refills the
    // same file, while mv within one folder puts a different file under the name, which a watch on
    // the old file alone would lose.
    const QString script = rename ? QStringLiteral("cp \"$1\" \"$2.new\" && mv \"$2.new\" \"$2\"")
                                  : QStringLiteral("cat \"$1\" > \"$2\"");
    // The argument after the script becomes $0, so the paths arrive as $1 and $2, and the quotes
    // in the script keep a path with spaces in one piece. The call blocks until the shell has
    // ended: the change is complete on return, but the editor can learn of it only when events run
    // again.
    QCOMPARE(QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"),
                                                            Path(from), Path(target)}),
             0);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Every test works in a temporary folder of its own.
class SafetyNetTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The switch is static, so the test that turns it
    // off could otherwise leave the next one without backups.
    void init() { CSaveBackups::SetEnabled(true); }
    void backupIsKeptOncePerSession();
    void backupGoesBesideTheLinkTarget();
    void backupThatCannotBeMadeAsks_data();
    void backupThatCannotBeMadeAsks();
    void backupsCanBeSwitchedOff();
    void backupWhoseNameIsAFolderAsks();
    void outsideChangeIsAskedAbout_data();
    void outsideChangeIsAskedAbout();
    void outsideChangeWaitsForTheWindow();
    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();
    void ownSavesAreNoChange();
    void guardStaysAwakeAfterEverySave_data();
    void guardStaysAwakeAfterEverySave();
};

// Follows the backup through two sessions. Saving "first" and then "second" leaves the original in
// game.str.bak; saving "third" in a new session replaces it with the file holding "second".
void SafetyNetTest::backupIsKeptOncePerSession()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("original")});
    const std::string original = ReadBytes(file);
    std::string firstSession;
    {
        // The inner block ends the first session: its harness is destroyed before the second one
        // starts on the same file.
        AppHarness harness;
        QVERIFY(harness.Start({Path(file)}));
        ReplaceFirstText(harness, "first");
        QVERIFY(Save(harness));
        QCOMPARE(ReadBytes(dir / "game.str.bak"), original);
        ReplaceFirstText(harness, "second");
        QVERIFY(Save(harness));
        // The later saves of the session keep the file as it was before it.
        QCOMPARE(ReadBytes(dir / "game.str.bak"), original);
        firstSession = ReadBytes(file);
        // Without this difference the last comparison with the backup could not tell a renewed
        // backup from the old one.
        QVERIFY(firstSession != original);
    }
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    ReplaceFirstText(harness, "third");
    QVERIFY(Save(harness));
    QCOMPARE(ReadBytes(dir / "game.str.bak"), firstSession);
    QVERIFY(harness.messages.isEmpty());
}

void SafetyNetTest::backupGoesBesideTheLinkTarget()
{
    TempDir dir;
    std::filesystem::create_directory(dir / "game");
    const auto target = dir / "game" / "Kavrin.str";
    WriteStringFile(target, {QStringLiteral("original")});
    const std::string original = ReadBytes(target);
    std::filesystem::create_symlink(target, dir / "link.str");
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "link.str")}));
    ReplaceFirstText(harness, "changed");
    QVERIFY(Save(harness));
    QCOMPARE(ReadBytes(dir / "game" / "Kavrin.str.bak"), original);
    QVERIFY(!std::filesystem::exists(dir / "link.str.bak"));
    // A save that renamed a new file over the opened path would turn the link into an ordinary
    // file and leave the target as it was. This check and the next rule out both.
    QVERIFY(std::filesystem::is_symlink(dir / "link.str"));
    QVERIFY(ReadBytes(target) != original);
}

void SafetyNetTest::backupThatCannotBeMadeAsks_data()
{
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save Without Backup") << SaveAnswer::save << true;
    QTest::newRow("Cancel") << SaveAnswer::cancel << false;
}

// A name that is as long as a name may be leaves no room for ".bak".
void SafetyNetTest::backupThatCannotBeMadeAsks()
{
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, saved);
    TempDir dir;
    // 251 letters and the 4 of ".str" make 255 bytes, the usual limit for one name on Linux; with
    // ".bak" it would be 259, which the system refuses with the error text checked below.
    const std::string name = std::string(255 - 4, 'k') + ".str";
    const auto file = dir / name;
    WriteStringFile(file, {QStringLiteral("original")});
    const std::string original = ReadBytes(file);
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    ReplaceFirstText(harness, "changed");
    harness.answer = answer;
    QCOMPARE(Save(harness), saved);
    QCOMPARE(harness.questions.size(), 1);
    QVERIFY2(harness.questions.at(0).startsWith(QStringLiteral("Cannot keep a backup of")), qPrintable(harness.questions.at(0)));
    QVERIFY(harness.questions.at(0).contains(QStringLiteral("File name too long")));
    // Both outcomes hang on the same flag: after Save Without Backup the file differs and the
    // document is unmodified, after Cancel the file has its old bytes and the edit is still
    // unsaved.
    QCOMPARE(ReadBytes(file) != original, saved);
    QCOMPARE(harness.app().GetDocument().IsModified(), !saved);
}

void SafetyNetTest::backupsCanBeSwitchedOff()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("original")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    QAction* item = harness.frame().findChild<QAction*>(QStringLiteral("ID_FILE_KEEP_BACKUPS"));
    // findChild gives null when no action has that name, so the pointer is tested before its
    // state. The item has to start checked, because trigger() flips it.
    QVERIFY(item && item->isChecked());
    item->trigger();
    QVERIFY(!CSaveBackups::Enabled());
    ReplaceFirstText(harness, "changed");
    QVERIFY(Save(harness));
    QVERIFY(!std::filesystem::exists(dir / "game.str.bak"));
}

// The backup's name is taken by a folder: the save asks before it writes,
// and once saved without a backup takes nothing of its own for another
// program's change, and leaves no temporary name behind.
void SafetyNetTest::backupWhoseNameIsAFolderAsks()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("original")});
    std::filesystem::create_directory(dir / "game.str.bak");
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    ReplaceFirstText(harness, "changed");
    harness.answers = {SaveAnswer::save}; // Save Without Backup
    QVERIFY(Save(harness));
    QCOMPARE(harness.questions.size(), 1);
    QVERIFY2(harness.questions.at(0).contains(QStringLiteral("game.str.bak\": it is a folder.")),
             qPrintable(harness.questions.at(0)));
    QCOMPARE(FirstText(harness), "changed");
    // Waiting runs the event loop, so a late notice about the editor's own save would have time to
    // raise a second question.
    QTest::qWait(400);
    QVERIFY2(harness.questions.size() == 1, qPrintable(harness.questions.join('\n')));
    QVERIFY2(harness.messages.isEmpty(), qPrintable(harness.messages.join('\n')));
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names << QString::fromStdString(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared. Any further file in the folder makes the lists differ.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("game.str"), QStringLiteral("game.str.bak")}));
}

void SafetyNetTest::outsideChangeIsAskedAbout_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("written in place, Reload") << false << SaveAnswer::save;
    QTest::newRow("renamed over, Reload") << true << SaveAnswer::save;
    QTest::newRow("written in place, Keep Mine") << false << SaveAnswer::cancel;
}

// The window is active: the question comes as soon as the watch tells of
// the change. A rename over the file is seen, and so is a second change
// after it.
void SafetyNetTest::outsideChangeIsAskedAbout()
{
    QFETCH(bool, rename);
    QFETCH(SaveAnswer, answer);
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("mine")});
    WriteStringFile(dir / "theirs.str", {QStringLiteral("theirs")});
    WriteStringFile(dir / "later.str", {QStringLiteral("later")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    harness.answer = answer;

    WriteFromOtherProgram(dir / "theirs.str", file, rename);
    // Runs events until the list matches or the time is up. Comparing the whole list also shows
    // that one change raised exactly one question.
    QTRY_COMPARE(harness.questions, QStringList{kReloadQuestion.arg("game.str")});
    QCOMPARE(FirstText(harness), answer == SaveAnswer::save ? "theirs" : "mine");
    if (answer != SaveAnswer::save)
        return;

    // Reload with unsaved edits asks about them first.
    ReplaceFirstText(harness, "edited");
    // Emptied so that the comparison below sees only the questions of the second change.
    harness.questions.clear();
    // The answers are used in the order of the questions: save reloads the file, then discard
    // drops "edited", which leaves "later" in the table.
    harness.answers = {SaveAnswer::save, SaveAnswer::discard};
    WriteFromOtherProgram(dir / "later.str", file, rename);
    QTRY_COMPARE(harness.questions,
                 (QStringList{kReloadQuestion.arg("game.str"), QStringLiteral("Save changes to game.str?")}));
    QCOMPARE(FirstText(harness), "later");
}

// Another window is active while the file changes: the question waits until
// the editor's window is active again.
void SafetyNetTest::outsideChangeWaitsForTheWindow()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("mine")});
    WriteStringFile(dir / "theirs.str", {QStringLiteral("theirs")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The other window has to be active before the file changes, or the question would come at
    // once and the wait would go untested.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    WriteFromOtherProgram(dir / "theirs.str", file, true);
    // Long enough for the notice to arrive while the editor is inactive, so the empty list shows a
    // question held back.
    QTest::qWait(500);
    QVERIFY(harness.questions.isEmpty());
    // Set before the window is activated, since the activation is what brings the question up.
    harness.answer = SaveAnswer::save;
    harness.frame().activateWindow();
    QTRY_COMPARE(harness.questions, QStringList{kReloadQuestion.arg("game.str")});
    QCOMPARE(FirstText(harness), "theirs");
}

void SafetyNetTest::saveOverAChangedFileAsks_data()
{
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("Overwrite") << SaveAnswer::save;
    QTest::newRow("Cancel") << SaveAnswer::cancel;
}

// Keep Mine keeps the document; the save after it still asks.
void SafetyNetTest::saveOverAChangedFileAsks()
{
    QFETCH(SaveAnswer, answer);
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("mine")});
    WriteStringFile(dir / "theirs.str", {QStringLiteral("theirs")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    ReplaceFirstText(harness, "edited");
    harness.answers = {SaveAnswer::cancel}; // Keep Mine
    WriteFromOtherProgram(dir / "theirs.str", file, false);
    QTRY_COMPARE(harness.questions.size(), 1);
    // Read after the other program has written, so these are the bytes that Cancel must leave in
    // place and Overwrite must replace.
    const std::string theirs = ReadBytes(file);

    harness.answers = {answer};
    QCOMPARE(Save(harness), answer == SaveAnswer::save);
    // The list is not cleared in between: index 0 is the reload question, index 1 the one the save
    // asked.
    QCOMPARE(harness.questions.at(1), kOverwriteQuestion.arg("game.str"));
    QCOMPARE(ReadBytes(file) == theirs, answer != SaveAnswer::save);
    QCOMPARE(harness.app().GetDocument().IsModified(), answer != SaveAnswer::save);
}

// The second save meets a file the editor wrote itself and must not take it for another program's
// work.
void SafetyNetTest::ownSavesAreNoChange()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("mine")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    for (const char* text : {"one", "two"}) {
        ReplaceFirstText(harness, text);
        QVERIFY(Save(harness));
    }
    QTest::qWait(300);
    QVERIFY2(harness.questions.isEmpty(), qPrintable(harness.questions.join('\n')));
}

void SafetyNetTest::guardStaysAwakeAfterEverySave_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over") << true;
}

// Keep Mine, an edit, a save that overwrites the change: the next change by
// another program is asked about all the same, and so is the one after it.
void SafetyNetTest::guardStaysAwakeAfterEverySave()
{
    QFETCH(bool, rename);
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("mine")});
    WriteStringFile(dir / "theirs.str", {QStringLiteral("theirs")});
    WriteStringFile(dir / "later.str", {QStringLiteral("later")});
    WriteStringFile(dir / "last.str", {QStringLiteral("last")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));

    harness.answers = {SaveAnswer::cancel}; // Keep Mine
    WriteFromOtherProgram(dir / "theirs.str", file, rename);
    QTRY_COMPARE(harness.questions, QStringList{kReloadQuestion.arg("game.str")});
    ReplaceFirstText(harness, "edited");
    harness.answers = {SaveAnswer::save}; // Overwrite
    QVERIFY(Save(harness));
    QCOMPARE(harness.questions.last(), kOverwriteQuestion.arg("game.str"));
    QTest::qWait(300);
    // Two questions in all, the reload and the overwrite: the wait shows that the save just made
    // raised none.
    QCOMPARE(harness.questions.size(), 2);

    // Two rounds, because the save at the end of the first must itself leave the guard working;
    // only the change from last.str shows that it did.
    for (const char* other : {"later.str", "last.str"}) {
        harness.questions.clear();
        harness.answers = {SaveAnswer::cancel};
        WriteFromOtherProgram(dir / other, file, rename);
        QTRY_COMPARE(harness.questions, QStringList{kReloadQuestion.arg("game.str")});
        QCOMPARE(FirstText(harness), "edited");
        ReplaceFirstText(harness, "edited");
        harness.answers = {SaveAnswer::save};
        QVERIFY(Save(harness));
    }
}

// The class with Q_OBJECT is defined in this source file, so the output of moc is included after
// it.
QTEST_MAIN(SafetyNetTest)
#include "SafetyNetTest.moc"
