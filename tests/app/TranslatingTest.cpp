// A translator's session in the real main window: a generated original and a
// half-translated copy of it, the original opened beside the copy, walked
// through with the keys, and its states against a count made here.
#include "AppHarness.h"

#include "CommandIds.h"
#include "DocManager.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "OpenStringFile.h"
#include "Profile.h"
#include "Records.h"
#include "StringKey.h"
#include "StringListDock.h"
#include "StringListModel.h"
#include "TableEdits.h"
#include "TestFiles.h"
#include "WindowBars.h"
#include "FormFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

#include <map>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::Rec;
using kavrin::test::TempDir;

namespace {

// These two counts fix the positions used below: game strings stand at 0 to 19, added strings at
// 20 to 39, and the copy's extra string at 40. Changing either one moves the positions and totals
// the tests write out as plain numbers, such as 14 untranslated strings or 42 strings after an
// insert.
constexpr int kGameStrings = 20;
constexpr int kAddedStrings = 20;

// The original: game strings, then added strings, each with a text of its own.
std::vector<StringRecord> Original()
{
    std::vector<StringRecord> records;
    for (int i = 0; i < kGameStrings; ++i)
        records.push_back(Rec(256, static_cast<std::uint16_t>(i), "You found " + std::to_string(i) + " %d golds."));
    // Added string i stands at position 20 + i. Its string index goes up in steps of 32 from 36,
    // so the last one has 36 + 32 * 19 = 644.
    for (int i = 0; i < kAddedStrings; ++i)
        records.push_back(Rec(0xE901, static_cast<std::uint16_t>(36 + 32 * i), "Added sword " + std::to_string(i)));
    return records;
}

// The copy: every third string still the original's (untranslated), one
// translation that lost its placeholder, and a string the mod added.
std::vector<StringRecord> HalfTranslated()
{
    std::vector<StringRecord> records = Original();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Positions 0, 3, 6 and so on to 39 keep the original text. That is 14 of 40, so the
        // progress starts at 26 * 100 / 40 = 65 percent.
        if (i % 3 == 0)
            continue;
        // Position 4 loses the %d its original has, which makes it the one string is:warning
        // lists. The others keep their whole text, placeholder and number included, behind a
        // prefix.
        SetRecordText(records[i], i == 4 ? "Du hast Gold gefunden." : "DE: " + std::string(TextOf(records[i])));
    }
    // The index 36 + 32 * 20 = 676 is one step past the original's last, so this key matches
    // nothing there. Position 40 is therefore the one row is:only-here finds.
    records.push_back(Rec(0xE901, static_cast<std::uint16_t>(36 + 32 * kAddedStrings), "Mod only"));
    return records;
}

// The files are written by the program's own save code, through a document separate from the
// window's. A QVERIFY that fails here marks the test as failed but returns from this helper, not
// from its caller.
void Write(const std::filesystem::path& path, std::vector<StringRecord> records)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(std::move(records)));
    QVERIFY(doc.OnSaveDocument(path));
}

// Table against original, counted here: the positions of the strings with
// the same key (pair and repeat) and the same text, and how many strings
// have a key the original has.
struct Counted {
    // In ascending order, because the table is walked from the front. The filtered rows and the
    // Ctrl+Return walk are compared with this list directly, so the order matters.
    QList<int> untranslated;
    int inOriginal = 0;
};

// Works in two passes: the first files each original text under its key, the second builds the
// table's keys the same way and looks them up. A string without a match adds to neither figure.
// The untouched copy gives 40 in the original and 14 untranslated.
Counted Count(const CStringTable& table, const std::vector<StringRecord>& original)
{
    std::map<std::pair<std::uint32_t, int>, std::string> texts;
    std::map<std::uint32_t, int> seen;
    for (const StringRecord& record : original) {
        // The array ID goes into the upper 16 bits and the string index into the lower, so 256 and
        // 5 give 0x01000005. Widening to an unsigned type first matters for 0xE901, which shifted
        // by 16 does not fit a signed 32-bit int.
        const std::uint32_t pair = (std::uint32_t{record.nArrayId} << 16) | record.nStringIndex;
        // The increment comes first, so repeats of a pair are numbered from 1. A second string
        // with the same pair gets a key of its own instead of overwriting the first one's text.
        texts[{pair, ++seen[pair]}] = std::string(TextOf(record));
    }
    // The table's repeats have to be numbered from 1 again. With the original's counts left in,
    // the table's first string of a pair would be looked up as repeat 2 and not be found.
    seen.clear();
    Counted counted;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint32_t pair = (std::uint32_t{table[i].nArrayId} << 16) | table[i].nStringIndex;
        const auto it = texts.find({pair, ++seen[pair]});
        if (it == texts.end())
            continue;
        ++counted.inOriginal;
        // A string whose original is empty has nothing to translate: it counts as in the original
        // but not as untranslated, so the progress takes it as translated.
        if (!it->second.empty() && it->second == TextOf(table[i]))
            counted.untranslated << static_cast<int>(i);
    }
    return counted;
}

