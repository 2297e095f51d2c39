// The glossary in a translator's session: chosen in Tools, Glossary... and
// kept with the file, its unsaved edits asked about, the Terms dock following
// the shown string's original, a term's translation put in as typing, Add
// Term, and the glossary check among the form's checks.
#include "AppHarness.h"

#include "CommandIds.h"
#include "DocManager.h"
#include "FileGlossary.h"
#include "GlossaryDialog.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "OpenStringFile.h"
#include "OriginalPanel.h"
#include "PerFileSettings.h"
#include "Profile.h"
#include "TermsCommands.h"
#include "TermsDock.h"
#include "TranslationOriginal.h"
#include "TestFiles.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;

namespace {

// The tests name strings by position, and each one has its part: string 0 holds a term its
// translation lacks, string 1 holds none, string 2 holds two. kTranslation pairs with it by index.
// Changed words would also move the cursor positions the tests set, such as 8 to 14 for "to see".
const QStringList kOriginal{"The Stormgate opens.", "Nothing to see.", "Open the gate, Captain Orsa!"};
const QStringList kTranslation{"Das Tor geht auf.", "Nichts zu sehen.", "Offne das Tor!"};
// The fields are bare and the lines end in \n, while the program writes quoted fields and \r\n, so
// the bytes on disk tell whether it has saved. Row 0 is Stormgate, row 1 gate, row 2 Captain Orsa;
// gate has an empty note.
const std::string kTerms = "term,translation,note\nStormgate,Sturmtor,the northern gate\ngate,Tor,\n"
                           "Captain Orsa,Hauptfrau Orsa,a woman\n";

// de.str translated from en.str, started with its original; terms.csv beside them.
struct Session {
    // Declared before harness: members are built in this order and destroyed in reverse, so the
    // program is gone before its folder object is.
    TempDir dir;
    AppHarness harness;

    Session()
    {
        test::WriteStringFile(dir / "en.str", kOriginal);
        test::WriteStringFile(dir / "de.str", kTranslation);
        test::WriteBytes(dir / "terms.csv", kTerms);
    }
    // To be called, and its result checked, before the accessors below: form() dereferences the
    // active view and dock() goes through the window.
    bool Start() { return harness.Start({Path(dir / "de.str"), QStringLiteral("--source"), Path(dir / "en.str")}); }
    CFileGlossary& glossary() { return harness.app().GetOpenFile().Glossary(); }
    CKavrinStrEditView& form() { return *harness.frame().GetActiveView(); }
    CTermsDock& dock() { return harness.frame().Terms().Dock(); }
    // Tools, Glossary... with look run on the dialog while it is open.
    void InGlossaryDialog(const std::function<void(CGlossaryDialog&)>& look)
    {
        // The cast is to a reference, so a dialog of another class throws std::bad_cast instead of
        // being passed over. look is captured by reference, which holds because trigger() runs the
        // dialog before it returns; the handler is cleared afterwards so that no later dialog
        // calls it. A QVERIFY that fails inside look leaves look only, not the test.
        harness.onDialog = [&look](QDialog& dialog) { look(dynamic_cast<CGlossaryDialog&>(dialog)); };
        harness.frame().Action(ID_TOOLS_GLOSSARY)->trigger();
        harness.onDialog = {};
    }
    void OpenTerms()
    {
        // The answer to the file dialog that OnOpen asks through. It stays set after the call, so
        // a test that saves under another name has to set chosenFile again.
        harness.chosenFile = Path(dir / "terms.csv");
        InGlossaryDialog([](CGlossaryDialog& dialog) { dialog.OnOpen(); });
    }
    // Column 0 is the term's number, 1 the term, 2 its translation and 3 its note. A dock with no
    // terms gives an empty list.
    QStringList DockColumn(int column)
    {
        QStringList texts;
        for (int i = 0; i < dock().List().topLevelItemCount(); ++i)
            texts << dock().List().topLevelItem(i)->text(column);
        return texts;
    }
};

// Setting the item's text makes the table report a change, as an edit by hand does, and so the
// dialog counts as modified. The cell must already have an item: item() gives null for an empty
// cell, so a new row needs OnNewTerm first.
void EditCell(CGlossaryDialog& dialog, int row, int column, const QString& text)
{
    dialog.findChild<QTableWidget*>(QStringLiteral("IDC_GLOSSARY_TERMS"))->item(row, column)->setText(text);
}

} // namespace

class GlossaryTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The glossary chosen for a file and the dock's
    // visibility are kept in the profile, so without this one test's choices would show up in the
    // next.
    void init() { test::ClearProfile(); }
    void glossaryIsKeptWithTheFileAndCarriedBySaveAs();
    void aGlossaryThatHasGoneIsSaidOnceAndForgotten();
    void unsavedEditsAreAskedAboutBeforeTheyGo_data();
    void unsavedEditsAreAskedAboutBeforeTheyGo();
    void searchShowsTheMatchingTerms();
    void aNewGlossaryIsSavedAsItsNameSays();
    void termsDockFollowsTheShownString();
    void aTermsTranslationIsTypedAtTheCursor();
    void addTermTakesBothSelections();
    void theGlossaryCheckIsAmongTheFormsChecks();
};

void GlossaryTest::glossaryIsKeptWithTheFileAndCarriedBySaveAs()
{
    Session session;
    QVERIFY(session.Start());
    QVERIFY(!session.glossary().IsOpen());
    session.OpenTerms();
    QCOMPARE(session.glossary().Path(), Path(session.dir / "terms.csv"));
    QCOMPARE(session.glossary().Terms()->Terms().terms.size(), std::size_t{3});

    CDocManager& files = session.harness.app().GetDocManager();
    // A file no glossary was ever chosen for: opening it must close the glossary of de.str rather
    // than carry it along, and going back to de.str must bring it back without asking.
    test::WriteStringFile(session.dir / "other.str", kTranslation);
    QVERIFY(files.OpenDocumentFile(Path(session.dir / "other.str")));
    QVERIFY(!session.glossary().IsOpen());
    QVERIFY(files.OpenDocumentFile(Path(session.dir / "de.str")));
    QCOMPARE(session.glossary().Path(), Path(session.dir / "terms.csv"));

    session.harness.chosenFile = Path(session.dir / "de-2.str");
    QVERIFY(files.OnFileSaveAs());
    // Read through a settings object of its own, so this sees what was stored for the new name and
    // not only what the open file holds.
    QCOMPARE(CPerFileSettings().GlossaryOf(Path(session.dir / "de-2.str")), Path(session.dir / "terms.csv"));
    QVERIFY(session.harness.messages.isEmpty());
}

void GlossaryTest::aGlossaryThatHasGoneIsSaidOnceAndForgotten()
{
    Session session;
    QVERIFY(session.Start());
    session.OpenTerms();
    std::filesystem::remove(session.dir / "terms.csv");
    CDocManager& files = session.harness.app().GetDocManager();
    // The first pass finds the remembered glossary gone and reports it; the second must find
    // nothing remembered. That is why two openings give one message, not two.
    for (int time = 0; time < 2; ++time) {
        QVERIFY(files.OpenDocumentFile(Path(session.dir / "de.str")));
        QVERIFY(!session.glossary().IsOpen());
    }
    QCOMPARE(session.harness.messages.size(), 1);
    QVERIFY2(session.harness.messages[0].startsWith(QStringLiteral("The glossary was not opened. ")),
             qPrintable(session.harness.messages[0]));
    QVERIFY(session.harness.messages[0].contains(QStringLiteral("terms.csv")));
}

void GlossaryTest::unsavedEditsAreAskedAboutBeforeTheyGo_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("firstTerm");
    QTest::newRow("Save writes the edit") << int(SaveAnswer::save) << true << "Stormgates";
    QTest::newRow("Discard leaves the file") << int(SaveAnswer::discard) << true << "Stormgate";
    QTest::newRow("Cancel keeps the dialog") << int(SaveAnswer::cancel) << false << "Stormgate";
}

void GlossaryTest::unsavedEditsAreAskedAboutBeforeTheyGo()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, firstTerm);
    Session session;
    QVERIFY(session.Start());
    session.OpenTerms();
    session.harness.answer = static_cast<SaveAnswer>(answer);
    session.InGlossaryDialog([&](CGlossaryDialog& dialog) {
        EditCell(dialog, 0, 0, QStringLiteral("Stormgates"));
        QVERIFY(dialog.IsModified());
        bool finished = false;
        connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
        // The way Escape leaves a dialog. With an edit pending it has to ask first, and the answer
        // decides whether the dialog finishes.
        dialog.reject();
        QCOMPARE(finished, closed);
    });
    QCOMPARE(session.harness.questions, QStringList{QStringLiteral("Save changes to the glossary terms.csv?")});
    QCOMPARE(QString::fromStdString(session.glossary().Terms()->Terms().terms[0].source), firstTerm);
    const std::string bytes = test::ReadBytes(session.dir / "terms.csv");
    // The term is searched for with its quotes, as the program writes it. The file made by Session
    // has neither quotes nor the word Stormgates, so only a save can put it there.
    QCOMPARE(bytes.find("\"Stormgates\"") != std::string::npos, answer == int(SaveAnswer::save));
}

