// The editor started under LANG=de_DE.UTF-8 (the test's environment), as a
// German desktop starts it: its menus, and Qt's own buttons, in German.
#include "AppHarness.h"

#include "CommandIds.h"
#include "MainFrame.h"
#include "MessageText.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "TableEdits.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void menusAreGerman();
    void qtsOwnButtonsAreGerman();
    void refusalsAreGerman();
};

void TranslationTest::menusAreGerman()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    QStringList titles;
    for (QAction* title : harness.frame().menuBar()->actions())
        titles << title->text();
    // Only the first four titles and the last are compared, so menus between them can change
    // without touching this test.
    QCOMPARE(titles.mid(0, 4), (QStringList{"&Datei", "&Bearbeiten", "&Gehe zu", "&Ansicht"}));
    QCOMPARE(titles.last(), QStringLiteral("&Hilfe"));
    QCOMPARE(harness.frame().Action(ID_FILE_OPEN)->text(), QStringLiteral("Ö&ffnen..."));
    QCOMPARE(harness.frame().Action(ID_FILE_OPEN_ORIGINAL)->text(), QStringLiteral("Ori&ginal öffnen..."));
    QCOMPARE(harness.frame().Action(ID_APP_EXIT)->text(), QStringLiteral("&Beenden"));
}

void TranslationTest::qtsOwnButtonsAreGerman()
{
    AppHarness harness;
    QVERIFY(harness.Start({QStringLiteral(KAVRIN_SOURCE_DIR "/examples/sample.str")}));
    // Stays empty if the dialog has no button box, and the comparison below then fails. The hook
    // reads the text while the dialog is up, inside the trigger.
    QString cancel;
    harness.onDialog = [&cancel](QDialog& dialog) {
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    };
    harness.frame().Action(ID_FILE_IMPORT)->trigger();
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
}

void TranslationTest::refusalsAreGerman()
{
    AppHarness harness;
    QVERIFY(harness.Start({QStringLiteral(KAVRIN_SOURCE_DIR "/examples/sample.str")}));
    // The table's own refusals, as the window shows them: the text in German,
    // the arguments in their places.
    // A text the file cannot hold, applied on the form.
    QPlainTextEdit* box = kavrin::test::TextBox(harness);
    box->selectAll();
    // With everything selected, the insertion replaces the whole text. The character is then the
    // first one, which is why the message says "an Stelle 1".
    box->insertPlainText(QStringLiteral("Ж")); // pasted: QtTest types ASCII only
    harness.frame().findChild<QPushButton*>(QStringLiteral("IDC_APPLY"))->click();
    QCOMPARE(harness.messages, (QStringList{"Der Text kann nicht gespeichert werden: Das Zeichen \"Ж\" (U+0416) an Stelle 1 "
                                            "ist nicht in der Codepage der String-Datei (Windows-1252)."}));
    // The table is held as const and the removals are only checked, not carried out, so the second
    // check still sees all 300 strings of the sample.
    const CStringTable& table = harness.frame().GetActiveView()->GetDocument()->Table();
    // Position 0 exists but belongs to the part that may not be deleted, while 500 lies past the
    // end. Two different refusals are covered, the second with both numbers filled into the German
    // sentence.
    QCOMPARE(MessageText(CheckRemoveString(table, 0).refusal()),
             QStringLiteral("Fehler: Dieses Programm löscht keine ursprünglichen Teile von Kavrin.str"));
    QCOMPARE(MessageText(CheckRemoveString(table, 500).refusal()),
             QStringLiteral("An Position 500 steht kein String: Die Tabelle enthält 300 Strings."));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