QList<int> UntranslatedOf(const CStringTable& table, const std::vector<StringRecord>& original)
{
    return Count(table, original).untranslated;
}

// One main window with fresh files in a directory of its own. Widgets are looked up by object name
// on each call, because the original's box and the check results come and go with the original.
// Both accessors return null while none is open, and the tests use that as the sign of it.
class Session {
public:
    Session()
    {
        Write(dir / "en.str", Original());
        Write(dir / "de.str", HalfTranslated());
    }

    bool Start(QStringList args = {})
    {
        // The default is filled in here because a default argument cannot name the member dir.
        if (args.isEmpty())
            args = {Path(dir / "de.str")};
        return harness.Start(args);
    }
    CMainFrame& frame() { return harness.frame(); }
    CKavrinStrEditDoc& doc() { return harness.app().GetDocument(); }
    CKavrinStrEditView& form() { return *frame().GetActiveView(); }
    QPlainTextEdit* textBox() { return frame().findChild<QPlainTextEdit*>(QStringLiteral("IDC_STRING_TEXT")); }
    QPlainTextEdit* originalBox() { return frame().findChild<QPlainTextEdit*>(QStringLiteral("IDC_ORIGINAL_TEXT")); }
    QLabel* checkResults() { return frame().findChild<QLabel*>(QStringLiteral("IDC_CHECK_RESULTS")); }
    // The label is used without a null check, so it has to exist even when no original is open;
    // its text is then empty.
    QString progress() { return frame().findChild<QLabel*>(QStringLiteral("ID_INDICATOR_PROGRESS"))->text(); }
    CStringListModel& model() { return frame().Bars().ListModel(); }
    // With no string shown, UINT32_MAX turns into -1, which equals no position, so a comparison
    // fails in the ordinary way.
    int Shown() { return static_cast<int>(form().CurrentPosition().value_or(UINT32_MAX)); }

    // File, Open Original... with the dialog filled in as a user fills it.
    void OpenOriginal(const std::filesystem::path& path)
    {
        // Result and hook are set before the trigger because the dialog runs inside it. The hook
        // is cleared afterwards, or a later dialog without this line edit would have findChild
        // return null and be dereferenced. The result stays Accepted.
        harness.dialogResult = QDialog::Accepted;
        harness.onDialog = [path](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"))->setText(Path(path));
        };
        frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
        harness.onDialog = {};
    }
    // The keys go to the focused text box itself, so a combination the box has its own meaning for
    // is tested where the two could clash.
    void Press(QKeyCombination keys)
    {
        textBox()->setFocus();
        QTest::keyClick(textBox(), keys.key(), keys.keyboardModifiers());
    }
    // Recounts from the document's table, so text typed but not yet applied is not included. The
    // division rounds down: 27 of 40 gives 67. At least one string must have a key the original
    // has, as that count is the divisor.
    QString ExpectedProgress()
    {
        const Counted counted = Count(doc().Table(), Original());
        const int inOriginal = counted.inOriginal;
        const int translated = inOriginal - static_cast<int>(counted.untranslated.size());
        return QStringLiteral("Translated %1 of %2 (%3%)")
            .arg(translated)
            .arg(inOriginal)
            .arg(translated * 100 / inOriginal);
    }

    // Declared before the harness, so it is built first and destroyed last: the window is gone
    // before the directory object is.
    TempDir dir;
    AppHarness harness;
};

} // namespace

class TranslatingTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function. Originals, languages and settings are remembered
    // in the profile, so without it one test's leavings would reach the next.
    void init() { test::ClearProfile(); }
    void aSessionWalksTheUntranslatedStrings();
    void theStatesFollowEditsUndoAndRenumbering();
    void ctrlKIsTheWindowsInTheTextBox();
    void theOriginalIsKeptForTheFile();
    void theLanguagesAreTheExportDialogsAndKeptForTheFile();
    void anOriginalThatHasGoneIsSaidOnceAndForgotten();
    void withoutAnOriginalTheWindowIsAsItWas();
    void theLengthChecksFactorIsASetting();
    void theDialogsCodePageFollowsTheFileChosen();
};

void TranslatingTest::aSessionWalksTheUntranslatedStrings()
{
    Session session;
    QVERIFY(session.Start());
    QVERIFY(!session.originalBox());
    session.OpenOriginal(session.dir / "en.str");
    QVERIFY(session.originalBox());
    QCOMPARE(session.originalBox()->toPlainText(), QStringLiteral("You found 0 %d golds."));
    QVERIFY(session.originalBox()->isReadOnly());
    const QList<int> untranslated = UntranslatedOf(session.doc().Table(), Original());
    QCOMPARE(untranslated.size(), 14);
    QCOMPARE(session.progress(), session.ExpectedProgress());

    // The filter's state term lists exactly those strings, and combines with a text.
    session.model().SetFilter(QStringLiteral("is:untranslated"), {});
    QCOMPARE(test::ListRows(session.model()), untranslated);
    session.model().SetFilter(QStringLiteral("is:untranslated sword"), {});
    // Translated added strings contain "sword" too, as in "DE: Added sword 0", so the text alone
    // would list more. Only the multiples of 3 from position 20 on meet both terms.
    QCOMPARE(test::ListRows(session.model()), (QList<int>{21, 24, 27, 30, 33, 36, 39}));
    session.model().SetFilter(QStringLiteral("is:warning"), {});
    QCOMPARE(test::ListRows(session.model()), (QList<int>{4}));
    session.model().SetFilter(QStringLiteral("is:only-here"), {});
    QCOMPARE(test::ListRows(session.model()), (QList<int>{40}));
    session.model().SetFilter(QString(), {});

    // Ctrl+Return walks the untranslated strings in order, and round.
    QList<int> walked;
    // The walk starts on string 0, itself untranslated. Of the 15 presses, 13 go from 3 to 39, the
    // next goes round to 0 and the last reaches 3 again.
    for (int i = 0; i < untranslated.size() + 1; ++i) {
        session.Press(Qt::CTRL | Qt::Key_Return);
        walked << session.Shown();
    }
    QCOMPARE(walked, untranslated.mid(1) + untranslated.mid(0, 2));

    // Ctrl+B puts the original's text into the box as typing: Ctrl+Z takes it back.
    QVERIFY(session.form().ShowString(5));
    // Typing a third text first gives Ctrl+Z a state to return to that is neither the stored text
    // nor the original.
    session.textBox()->setFocus();
    session.textBox()->selectAll();
    QTest::keyClicks(session.textBox(), QStringLiteral("Schwert"));
    session.Press(Qt::CTRL | Qt::Key_B);
    QCOMPARE(session.textBox()->toPlainText(), QStringLiteral("You found 5 %d golds."));
    session.Press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(session.textBox()->toPlainText(), QStringLiteral("Schwert"));

    // The checks follow the typing, a moment after it.
    QTRY_VERIFY(session.checkResults()->isVisible());
    QVERIFY2(session.checkResults()->text().startsWith(QStringLiteral("placeholders: ")),
             qPrintable(session.checkResults()->text()));
    session.textBox()->selectAll();
    QTest::keyClicks(session.textBox(), QStringLiteral("Du hast 5 %d Gold gefunden."));
    QTRY_VERIFY(!session.checkResults()->isVisible());

    // Applying and going on turns the string translated.
    session.harness.answer = SaveAnswer::apply;
    QVERIFY(session.form().ShowString(6));
    session.textBox()->selectAll();
    QTest::keyClicks(session.textBox(), QStringLiteral("Du hast 6 %d Gold gefunden."));
    session.Press(Qt::CTRL | Qt::Key_Return);
    QCOMPARE(session.Shown(), 9);
    QCOMPARE(session.progress(), session.ExpectedProgress());
    // A refused Apply stays on the string.
    session.textBox()->selectAll();
    // What is typed is a backslash and the letter n, not a line break.
    QTest::keyClicks(session.textBox(), QStringLiteral("Trailing \\n"));
    session.Press(Qt::CTRL | Qt::Key_Return);
    QCOMPARE(session.Shown(), 9);
    QCOMPARE(session.harness.messages.size(), 1);
}