void GlossaryTest::searchShowsTheMatchingTerms()
{
    Session session;
    QVERIFY(session.Start());
    session.OpenTerms();
    session.InGlossaryDialog([](CGlossaryDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("IDC_GLOSSARY_TERMS"));
        // Row 1 has "tor" only in its translation, Tor, so the search must look beyond the term
        // itself and ignore case. Row 0 has it in both Stormgate and Sturmtor; Captain Orsa,
        // Hauptfrau Orsa and "a woman" do not have it, so row 2 is hidden.
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("IDC_GLOSSARY_SEARCH")), QStringLiteral("TOR"));
        QCOMPARE(QList<bool>({table->isRowHidden(0), table->isRowHidden(1), table->isRowHidden(2)}),
                 QList<bool>({false, false, true}));
    });
}

void GlossaryTest::aNewGlossaryIsSavedAsItsNameSays()
{
    Session session;
    QVERIFY(session.Start());
    session.harness.chosenFile = Path(session.dir / "new.csv");
    session.InGlossaryDialog([](CGlossaryDialog& dialog) {
        dialog.OnNew();
        dialog.OnNewTerm();
        dialog.OnNewTerm();
        EditCell(dialog, 0, 0, QStringLiteral("Orsa"));
        EditCell(dialog, 0, 1, QStringLiteral("Orsa"));
        EditCell(dialog, 1, 0, QStringLiteral("half"));
        // A term with one side only is not saved: it could not be read back.
        QVERIFY(!dialog.OnSave());
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("IDC_GLOSSARY_TERMS"));
        // OnDeleteTerm works on the selected row. With the half term gone, the same save that was
        // refused goes through.
        table->selectRow(1);
        dialog.OnDeleteTerm();
        QVERIFY(dialog.OnSave());
        QVERIFY(!dialog.IsModified());
    });
    QCOMPARE(session.harness.messages.size(), 1);
    QVERIFY(session.harness.messages[0].contains(QStringLiteral("\"half\" needs both")));
    QCOMPARE(session.glossary().Path(), Path(session.dir / "new.csv"));
    // The whole file is compared: header, quoted fields, an empty note still written as a field,
    // \r\n after each line, and nothing of the deleted term.
    QCOMPARE(test::ReadBytes(session.dir / "new.csv"), std::string("\"term\",\"translation\",\"note\"\r\n\"Orsa\",\"Orsa\",\"\"\r\n"));
    QCOMPARE(CPerFileSettings().GlossaryOf(Path(session.dir / "de.str")), Path(session.dir / "new.csv"));
}

void GlossaryTest::termsDockFollowsTheShownString()
{
    Session session;
    QVERIFY(session.Start());
    // Hidden at the first start; once shown, the choice is kept.
    QVERIFY(!session.dock().isVisible());
    session.harness.frame().Action(ID_VIEW_TERMS)->trigger();
    QVERIFY(session.dock().isVisible());
    QVERIFY(session.harness.frame().Action(ID_VIEW_TERMS)->isChecked());
    QVERIFY(OpenProfile()->value(QStringLiteral("Settings/Terms")).toBool());
    QVERIFY(session.dock().Note().contains(QStringLiteral("Tools, Glossary")));
    session.OpenTerms();
    // The form starts at string 0. The term gate is not listed, though its letters end Stormgate.
    QCOMPARE(session.DockColumn(1), QStringList{"Stormgate"});
    QCOMPARE(session.DockColumn(2), QStringList{"Sturmtor"});
    QCOMPARE(session.DockColumn(3), QStringList{"the northern gate"});
    QVERIFY(session.form().ShowString(1));
    QVERIFY(session.DockColumn(1).isEmpty());
    QCOMPARE(session.dock().Note(), QStringLiteral("The glossary has no term of this original."));
    QVERIFY(session.form().ShowString(2));
    // The numbers start at 1 and are the ones the keys take: Ctrl+Shift+2 picks Captain Orsa here.
    QCOMPARE(session.DockColumn(0), (QStringList{"1", "2"}));
    QCOMPARE(session.DockColumn(1), (QStringList{"gate", "Captain Orsa"}));
}

void GlossaryTest::aTermsTranslationIsTypedAtTheCursor()
{
    Session session;
    QVERIFY(session.Start());
    session.OpenTerms();
    session.harness.frame().Action(ID_VIEW_TERMS)->trigger();
    QVERIFY(session.form().ShowString(2));
    QPlainTextEdit* box = test::TextBox(session.harness);
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(6); // "Offne |das Tor!"
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    // The translation goes in exactly at the cursor, with no space added after it.
    QCOMPARE(box->toPlainText(), QStringLiteral("Offne Hauptfrau Orsadas Tor!"));
    QTest::keyClick(box, Qt::Key_Space);
    // Two undos must bring the old text back: the typed space and the inserted translation are
    // part of the box's own undo history, as typing is.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), kTranslation[2]);
    // A double click takes the term too.
    QTreeWidget& list = session.dock().List();
    // The signal is sent directly, so no mouse position is needed. Item 0 is gate, and after the
    // undos the cursor is back at position 6, so Tor lands before "das".
    emit list.itemDoubleClicked(list.topLevelItem(0), 0);
    QCOMPARE(box->toPlainText(), QStringLiteral("Offne Tordas Tor!"));
    // No term number 3: nothing happens.
    QTest::keyClick(box, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("Offne Tordas Tor!"));
}

