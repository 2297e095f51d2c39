// File, Compare With... in the real window: the list of differences, a
// string shown from it, and the other file's text taken as an undoable edit.
#include "AppHarness.h"

#include "CommandIds.h"
#include "CompareDialog.h"
#include "DocManager.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "TestFiles.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;
using kavrin::test::TextBox;
using kavrin::test::TypeIntoTextBox;
using kavrin::test::WriteStringFile;

namespace {

// Each row as "kind key | this | other".
QStringList Rows(QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << item->text(0) + " " + item->text(1) + " | " + item->text(2) + " | " + item->text(3);
    }
    return rows;
}

void DoubleClickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->setCurrentItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A double click is a press and release, then a second press that the
    // view takes as the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class CompareWithTest : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ClearProfile(); }
    void listsTheDifferencesAndTakesTheOtherText();
    void fileThatCannotBeReadIsReported();
};

void CompareWithTest::listsTheDifferencesAndTakesTheOtherText()
{
    TempDir dir;
    // Array ID 256, String Indexes 0, 32, 64, ...
    WriteStringFile(dir / "mine.str", {"one", "two", "three"});
    WriteStringFile(dir / "game.str", {"one", "zwei"});
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "mine.str")}));
    harness.chosenFile = Path(dir / "game.str");
    harness.frame().Action(ID_FILE_COMPARE)->trigger();
    auto* dialog = harness.frame().findChild<CCompareDialog*>(QStringLiteral("IDD_COMPARE"));
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("IDC_DIFF_LIST"));
    auto* take = dialog->findChild<QPushButton*>(QStringLiteral("IDC_TAKE_OTHER"));
    QVERIFY(list && take);
    QCOMPARE(Rows(list), (QStringList{"changed @256:32 | two | zwei", "only here @256:64 | three | "}));
    // The list and the summary call each kind by the same word; the two
    // texts' columns are alike.
    auto* summary = dialog->findChild<QLabel*>();
    QVERIFY(summary);
    QCOMPARE(summary->text(), QStringLiteral("Against game.str: 1 changed, 0 only there, 1 only here, 0 moved."));
    QCOMPARE(list->header()->sectionSize(2), list->header()->sectionSize(3));

    // The form holds typing: it is asked about before another string shows.
    TypeIntoTextBox(harness, "typed");
    harness.answer = SaveAnswer::discard;
    DoubleClickRow(list, 1);
    QCOMPARE(harness.questions.size(), 1);
    QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("three"));

    // Enter on a row shows its string, as a double click does; the list stays.
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("two"));
    QVERIFY(dialog->isVisible());

    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(!take->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(take->isEnabled());
    QTest::mouseClick(take, Qt::LeftButton);
    CKavrinStrEditDoc& doc = harness.app().GetDocument();
    QCOMPARE(std::string(TextOf(doc.m_records[1])), "zwei");
    QVERIFY(doc.IsModified());
    QCOMPARE(Rows(list), (QStringList{"only here @256:64 | three | "}));

    harness.frame().Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(std::string(TextOf(doc.m_records[1])), "two");
    QVERIFY(!doc.IsModified());
    QCOMPARE(Rows(list).size(), 2);
}

void CompareWithTest::fileThatCannotBeReadIsReported()
{
    TempDir dir;
    WriteStringFile(dir / "mine.str", {"one"});
    test::WriteBytes(dir / "broken.str", "\x05");
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "mine.str")}));
    harness.chosenFile = Path(dir / "broken.str");
    harness.frame().Action(ID_FILE_COMPARE)->trigger();
    QCOMPARE(harness.messages.size(), 1);
    QVERIFY2(harness.messages.at(0).contains(QStringLiteral("broken.str")), qPrintable(harness.messages.at(0)));
    QVERIFY(!harness.frame().findChild<CCompareDialog*>(QStringLiteral("IDD_COMPARE")));
}

QTEST_MAIN(CompareWithTest)
#include "CompareWithTest.moc"