void TranslatingTest::theStatesFollowEditsUndoAndRenumbering()
{
    Session session;
    QVERIFY(session.Start({QStringLiteral("--source"), Path(session.dir / "en.str"), Path(session.dir / "de.str")}));
    QVERIFY(session.originalBox());
    session.model().SetFilter(QStringLiteral("is:untranslated"), {});
    // Run after each change with the filter left set, so the listed rows have to follow the table
    // without the filter being given again. A comparison that fails here leaves the lambda, not
    // the test.
    auto check = [&] {
        QCOMPARE(test::ListRows(session.model()), UntranslatedOf(session.doc().Table(), Original()));
        QCOMPARE(session.progress(), session.ExpectedProgress());
    };
    check();
    // An Insert among the added strings renumbers those behind it: their
    // keys, and so their originals, move on.
    QVERIFY(session.form().ShowString(25));
    session.textBox()->selectAll();
    QTest::keyClicks(session.textBox(), QStringLiteral("Neu"));
    auto* insert = session.frame().findChild<QAbstractButton*>(QStringLiteral("IDC_INSERT"));
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(session.harness.messages, QStringList());
    QCOMPARE(session.doc().m_nStringCount, 42u);
    check();
    // Position 25 is added string 5, with string index 36 + 32 * 5 = 196. The original goes by key
    // and not by text, so the box still shows that string's original although "Neu" was typed.
    QCOMPARE(session.originalBox()->toPlainText(), QStringLiteral("Added sword 5"));
    session.frame().Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(session.doc().m_nStringCount, 41u);
    check();
    session.frame().Action(ID_EDIT_REDO)->trigger();
    check();
    // A batch of texts (as Replace All or an import makes one).
    PlannedEdit batch = PlanReplaceTexts(session.doc().Table(), {{0, "Null"}, {3, "Drei"}, {7, std::string(TextOf(Original()[7]))}});
    QVERIFY(batch.ok());
    session.harness.app().GetOpenFile().History().Push(batch.TakeEdit(), QStringLiteral("Batch"), nullptr);
    check();
    session.frame().Action(ID_EDIT_UNDO)->trigger();
    check();
}

