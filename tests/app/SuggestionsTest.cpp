// The translation memory in a translator's session: a pair of generated
// files learnt, a new version opened with its original, its suggestions with
// their scores worked out here, Ctrl+1 taking one as typing, and an Apply
// teaching the memory.
#include "AppHarness.h"

#include "CommandIds.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "LanguageChoice.h"
#include "MainFrame.h"
#include "MemoryService.h"
#include "MessageBox.h"
#include "OpenStringFile.h"
#include "Profile.h"
#include "Records.h"
#include "FormFixture.h"
#include "StringListDock.h"
#include "StringListModel.h"
#include "WindowBars.h"
#include "StringTable.h"
#include "SuggestionCommands.h"
#include "SuggestionsDock.h"
#include "TestFiles.h"
#include "TranslationMemory.h"
#include "TranslationPairs.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::Rec;
using kavrin::test::TempDir;

namespace {

// The pair the tests look up with. It has to name the same two languages as the FileLanguages
// chosen for the open file, or a lookup would search under another pair than the one taught.
const memory::LanguagePair EN_DE{"en", "de"};

// Numbers the texts (256, 0), (256, 1) and so on, so a text's place in the list is its id. Two
// lists of the same length therefore pair up string by string, and the second text is the one the
// memory calls @256:1.
std::vector<StringRecord> Records(const std::vector<std::string>& texts)
{
    std::vector<StringRecord> records;
    for (std::size_t i = 0; i < texts.size(); ++i)
        records.push_back(Rec(256, static_cast<std::uint16_t>(i), texts[i]));
    return records;
}

// Saves the texts through the document class, so the test files have the format the program itself
// writes. QVERIFY leaves the function it stands in with a plain return, so a helper using it has
// to return void.
void Write(const std::filesystem::path& path, const std::vector<std::string>& texts)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(Records(texts)));
    QVERIFY(doc.OnSaveDocument(path));
}

// The score as a translator would work it out: the fewest edits of one
// character, by the plain table, over the longer text.
int ExpectedScore(const std::u32string& a, const std::u32string& b)
{
    // One row of the edit table is enough: row[j] is the number of edits from the part of a read
    // so far to the first j characters of b. With nothing of a read, that is j insertions.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value one column to the left, which the next line would
        // overwrite.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The previous row's value for this column, saved before it is replaced; it becomes
            // the diagonal of the next column.
            const std::size_t up = row[j];
            // The cheapest of three steps: drop a character of a, insert one of b, or go
            // diagonally, which costs 0 for equal characters and 1 for a replacement.
            row[j] = std::min({up + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    // The divisor, so at least one text must have a character. For "Press %s to continue" (20
    // characters) and the same with a full stop (21), one edit gives 100 * (1 - 1/21) = 95.2,
    // rounded down to 95.
    const double longer = static_cast<double>(std::max(a.size(), b.size()));
    return static_cast<int>(std::floor(100.0 * (1.0 - static_cast<double>(row[b.size()]) / longer)));
}

// Version 1 and its translation learnt (as kavrinstr memory add learns
// them) into the test's own memory, dir/memory.sqlite; version 2 (one text
// the same, one a little changed, one new, not translated yet) opened with
// its original, the languages English and German.
void StartVersionTwo(const TempDir& dir, AppHarness& harness)
{
    const std::string memoryPath = (dir / "memory.sqlite").string();
    // Set before harness.Start below, so the window starts with the test's own memory file already
    // named in the profile.
    OpenProfile()->setValue(QStringLiteral("Settings/Translation Memory"), QString::fromStdString(memoryPath));
    {
        // The block ends before the window starts, so the tables and this handle on the memory are
        // gone by then.
        const CStringTable en(Records({"Press %s to continue", "Open the door", "Close the door"}));
        // The texts are Windows-1252 bytes. A literal is split after an escape because \x takes in
        // every hex digit that follows: "\xFCcke" would read the c as part of the number.
        const CStringTable de(Records({"Dr\xFC" "cke %s, um fortzufahren", "\xD6" "ffne die T\xFC" "r",
                                       "Schlie\xDF" "e die T\xFC" "r"}));
        auto [memory, result] = memory::CTranslationMemory::Open(memoryPath);
        QVERIFY(memory);
        // The translation comes before the original in the braces. The path is only recorded as
        // the origin of the units; no file is written there.
        QVERIFY(memory->Add(EN_DE, memory::UnitsOfTranslation({de, {}, en, {}}, "/mods/de-1.str")).ok());
    }
    // "Open the door" was string 1 of version 1 and is string 0 here, so its match has to be found
    // by its text, not its id. String 1 has gained a full stop, and nothing learnt is close to
    // string 2.
    const std::vector<std::string> english2{"Open the door", "Press %s to continue.", "Something else entirely"};
    Write(dir / "en-2.str", english2);
    Write(dir / "de-2.str", english2);
    QVERIFY(harness.Start({Path(dir / "de-2.str")}));
    // Chosen before the original is opened, so the lookups for the open file use the pair the
    // memory was filled with.
    harness.app().GetOpenFile().Languages().Choose(FileLanguages{"en", "de"});
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = [&dir](QDialog& dialog) {
        // The handler may meet a dialog without this field; findChild then gives null and the
        // dialog is left as it is.
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE")))
            file->setText(Path(dir / "en-2.str"));
    };
    harness.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    // The handler holds a reference to dir and would fill in the field again; cleared, it leaves
    // the dialogs a test opens later alone.
    harness.onDialog = {};
}

} // namespace

class SuggestionsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function, so a memory path or dock choice saved by one
    // test does not reach the next.
    void init() { test::ClearProfile(); }
    void aSessionTakesSuggestionsAndTeachesTheMemory();
    void aDamagedMemoryIsSaidAndTheWindowWorksOn();
    void preTranslateFillsTheMatchesAsOneUndoStep();
    void theMemoryDialogFillsAndEmptiesTheMemory();
    void anImportTeachesTheMemoryWhatItChanged();
};

