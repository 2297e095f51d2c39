// Undo and Redo of the form's table edits: what the form shows afterwards and
// how far back the history goes.
#include "FormFixture.h"

#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void formShowsTheTouchedStringAfterUndoAndRedo_data();
    void formShowsTheTouchedStringAfterUndoAndRedo();
    void historyKeepsTheLastThousandSteps();
    void redoWaitsForTextTypedSinceTheUndo();
};

namespace {

// Game strings with the group's first run among them, then added strings.
std::vector<StringRecord> TableWithGroup()
{
    return {Rec(0x0100, 36, "g0"),   Rec(0x2400, 36, "run1"), Rec(0x2400, 68, "run2"), Rec(0x2500, 36, "g3"),
            Rec(0xE901, 36, "a4"),   Rec(0xE901, 68, "a5"),   Rec(0xE901, 100, "a6")};
}

void TypeText(Form& form, const QString& text)
{
    form.textBox->setFocus();
    form.textBox->selectAll();
    QTest::keyClicks(form.textBox, text);
}

} // namespace

void UndoTest::formShowsTheTouchedStringAfterUndoAndRedo_data()
{
    QTest::addColumn<QString>("to");      // clicks to the string the edit is made on
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("away");    // clicks elsewhere before the undo
    QTest::addColumn<QString>("undone");  // shown after the undo
    QTest::addColumn<bool>("added");      // Insert and Remove enabled then
    QTest::addColumn<QString>("redone");  // shown after the redo
    QTest::newRow("Apply Changes") << "NNNNN" << "IDC_APPLY" << "N" << "59649/68:a5" << true << "59649/68:new";
    QTest::newRow("Insert") << "NNNNN" << "IDC_INSERT" << "N" << "59649/68:a5" << true << "59649/68:new";
    QTest::newRow("Append at the end") << "NNNN" << "IDC_APPEND" << "BB" << "59649/100:a6" << true
                                       << "59649/132:new";
    QTest::newRow("Append to the group") << "N" << "IDC_APPEND" << "N" << "9472/36:g3" << false << "9216/100:new";
    QTest::newRow("Remove: the restored string") << "NNNNN" << "IDC_REMOVE" << "B" << "59649/68:a5" << true
                                                 << "59649/68:a6";
}

void UndoTest::formShowsTheTouchedStringAfterUndoAndRedo()
{
    QFETCH(QString, to);
    QFETCH(QString, button);
    QFETCH(QString, away);
    QFETCH(QString, undone);
    QFETCH(bool, added);
    QFETCH(QString, redone);
    Form form;
    form.Open(TableWithGroup());
    const QStringList original = form.Records();
    form.Navigate(to);
    TypeText(form, QStringLiteral("new"));
    form.Click(button.toLatin1().constData());
    const QStringList edited = form.Records();
    form.Navigate(away);

    form.Undo();
    QCOMPARE(form.Records(), original);
    QCOMPARE(form.Shown(), undone);
    QCOMPARE(form.Enabled("IDC_INSERT"), added);
    QCOMPARE(form.Enabled("IDC_REMOVE"), added);
    QCOMPARE(form.Records().at(form.SpinPos()), undone);

    form.Navigate(away);
    form.Redo();
    QCOMPARE(form.Records(), edited);
    QCOMPARE(form.Shown(), redone);
    QCOMPARE(form.Records().at(form.SpinPos()), redone);
    QVERIFY(form.messages.isEmpty());
}

// The oldest steps go first; a document whose first edits can no longer be
// undone stays modified however far back it is undone.
void UndoTest::historyKeepsTheLastThousandSteps()
{
    Form form;
    form.Open({Rec(0xE901, 36, "original")});
    QCOMPARE(form.history.Stack().undoLimit(), CUndoHistory::kUndoLimit);
    QCOMPARE(CUndoHistory::kUndoLimit, 1000);
    for (int i = 0; i <= 1000; ++i) {
        form.textBox->setPlainText(QString::number(i));
        form.Click("IDC_APPLY");
    }
    QCOMPARE(form.history.Stack().count(), 1000);
    for (int i = 0; i < 1001; ++i)
        form.Undo();
    QCOMPARE(form.Text(), QStringLiteral("0"));
    QCOMPARE(form.Records(), QStringList{"59649/36:0"});
    QVERIFY(form.doc.IsModified());
    form.Redo();
    QCOMPARE(form.Text(), QStringLiteral("1"));
}

// Even where no string is shown: the box of an empty table holds the text for
// the next Append.
void UndoTest::redoWaitsForTextTypedSinceTheUndo()
{
    Form form;
    form.Open({});
    TypeText(form, QStringLiteral("first"));
    form.Click("IDC_APPEND");
    form.Undo();
    QVERIFY(form.Records().isEmpty());
    TypeText(form, QStringLiteral("scratch"));
    form.Redo();
    QVERIFY(form.Records().isEmpty());
    QCOMPARE(form.Text(), QStringLiteral("scratch"));
    form.Click("IDC_APPEND");
    QCOMPARE(form.Records(), QStringList{"59649/36:scratch"});
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