void TranslatingTest::ctrlKIsTheWindowsInTheTextBox()
{
    Session session;
    QVERIFY(session.Start());
    // With no original the Go keys say so and leave the text box alone.
    QTextCursor start = session.textBox()->textCursor();
    // Qt's text box deletes to the end of the line on Ctrl+K. With the cursor at the start that
    // would empty the line, so an unchanged text shows that the window took the key.
    start.movePosition(QTextCursor::Start);
    session.textBox()->setTextCursor(start);
    const QString text = session.textBox()->toPlainText();
    session.Press(Qt::CTRL | Qt::Key_K);
    QCOMPARE(session.textBox()->toPlainText(), text);
    QCOMPARE(session.harness.messages, QStringList{QStringLiteral("No original is open.")});
    session.Press(Qt::Key_F8);
    QCOMPARE(session.harness.messages.size(), 2);
    // Ctrl+Return applies and shows the next string.
    session.Press(Qt::CTRL | Qt::Key_Return);
    QCOMPARE(session.Shown(), 1);

    session.OpenOriginal(session.dir / "en.str");
    session.Press(Qt::CTRL | Qt::Key_K);
    QCOMPARE(session.Shown(), 0);
    QCOMPARE(session.textBox()->toPlainText(), QStringLiteral("You found 0 %d golds."));
    // Round the start: the last untranslated string, and the status bar says so.
    session.frame().findChild<QAction*>(QStringLiteral("ID_VIEW_STATUS_BAR"))->trigger();
    session.Press(Qt::CTRL | Qt::Key_K);
    QCOMPARE(session.Shown(), 39);
    QCOMPARE(session.frame().statusBar()->currentMessage(), QStringLiteral("Went round from the first string to the last."));
    // In the filter too.
    session.frame().Action(ID_VIEW_FILTER)->trigger();
    auto* filter = session.frame().Bars().ListDock().findChild<QLineEdit*>(QStringLiteral("IDC_FILTER"));
    QTest::keyClicks(filter, QStringLiteral("sword"));
    // A line edit has the same Ctrl+K of its own, so the cursor goes to the front here too, where
    // a deletion would show. From 39 the previous untranslated string is 36.
    filter->setCursorPosition(0);
    QTest::keyClick(filter, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(filter->text(), QStringLiteral("sword"));
    QCOMPARE(session.Shown(), 36);
    // Text not applied is asked about first; Cancel stays.
    session.textBox()->selectAll();
    QTest::keyClicks(session.textBox(), QStringLiteral("Schwert"));
    session.harness.answer = SaveAnswer::cancel;
    session.Press(Qt::CTRL | Qt::Key_J);
    QCOMPARE(session.Shown(), 36);
    QCOMPARE(session.harness.questions.size(), 1);
}

void TranslatingTest::theOriginalIsKeptForTheFile()
{
    Session session;
    QVERIFY(session.Start());
    session.OpenOriginal(session.dir / "en.str");
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "en.str")));
    QVERIFY(!session.originalBox());
    // Opened again, the file has its original again.
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "de.str")));
    QVERIFY(session.originalBox());
    QCOMPARE(session.originalBox()->toPlainText(), QStringLiteral("You found 0 %d golds."));
    // Save As takes it to the new name.
    session.harness.chosenFile = Path(session.dir / "fr.str");
    session.frame().Action(ID_FILE_SAVE_AS)->trigger();
    // Another file is opened in between so that fr.str is really loaded anew and its original
    // comes from what was remembered under the new name.
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "en.str")));
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "fr.str")));
    QVERIFY(session.originalBox());
    // Closed, it is forgotten.
    session.frame().Action(ID_FILE_CLOSE_ORIGINAL)->trigger();
    QVERIFY(!session.originalBox());
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "fr.str")));
    QVERIFY(!session.originalBox());
    QVERIFY(session.harness.messages.isEmpty());
}

// The Export dialog starts with the file's languages: English and the
// user's language for a code page of many languages, the one its code page
// is made for otherwise; those given there are the file's from then on,
// kept with its original and carried by Save As.
void TranslatingTest::theLanguagesAreTheExportDialogsAndKeptForTheFile()
{
    // A default-constructed QLocale is the current default, kept here to be put back at the end.
    // The Brazilian locale makes the user's language come up as "pt", without the country.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Session session;
    QVERIFY(session.Start());
    QStringList shown;
    // File, Export... with the languages as the dialog shows them, then typed.
    auto exportWith = [&](const QString& source, const QString& target) {
        session.harness.dialogResult = QDialog::Accepted;
        session.harness.onDialog = [&, source, target](QDialog& dialog) {
            auto* sourceBox = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_SOURCE_LANGUAGE"));
            auto* targetBox = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_TARGET_LANGUAGE"));
            // Recorded before anything is typed, so the list holds what each dialog proposed, one
            // entry per export, refused ones included.
            shown << sourceBox->text() + u' ' + targetBox->text();
            dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_FILE"))->setText(Path(session.dir / "t.xlf"));
            // A null string means the box keeps what the dialog proposed; an empty string that is
            // not null clears it.
            if (!source.isNull())
                sourceBox->setText(source);
            if (!target.isNull())
                targetBox->setText(target);
        };
        session.frame().Action(ID_FILE_EXPORT)->trigger();
        session.harness.onDialog = {};
    };
    auto open = [&](const char* name) {
        QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / name)));
    };
    exportWith({}, QStringLiteral("de_at"));
    // The typed "de_at" is written in the form of a language tag, with a hyphen and the country in
    // capitals.
    QVERIFY(test::ReadBytes(session.dir / "t.xlf").find("source-language=\"en\" target-language=\"de-AT\"")
            != std::string::npos);
    session.doc().SetCodePage(*CodePage::FromNumber(1251));
    exportWith({}, {}); // chosen: the code page no longer counts
    open("en.str");
    exportWith({}, {});
    // en.str was exported once without typing, yet its proposal now changes from "pt" to "ru":
    // accepting what the dialog shows does not count as giving a language.
    session.doc().SetCodePage(*CodePage::FromNumber(1251));
    exportWith({}, {});
    open("de.str");
    exportWith(QStringLiteral("en us"), {});
    exportWith(QString(), QStringLiteral(""));
    QCOMPARE(session.harness.messages.filter(QStringLiteral("Exported ")).size(), 4);
    // The lookahead picks the messages that do not begin with "Exported ", which leaves the two
    // refusals in order.
    QCOMPARE(session.harness.messages.filter(QRegularExpression(QStringLiteral("^(?!Exported )"))),
             (QStringList{"\"en us\" is no language tag: give one such as en, de or pt-BR.",
                          "Give the language of the original and the language of the translation, such as en and de."}));
    session.harness.chosenFile = Path(session.dir / "fr.str");
    session.frame().Action(ID_FILE_SAVE_AS)->trigger();
    open("en.str");
    open("fr.str");
    exportWith({}, {});
    // In order: de.str fresh, then with its chosen language despite code page 1251; en.str fresh,
    // then under 1251; de.str twice for the refused exports, which left the choice alone; and
    // fr.str, which got it by Save As.
    QCOMPARE(shown, (QStringList{"en pt", "en de-AT", "en pt", "en ru", "en de-AT", "en de-AT", "en de-AT"}));
    QLocale::setDefault(before);
}