// Walks through strings 0 and 1 in the window, then opens the memory file with a handle of its own
// to see what the Apply left there. The list is waited for with QTRY_COMPARE, as its rows may come
// only once events are processed.
void SuggestionsTest::aSessionTakesSuggestionsAndTeachesTheMemory()
{
    TempDir dir;
    // Has to be the same path as in StartVersionTwo, since the end of the test reads that file
    // directly.
    const std::string memoryPath = (dir / "memory.sqlite").string();
    AppHarness harness;
    StartVersionTwo(dir, harness);
    CMainFrame& frame = harness.frame();
    // Hidden at the first start; View, Suggestions shows it.
    CSuggestionsDock* dock = frame.findChild<CSuggestionsDock*>(QStringLiteral("IDD_SUGGESTIONS_DOCK"));
    QVERIFY(dock && dock->isHidden());
    frame.Action(ID_VIEW_SUGGESTIONS)->trigger();
    QVERIFY(!dock->isHidden());
    QTreeWidget* list = dock->findChild<QTreeWidget*>(QStringLiteral("IDC_SUGGESTIONS"));
    QVERIFY(list);

    // String 0: the exact match.
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    // Column 1 shows the score and column 3 the translation, whose Windows-1252 bytes have become
    // Unicode by now.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("100%"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("Öffne die Tür"));
    // String 1: fuzzy only, with the score of "Press %s to continue" for it.
    frame.GetActiveView()->OnNext();
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    const int expected = ExpectedScore(U"Press %s to continue", U"Press %s to continue.");
    // Pins the helper itself to a number worked out by hand, so an error in ExpectedScore cannot
    // agree with the same error in the program.
    QCOMPARE(expected, 95);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("%1%").arg(expected));
    QCOMPARE(list->topLevelItem(0)->data(2, Qt::UserRole).toString(), QStringLiteral("Press %s to continue"));

    // Ctrl+1 takes it as typing; Ctrl+Z takes it back.
    QPlainTextEdit* box = test::TextBox(harness);
    box->setFocus();
    // Takes the first suggestion into the text box. The Ctrl+Z after it undoes this in the box, so
    // the full stop of the version 2 text is back.
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_1));
    QCOMPARE(box->toPlainText(), QStringLiteral("Drücke %s, um fortzufahren"));
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(box->toPlainText(), QStringLiteral("Press %s to continue."));

    // Back to string 0: its exact match, taken.
    frame.GetActiveView()->OnBack();
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_1));
    QCOMPARE(box->toPlainText(), QStringLiteral("Öffne die Tür"));

    // An Apply of a text that differs from the original's is learnt.
    frame.GetActiveView()->OnNext();
    test::TypeIntoTextBox(harness, QStringLiteral("Druecke %s, um weiterzumachen."));
    frame.GetActiveView()->OnApply();
    // Has to come before the file is opened a second time: once it returns, the unit from the
    // Apply must be there for the new handle to find.
    frame.Suggestions().Memory().Finish();
    auto [memory, result] = memory::CTranslationMemory::Open(memoryPath);
    QVERIFY(memory);
    std::vector<memory::MemoryMatch> matches;
    // A minimum score of 100 keeps out the unit learnt from version 1, which scores 95 for this
    // text, so the one match left is the applied translation.
    QVERIFY(memory->Lookup("Press %s to continue.", EN_DE, 100, 10, matches).ok());
    QCOMPARE(matches.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(matches[0].unit.target), QStringLiteral("Druecke %s, um weiterzumachen."));
    QCOMPARE(matches[0].unit.origins.size(), std::size_t{1});
    // The key is built from the ids given by Records: 256, and 1 for the second string.
    QCOMPARE(QString::fromStdString(matches[0].unit.origins[0].key), QStringLiteral("@256:1"));
    // The choice of the dock is kept.
    QVERIFY(OpenProfile()->value(QStringLiteral("Settings/Suggestions")).toBool());
}