void GlossaryTest::addTermTakesBothSelections()
{
    Session session;
    QVERIFY(session.Start());
    QAction* addTerm = session.harness.frame().Action(ID_TOOLS_ADD_TERM);
    QCOMPARE(addTerm->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // Three states in turn: no glossary open, a glossary but nothing selected, then both
    // selections made. The first two only give a message.
    addTerm->trigger();
    QCOMPARE(session.harness.messages.size(), 1);
    QVERIFY(session.harness.messages[0].startsWith(QStringLiteral("No glossary is open for this file.")));

    session.OpenTerms();
    QVERIFY(session.form().ShowString(1));
    addTerm->trigger();
    QCOMPARE(session.harness.messages.last(),
             QStringLiteral("Select the term in the original and its translation in the text box first."));

    auto* original = session.form().findChild<QPlainTextEdit*>(QStringLiteral("IDC_ORIGINAL_TEXT"));
    QTextCursor from = original->textCursor();
    from.setPosition(8);
    from.setPosition(14, QTextCursor::KeepAnchor); // "Nothing |to see| ."
    original->setTextCursor(from);
    QPlainTextEdit* box = test::TextBox(session.harness);
    QTextCursor into = box->textCursor();
    into.setPosition(7);
    into.setPosition(10, QTextCursor::KeepAnchor); // "Nichts |zu |sehen."
    box->setTextCursor(into);
    addTerm->trigger();
    // The second selection, 7 to 10, takes in the space after "zu", yet the term is stored as
    // "zu": blanks at the ends are dropped.
    QCOMPARE(session.harness.messages.last(), QStringLiteral("\"to see\" as \"zu\" is added to the glossary."));
    QCOMPARE(session.glossary().Terms()->Terms().terms.back(), (GlossaryTerm{"to see", "zu", ""}));
    // The new term is in the file at once, with no save in the glossary dialog.
    QVERIFY(test::ReadBytes(session.dir / "terms.csv").ends_with("\"to see\",\"zu\",\"\"\r\n"));
}

void GlossaryTest::theGlossaryCheckIsAmongTheFormsChecks()
{
    Session session;
    QVERIFY(session.Start());
    const CTranslationOriginal& original = session.harness.app().GetOpenFile().Original();
    QVERIFY(original.WarningsKnown());
    // Only the glossary's bit is looked at, since other checks may have their own to say about
    // this string.
    QCOMPARE(original.States()->Warnings(0) & FlagOf(Check::glossary), 0);
    session.OpenTerms();
    // "The Stormgate opens." as "Das Tor geht auf.", and "Captain Orsa" not translated.
    QCOMPARE(original.States()->Warnings(0), FlagOf(Check::glossary));
    QCOMPARE(original.States()->Warnings(2), FlagOf(Check::glossary));
    QCOMPARE(session.form().OriginalPanel()->CheckResults(),
             QStringLiteral("glossary: 'Stormgate' should be 'Sturmtor' (glossary)"));
    session.harness.frame().Action(ID_GO_NEXT_WARNING)->trigger();
    // From string 0 the search passes over string 1, which has no warning, and stops at string 2.
    QCOMPARE(session.form().CurrentPosition(), std::optional<std::uint32_t>(2));

    // The text box's text is checked as typed, the applied one follows.
    test::TypeIntoTextBox(session.harness, QStringLiteral("Offne das Tor, Hauptfrau Orsa!"));
    // The new text holds both Tor and Hauptfrau Orsa, which settles gate and Captain Orsa. The
    // result is waited for, as it need not be there at the moment of typing; the string's stored
    // warnings are compared only after OnApply.
    QTRY_VERIFY(session.form().OriginalPanel()->CheckResults().isEmpty());
    session.form().OnApply();
    QCOMPARE(original.States()->Warnings(2), 0);
    // Without the glossary, the check is gone.
    session.InGlossaryDialog([](CGlossaryDialog& dialog) { dialog.OnCloseGlossary(); });
    // String 0 was never corrected, so its warning can only have gone because the glossary was
    // closed.
    QCOMPARE(original.States()->Warnings(0), 0);
}

QTEST_MAIN(GlossaryTest)
#include "GlossaryTest.moc"