void TranslatingTest::anOriginalThatHasGoneIsSaidOnceAndForgotten()
{
    Session session;
    QVERIFY(session.Start());
    session.OpenOriginal(session.dir / "en.str");
    std::filesystem::remove(session.dir / "en.str");
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "de.str")));
    QCOMPARE(session.harness.messages.size(), 1);
    QVERIFY2(session.harness.messages.front().startsWith(QStringLiteral("The original was not opened.")),
             qPrintable(session.harness.messages.front()));
    QVERIFY(!session.originalBox());
    // Losing the original does not stop the file itself from opening, with its 41 strings. Opening
    // it once more adds no second message.
    QCOMPARE(session.doc().m_nStringCount, 41u);
    QVERIFY(session.harness.app().GetDocManager().OpenDocumentFile(Path(session.dir / "de.str")));
    QCOMPARE(session.harness.messages.size(), 1);
}

void TranslatingTest::withoutAnOriginalTheWindowIsAsItWas()
{
    Session session;
    QVERIFY(session.Start());
    QCOMPARE(session.model().columnCount(), int(CStringListModel::kColumns));
    QVERIFY(!session.checkResults());
    QVERIFY(!session.frame().Action(ID_FILE_CLOSE_ORIGINAL)->isEnabled());
    QCOMPARE(session.progress(), QString());
    session.model().SetFilter(QStringLiteral("is:untranslated"), {});
    QVERIFY(session.model().Summary().startsWith(QStringLiteral("No original is open")));
    session.model().SetFilter(QStringLiteral("is:changed"), {});
    QCOMPARE(session.model().rowCount(), 0);
    session.model().SetFilter(QString(), {});

    // This pointer is used across opening and closing an original, so the same line edit has to
    // stay in place while its placeholder text changes.
    auto* filter = session.frame().Bars().ListDock().findChild<QLineEdit*>(QStringLiteral("IDC_FILTER"));
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filter (text or @ArrayID:StringIndex)"));
    session.OpenOriginal(session.dir / "en.str");
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filter (text, @ArrayID:StringIndex or is:untranslated)"));
    QCOMPARE(session.model().columnCount(), int(CStringListModel::kColumnsWithOriginal));
    QCOMPARE(session.model().headerData(CStringListModel::stateColumn, Qt::Horizontal).toString(), QStringLiteral("State"));
    QCOMPARE(session.model().data(session.model().index(4, CStringListModel::stateColumn)).toString(),
             QStringLiteral("Translated, with warnings"));
    QCOMPARE(session.model().data(session.model().index(40, CStringListModel::originalColumn)).toString(),
             QStringLiteral("Not in the original"));
    QVERIFY(session.frame().Action(ID_FILE_CLOSE_ORIGINAL)->isEnabled());

    session.frame().Action(ID_FILE_CLOSE_ORIGINAL)->trigger();
    QCOMPARE(session.model().columnCount(), int(CStringListModel::kColumns));
    QCOMPARE(filter->placeholderText(), QStringLiteral("Filter (text or @ArrayID:StringIndex)"));
    QVERIFY(!session.originalBox());
    QVERIFY(!session.checkResults());
    QCOMPARE(session.progress(), QString());
}