void SuggestionsTest::aDamagedMemoryIsSaidAndTheWindowWorksOn()
{
    TempDir dir;
    const std::string memoryPath = (dir / "memory.sqlite").string();
    // The text is 30 characters and the filling 5000, which gives the 5030 bytes looked for in the
    // file moved aside.
    test::WriteBytes(memoryPath, "not a database, only some text" + std::string(5000, 'x'));
    OpenProfile()->setValue(QStringLiteral("Settings/Translation Memory"), QString::fromStdString(memoryPath));
    // The value the first test finds saved after showing the dock; set before the start, it saves
    // opening the dock by hand.
    OpenProfile()->setValue(QStringLiteral("Settings/Suggestions"), true);
    Write(dir / "en.str", {"Open"});
    Write(dir / "de.str", {"Open"});
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "de.str")}));
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = [&dir](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"))->setText(Path(dir / "en.str"));
    };
    // The status bar is hidden (as at the first start): the messages come in boxes.
    QStringList messages;
    SetMessageBoxHandlerForTesting([&messages](const QString& text, int type) {
        messages.append(text);
        return type == MB_YESNO ? IDYES : IDOK;
    });
    harness.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    // Waits for both messages, as they may come after the trigger has returned. The order is
    // checked too: first that the memory is damaged, then the name with .damaged- in it.
    QTRY_VERIFY(messages.size() >= 2);
    QVERIFY2(messages[0].contains(QStringLiteral("is damaged")), qPrintable(messages[0]));
    QVERIFY2(messages[1].contains(QStringLiteral(".damaged-")), qPrintable(messages[1]));
    // Moved aside whole, and a new memory in its place.
    int aside = 0;
    // rfind with position 0 can match only at the start of the name, so this counts the files
    // whose names begin so. Exactly one must exist, with its size unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("memory.sqlite.damaged-", 0) == 0) {
            ++aside;
            QCOMPARE(test::ReadBytes(entry.path()).size(), std::size_t{5030});
        }
    QCOMPARE(aside, 1);
    // The window works on.
    test::TypeIntoTextBox(harness, QStringLiteral("Oeffnen"));
    harness.frame().GetActiveView()->OnApply();
    QCOMPARE(TextOf(harness.app().GetDocument().Table()[0]), std::string_view("Oeffnen"));
}

