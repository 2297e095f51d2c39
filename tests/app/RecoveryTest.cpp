// Recovery after the editor ended without closing properly: the journal its
// edits left is offered at the next start, and recovered, discarded or kept.
// The editor's end is played by copying its journal while it runs: the copy
// is a journal no running process holds, as a killed editor leaves it.
#include "AppHarness.h"

#include "DocManager.h"
#include "JournalFile.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "OpenStringFile.h"
#include "StringTextEdit.h"
#include "TableHistory.h"
#include "TestFiles.h"
#include "TypingJournal.h"

#include <QAction>
#include <QDateTime>
#include <QPushButton>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;
using kavrin::test::TypeIntoTextBox;
using kavrin::test::WriteStringFile;

namespace {

const QString kQuestion =
    QStringLiteral("KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?");

QStringList Texts(AppHarness& harness)
{
    QStringList texts;
    for (const StringRecord& record : harness.app().GetDocument().m_records)
        texts << QString::fromLatin1(TextOf(record));
    return texts;
}

void Click(AppHarness& harness, const char* button)
{
    harness.frame().findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

void ApplyAt(AppHarness& harness, std::uint32_t position, const QString& text)
{
    QVERIFY(harness.frame().GetActiveView()->ShowString(position));
    TypeIntoTextBox(harness, text);
    Click(harness, "IDC_APPLY");
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        files.push_back(entry->path());
    std::sort(files.begin(), files.end());
    return files;
}

// What a killed editor leaves: its journal and copy of the file under names
// no running process holds.
void LeaveJournalBehind()
{
    int n = 0;
    for (const std::filesystem::path& file : FilesIn(RecoveryFolder())) {
        if (file.extension() != ".journal")
            continue;
        const std::string left = "left-" + std::to_string(n++);
        std::filesystem::copy_file(file, file.parent_path() / (left + ".journal"));
        std::filesystem::path base = file;
        base.replace_extension(".base");
        if (std::filesystem::exists(base))
            std::filesystem::copy_file(base, file.parent_path() / (left + ".base"));
    }
    QVERIFY(n > 0);
}

QString Now() { return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm")); }

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // No journal an earlier test left is offered to the next.
    void init() { std::filesystem::remove_all(RecoveryFolder()); }
    void recoverGivesTheTableItsUndoHistoryAndTheTypedText();
    void discardRemovesAndLaterKeeps_data();
    void discardRemovesAndLaterKeeps();
    void fileChangedSinceOpensAsUntitled();
    void startWithoutFileOffersTheMostRecentAndAnotherFileNothing();
    void saveAndDiscardLeaveNoJournal();

private:
    // An editor session on game.str ("one", "two", "three"): two Apply
    // Changes, an undo, and text typed into the box; then it is "killed".
    void LeaveSession(const std::filesystem::path& file, bool keepTyping = false);
    // The question about the journal LeaveSession left (its last record
    // was made in the minute it ended, or the one before).
    [[nodiscard]] bool IsQuestionAboutSession(const QStringList& questions) const
    {
        return questions.size() == 1
               && (questions[0] == kQuestion.arg("game.str", "3 edits", m_leftAt)
                   || questions[0] == kQuestion.arg("game.str", "3 edits", m_before));
    }

    QString m_before;
    QString m_leftAt;
};

void RecoveryTest::LeaveSession(const std::filesystem::path& file, bool keepTyping)
{
    WriteStringFile(file, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    m_before = Now();
    AppHarness editor;
    QVERIFY(editor.Start({Path(file)}));
    ApplyAt(editor, 1, QStringLiteral("TWO"));
    ApplyAt(editor, 2, QStringLiteral("THREE"));
    editor.frame().findChild<QAction*>(QStringLiteral("ID_EDIT_UNDO"))->trigger();
    TypeIntoTextBox(editor, QStringLiteral("typed"));
    QCOMPARE(Texts(editor), (QStringList{"one", "TWO", "three"}));
    // Typing is written at most every two seconds.
    if (keepTyping) {
        const std::filesystem::path journal = editor.app().GetOpenFile().Journal().Path();
        QTRY_VERIFY_WITH_TIMEOUT(kavrin::test::ReadBytes(journal).find("typed") != std::string::npos, 10000);
    }
    m_leftAt = Now();
    editor.app().GetOpenFile().Journal().WaitForBaseCopy();
    LeaveJournalBehind();
}

void RecoveryTest::recoverGivesTheTableItsUndoHistoryAndTheTypedText()
{
    TempDir dir;
    const auto file = dir / "game.str";
    LeaveSession(file, true);

    AppHarness harness;
    harness.answers = {SaveAnswer::save}; // Recover
    QVERIFY(harness.Start({Path(file)}));
    QVERIFY2(IsQuestionAboutSession(harness.questions), qPrintable(harness.questions.join('\n')));
    QCOMPARE(Texts(harness), (QStringList{"one", "TWO", "three"}));
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.GetPathName(), file);
    CKavrinStrEditView* view = harness.frame().GetActiveView();
    QCOMPARE(view->CurrentPosition(), std::optional<std::uint32_t>(2));
    QCOMPARE(view->TextBox()->toPlainText(), QStringLiteral("typed"));

    // The steps are on the undo history as they were: the undone one can be
    // redone, and undoing the rest gives the file, which needs no save.
    CTableHistory& history = harness.app().GetOpenFile().History();
    QVERIFY(history.CanRedo());
    history.Redo();
    QCOMPARE(Texts(harness), (QStringList{"one", "TWO", "THREE"}));
    history.Undo();
    history.Undo();
    QCOMPARE(Texts(harness), (QStringList{"one", "two", "three"}));
    QVERIFY(!doc.IsModified());
    QVERIFY(!history.CanUndo());
}

void RecoveryTest::discardRemovesAndLaterKeeps_data()
{
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("Discard") << SaveAnswer::discard;
    QTest::newRow("Later") << SaveAnswer::cancel;
}

void RecoveryTest::discardRemovesAndLaterKeeps()
{
    QFETCH(SaveAnswer, answer);
    TempDir dir;
    const auto file = dir / "game.str";
    LeaveSession(file);
    {
        AppHarness harness;
        harness.answers = {answer};
        QVERIFY(harness.Start({Path(file)}));
        QCOMPARE(harness.questions.size(), 1);
        QCOMPARE(Texts(harness), (QStringList{"one", "two", "three"}));
        QVERIFY(!harness.app().GetDocument().IsModified());
        QCOMPARE(FilesIn(RecoveryFolder()).empty(), answer == SaveAnswer::discard);
    }
    if (answer != SaveAnswer::cancel)
        return;
    // Kept for the next start, which offers it again.
    AppHarness again;
    again.answers = {SaveAnswer::save};
    QVERIFY(again.Start({Path(file)}));
    QCOMPARE(again.questions.size(), 1);
    QCOMPARE(Texts(again), (QStringList{"one", "TWO", "three"}));
}

void RecoveryTest::fileChangedSinceOpensAsUntitled()
{
    TempDir dir;
    const auto file = dir / "game.str";
    LeaveSession(file);
    WriteStringFile(file, {QStringLiteral("another")});

    AppHarness harness;
    harness.answers = {SaveAnswer::save};
    QVERIFY(harness.Start({Path(file)}));
    QCOMPARE(harness.questions.size(), 1);
    QVERIFY2(harness.questions.at(0).endsWith(QStringLiteral(
                 "game.str has changed since: the recovered table opens as a new, untitled document.")),
             qPrintable(harness.questions.at(0)));
    QCOMPARE(Texts(harness), (QStringList{"one", "TWO", "three"}));
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    QVERIFY(doc.GetPathName().empty());
    QCOMPARE(harness.app().GetDocManager().DocumentTitle(), QStringLiteral("Untitled"));
    QVERIFY(doc.IsModified());
    // No state of its history is a saved file.
    CTableHistory& history = harness.app().GetOpenFile().History();
    while (history.CanUndo())
        history.Undo();
    QVERIFY(doc.IsModified());
}

void RecoveryTest::startWithoutFileOffersTheMostRecentAndAnotherFileNothing()
{
    TempDir dir;
    const auto file = dir / "game.str";
    LeaveSession(file);
    WriteStringFile(dir / "other.str", {QStringLiteral("other")});
    {
        AppHarness other;
        QVERIFY(other.Start({Path(dir / "other.str")}));
        QVERIFY(other.questions.isEmpty());
    }
    AppHarness harness;
    harness.answers = {SaveAnswer::save};
    QVERIFY(harness.Start());
    QVERIFY2(IsQuestionAboutSession(harness.questions), qPrintable(harness.questions.join('\n')));
    QCOMPARE(harness.app().GetDocument().GetPathName(), file);
    QCOMPARE(Texts(harness), (QStringList{"one", "TWO", "three"}));
}

void RecoveryTest::saveAndDiscardLeaveNoJournal()
{
    TempDir dir;
    const auto file = dir / "game.str";
    WriteStringFile(file, {QStringLiteral("one"), QStringLiteral("two")});
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    QVERIFY(FilesIn(RecoveryFolder()).empty());
    ApplyAt(harness, 0, QStringLiteral("ONE"));
    harness.app().GetOpenFile().Journal().WaitForBaseCopy();
    const std::vector<std::filesystem::path> kept = FilesIn(RecoveryFolder());
    QCOMPARE(kept.size(), std::size_t{2});
    QCOMPARE(kept[0].extension(), std::filesystem::path(".base"));
    QCOMPARE(kept[1].extension(), std::filesystem::path(".journal"));
    QVERIFY(harness.app().GetDocManager().OnFileSave());
    QVERIFY(FilesIn(RecoveryFolder()).empty());
    // The typing still to be written when the file was saved is gone with
    // the journal: no journal comes back for it.
    QTest::qWait(CTypingJournal::kIntervalMs + 200);
    QVERIFY(FilesIn(RecoveryFolder()).empty());
    ApplyAt(harness, 1, QStringLiteral("TWO"));
    QVERIFY(!FilesIn(RecoveryFolder()).empty());
    harness.answers = {SaveAnswer::discard};
    QVERIFY(harness.app().GetDocManager().OnFileNew());
    QVERIFY(FilesIn(RecoveryFolder()).empty());
}

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