void TranslatingTest::theLengthChecksFactorIsASetting()
{
    // The text typed below has 43 characters against 13, about 3.3 times as many. That is flagged
    // with no setting and not with a factor of 10; a value that is no number gives the same result
    // as none.
    for (const auto& [factor, flagged] : {std::pair{QVariant(), true}, std::pair{QVariant(10.0), false},
                                          std::pair{QVariant(QStringLiteral("lots")), true}}) {
        {
            // The inner block closes the profile, with its value written out, before the session
            // starts and reads it.
            auto profile = OpenProfile();
            if (factor.isValid())
                profile->setValue(QStringLiteral("Settings/Length Check Factor"), factor);
            else
                profile->remove(QStringLiteral("Settings/Length Check Factor"));
            profile->sync();
        }
        Session session;
        QVERIFY(session.Start({QStringLiteral("--source"), Path(session.dir / "en.str"), Path(session.dir / "de.str")}));
        QVERIFY(session.form().ShowString(20)); // "Added sword 0", 13 characters
        session.textBox()->selectAll();
        // Without its number, so that the checks always find something.
        QTest::keyClicks(session.textBox(), QStringLiteral("Ein sehr langes, altes und scharfes Schwert"));
        // The missing number keeps the results visible in each case, so this wait also ends where
        // the length is not flagged.
        QTRY_VERIFY(session.checkResults()->isVisible());
        QCOMPARE(session.checkResults()->text().contains(QStringLiteral("length: ")), flagged);
    }
}

// The original's code page as for any file opened: the one it was last used
// with, else what its texts look like, else Windows-1252.
void TranslatingTest::theDialogsCodePageFollowsTheFileChosen()
{
    Session session;
    // Encodes to Windows-1251 bytes, so that ru.str looks like a real Cyrillic file and its code
    // page can be told from its texts.
    auto in1251 = [](const char* utf8) { return CodePage::FromNumber(1251)->EncodeUtf8(utf8).bytes; };
    Write(session.dir / "ru.str", {Rec(256, 0, in1251("У вас недостаточно золота. Возвращайтесь позже.")),
                                   Rec(256, 1, in1251("Капитан ждёт вас у северных ворот крепости.")),
                                   Rec(256, 2, in1251("Сохранить игру"))});
    QVERIFY(session.Start());
    QStringList chosen;
    session.harness.dialogResult = QDialog::Accepted;
    // The code page is read before any file is named and right after each name is set, so it has
    // to change at once. ru.str is named last and is the one opened when the dialog is accepted.
    session.harness.onDialog = [&](QDialog& dialog) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"));
        auto* page = dialog.findChild<QComboBox*>(QStringLiteral("IDC_ORIGINAL_CODE_PAGE"));
        chosen << page->currentText();
        file->setText(Path(session.dir / "en.str"));
        chosen << page->currentText();
        file->setText(Path(session.dir / "ru.str"));
        chosen << page->currentText();
    };
    session.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    QCOMPARE(chosen, (QStringList{"Western European (Windows-1252)", "Western European (Windows-1252)",
                                  "Cyrillic (Windows-1251)"}));
    QVERIFY(session.originalBox());
    QCOMPARE(session.harness.app().GetOpenFile().Original().Page().Number(), 1251);
    // Opened again, the dialog starts with the original and its code page.
    chosen.clear();
    // Rejected this time, because the dialog is opened just to read what it starts with.
    session.harness.dialogResult = QDialog::Rejected;
    session.harness.onDialog = [&](QDialog& dialog) {
        chosen << dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"))->text()
               << dialog.findChild<QComboBox*>(QStringLiteral("IDC_ORIGINAL_CODE_PAGE"))->currentText();
    };
    session.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    QCOMPARE(chosen, (QStringList{Path(session.dir / "ru.str"), "Cyrillic (Windows-1251)"}));
}

QTEST_MAIN(TranslatingTest)
#include "TranslatingTest.moc"