void SuggestionsTest::preTranslateFillsTheMatchesAsOneUndoStep()
{
    TempDir dir;
    AppHarness harness;
    StartVersionTwo(dir, harness);
    CMainFrame& frame = harness.frame();
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = {};
    // Taken once and read again after each step, so it relies on Table() giving a reference to the
    // document's own table.
    const CStringTable& table = harness.app().GetDocument().Table();

    // Exact matches only, as one step of the history.
    frame.Action(ID_EDIT_PRETRANSLATE)->trigger();
    QVERIFY(harness.dialogs.contains(QStringLiteral("kavrin::CPretranslateDialog")));
    QCOMPARE(TextOf(table[0]), std::string_view("\xD6" "ffne die T\xFC" "r"));
    // The 95 match is not taken while the dialog keeps its defaults.
    QCOMPARE(TextOf(table[1]), std::string_view("Press %s to continue."));
    QVERIFY2(harness.messages.last().startsWith(QStringLiteral("Pre-translated 1 strings (0 with")),
             qPrintable(harness.messages.last()));
    QCOMPARE(frame.Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Pre-translate (1 string)"));
    // A single Undo brings the text back, which shows that the whole run is one step.
    frame.Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(TextOf(table[0]), std::string_view("Open the door"));

    // With fuzzy matches from 90: the 95 one too.
    harness.onDialog = [](QDialog& dialog) {
        if (auto* fuzzy = dialog.findChild<QCheckBox*>(QStringLiteral("IDC_PRETRANSLATE_FUZZY")))
            fuzzy->setChecked(true);
        // String 1 scores 95 and passes a minimum of 90; string 2 has no match near that and keeps
        // its English text.
        if (auto* score = dialog.findChild<QSpinBox*>(QStringLiteral("IDC_PRETRANSLATE_SCORE")))
            score->setValue(90);
    };
    // The fuzzy one is to be reviewed: the summary asks whether to list it,
    // and Yes shows the string list filtered to is:pretranslated, which
    // lists it until it is applied by hand.
    QStringList questions;
    SetMessageBoxHandlerForTesting([&questions](const QString& text, int type) {
        questions.append(text);
        return type == MB_YESNO ? IDYES : IDOK;
    });
    frame.Action(ID_EDIT_PRETRANSLATE)->trigger();
    // The fuzzy match's translation goes in as it was learnt, without the full stop the new text
    // has; that is why it is to be reviewed.
    QCOMPARE(TextOf(table[1]), std::string_view("Dr\xFC" "cke %s, um fortzufahren"));
    QCOMPARE(TextOf(table[2]), std::string_view("Something else entirely"));
    QCOMPARE(frame.Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Pre-translate (2 strings)"));
    QCOMPARE(questions, QStringList{QStringLiteral("Pre-translated 2 strings (0 with several translations to choose "
                                                   "from).\n\n1 of them took a fuzzy match and are to be reviewed. "
                                                   "Show them in the string list?")});
    CStringListDock& dock = frame.Bars().ListDock();
    QVERIFY(!dock.isHidden());
    QCOMPARE(dock.findChild<QLineEdit*>(QStringLiteral("IDC_FILTER"))->text(), QStringLiteral("is:pretranslated"));
    CStringListModel& list = frame.Bars().ListModel();
    // String 0 was filled as well, but from an exact match, so only string 1 is listed.
    QTRY_COMPARE(test::ListRows(list), QList<int>{1});
    frame.GetActiveView()->ShowString(1);
    test::TypeIntoTextBox(harness, QStringLiteral("Druecke %s, um fortzufahren."));
    frame.GetActiveView()->OnApply();
    QTRY_COMPARE(test::ListRows(list), QList<int>{});
}

void SuggestionsTest::theMemoryDialogFillsAndEmptiesTheMemory()
{
    TempDir dir;
    const std::string memoryPath = (dir / "memory.sqlite").string();
    OpenProfile()->setValue(QStringLiteral("Settings/Translation Memory"), QString::fromStdString(memoryPath));
    // The third text is the same in both files, so it counts as not translated: three strings give
    // the two units seen in the messages below.
    Write(dir / "en.str", {"Open", "Close", "Untranslated"});
    Write(dir / "de.str", {"\xD6" "ffnen", "Schlie\xDF" "en", "Untranslated"});
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "de.str")}));
    harness.dialogResult = QDialog::Accepted;
    QStringList summaries;
    // Puts the dialog's rows into one line, such as "en de 2": the two languages and the number of
    // units. An empty memory gives an empty string.
    const auto pairs = [](QDialog& dialog) {
        QTreeWidget* list = dialog.findChild<QTreeWidget*>(QStringLiteral("IDC_MEMORY_PAIRS"));
        QStringList rows;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1) + u' '
                        + list->topLevelItem(i)->text(2);
        return rows.join(u';');
    };
    // Called again while it is still running: the click on Add Files opens a second dialog, which
    // this same handler fills in before the click returns. The object names tell the two apart.
    harness.onDialog = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("IDD_MEMORY_ADD_FILES")) {
            dialog.findChild<QLineEdit*>(QStringLiteral("IDC_MEMORY_ORIGINAL"))->setText(Path(dir / "en.str"));
            dialog.findChild<QLineEdit*>(QStringLiteral("IDC_MEMORY_TRANSLATION"))->setText(Path(dir / "de.str"));
            return;
        }
        if (dialog.objectName() != QLatin1String("IDD_MEMORY"))
            return;
        summaries << pairs(dialog);
        dialog.findChild<QPushButton*>(QStringLiteral("IDC_MEMORY_ADD_FILES"))->click();
        summaries << pairs(dialog);
        // The answer for the next file dialog, so it has to be set before each click that asks for
        // a file.
        harness.chosenFile = Path(dir / "out.tmx");
        dialog.findChild<QPushButton*>(QStringLiteral("IDC_MEMORY_EXPORT"))->click();
        harness.chosenFile = Path(dir / "de.str");
        // Removes de.str as an origin. Both units came from that file alone, so the memory is
        // empty afterwards and the import has to bring them back from the exported file.
        dialog.findChild<QPushButton*>(QStringLiteral("IDC_MEMORY_REMOVE"))->click();
        summaries << pairs(dialog);
        harness.chosenFile = Path(dir / "out.tmx");
        dialog.findChild<QPushButton*>(QStringLiteral("IDC_MEMORY_IMPORT"))->click();
        summaries << pairs(dialog);
    };
    harness.frame().Action(ID_TOOLS_MEMORY)->trigger();
    // The languages of a Windows-1252 file: English to the user's own.
    const QString pair = QStringLiteral("en ") + QString::fromStdString(CLanguageChoice::UserLanguage());
    // The four readings in order: before anything, after adding the files, after the removal and
    // after the import.
    QCOMPARE(summaries, (QStringList{QString(), pair + QStringLiteral(" 2"), QString(), pair + QStringLiteral(" 2")}));
    QVERIFY(harness.messages.contains(QStringLiteral("Added 2 units to the memory (0 there already).")));
    QVERIFY(harness.messages.contains(QStringLiteral("Exported 2 units.")));
    QVERIFY(harness.messages.contains(QStringLiteral("Removed 2 units left with no other origin.")));
    QVERIFY(harness.messages.contains(QStringLiteral("Imported 2 units (0 there already).")));
    // The translation file holds ß as the one byte DF; the export has to hold it as UTF-8, like
    // this literal.
    QVERIFY(test::ReadBytes(dir / "out.tmx").find("<seg>Schließen</seg>") != std::string::npos);
}

void SuggestionsTest::anImportTeachesTheMemoryWhatItChanged()
{
    TempDir dir;
    const std::string memoryPath = (dir / "memory.sqlite").string();
    OpenProfile()->setValue(QStringLiteral("Settings/Translation Memory"), QString::fromStdString(memoryPath));
    Write(dir / "en.str", {"Open", "Close", "Save"});
    Write(dir / "de.str", {"Open", "Close", "Save"});
    // The file is UTF-8, so Ö is the two bytes C3 96. One row brings a new text, one repeats the
    // original's, and "Save" has no row at all.
    test::WriteBytes(dir / "de.csv", "location,source,target\r\n@256:0,Open,\xC3\x96" "ffnen\r\n@256:1,Close,Close\r\n");
    AppHarness harness;
    QVERIFY(harness.Start({Path(dir / "de.str")}));
    harness.app().GetOpenFile().Languages().Choose(FileLanguages{"en", "de"});
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = [&dir](QDialog& dialog) {
        // One handler serves two dialogs, the original's and the import's; each has just one of
        // the two fields.
        if (auto* original = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE")))
            original->setText(Path(dir / "en.str"));
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_FILE")))
            file->setText(Path(dir / "de.csv"));
    };
    harness.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    harness.frame().Action(ID_FILE_IMPORT)->trigger();
    // The two UTF-8 bytes have become the single Windows-1252 byte D6 in the table.
    QCOMPARE(TextOf(harness.app().GetDocument().Table()[0]), std::string_view("\xD6" "ffnen"));
    // As after an Apply, Finish comes before the file is read through a second handle, so that the
    // count below includes what the import taught.
    harness.frame().Suggestions().Memory().Finish();
    auto [memory, result] = memory::CTranslationMemory::Open(memoryPath);
    QVERIFY(memory);
    memory::MemoryStats stats;
    QVERIFY(memory->Stats(stats).ok());
    // The one text the import changed; "Close" is still the original's.
    QCOMPARE(stats.units, std::size_t{1});
    std::vector<memory::MemoryMatch> matches;
    QVERIFY(memory->Lookup("Open", EN_DE, 100, 10, matches).ok());
    QCOMPARE(matches.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(matches[0].unit.target), QStringLiteral("Öffnen"));
}

// Supplies main, which runs the private slots as tests. As the class with Q_OBJECT stands in a
// .cpp file, its moc file has to be included after it.
QTEST_MAIN(SuggestionsTest)
#include "SuggestionsTest.moc"
