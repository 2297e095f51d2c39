// The code page of the open file, chosen in the real main window: the View
// menu, the guess bar, the status bar, and what the profile keeps of it.
#include "AppHarness.h"

#include "CodePage.h"
#include "CodePageChooser.h"
#include "CodePageGuessBar.h"
#include "CodePageMemory.h"
#include "CommandIds.h"
#include "DocManager.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "Profile.h"
#include "StatusBarSwitch.h"
#include "TestFiles.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::ReadBytes;
using kavrin::test::TempDir;
using kavrin::test::WriteBytes;

namespace {

// The bytes of a UTF-8 literal in a code page. The page's number must be one FromNumber knows, and
// the page must have every character of the text, or the assertion stops a debug build.
std::string In(int codePage, const char* utf8)
{
    const EncodeResult encoded = CodePage::FromNumber(codePage)->EncodeUtf8(utf8);
    Q_ASSERT(encoded.ok());
    return encoded.bytes;
}

// The bytes of a string file of these texts (Array ID 256, String Index 0, 1, ...).
std::string FileOf(const std::vector<std::string>& texts)
{
    std::string bytes;
    // Low byte first; whatever lies above 16 bits is dropped.
    auto put16 = [&bytes](std::size_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    // The count is 32 bits in the file. Its high half is written as 0, so this holds for fewer
    // than 65536 texts.
    put16(texts.size());
    put16(0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        put16(i);
        put16(256);
        // The terminator is built as a string of length 1, because appending the literal "\0"
        // would add nothing.
        bytes += texts[i] + std::string(1, '\0');
    }
    return bytes;
}

// The first and last texts are plain ASCII, the same bytes in Windows-1251 and Windows-1252. The
// text at position 1 is the first with Cyrillic letters, which is why the tests press Next once
// before they compare the text box.
std::vector<std::string> RussianTexts()
{
    return {"Gold: %d", In(1251, "У вас недостаточно золота. Возвращайтесь позже."),
            In(1251, "Сохранить игру"), In(1251, "Капитан ждёт вас у северных ворот крепости."), "Quit"};
}

// Here too the first text is ASCII; the others hold letters such as ł and ę, whose bytes stand for
// other characters in Windows-1252.
std::vector<std::string> PolishTexts()
{
    return {"Gold: %d", In(1250, "Masz za mało złota. Wróć, kiedy zarobisz więcej."), In(1250, "Zapisz grę"),
            In(1250, "Kapitan czeka na ciebie przy północnej bramie twierdzy.")};
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

// A restart is played by letting one harness go out of scope and starting another. The two share
// no objects, so what the second one knows of earlier choices comes from the profile or the files.
class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so no code page remembered by one test reaches
    // the next. It does not run between two harnesses of one test, which is what lets the restart
    // tests work.
    void init() { test::ClearProfile(); }

    void aCyrillicFileIsEditedAndOnlyTheEditedStringsBytesChange();
    void choosingDoesNotModifyAndIsRememberedAcrossARestart();
    void saveAsCarriesTheChoiceToTheNewName();
    void unappliedTextIsAskedAboutFirst();
    void theCodePageForNewFilesIsASetting();
    void aGuessIsOnlyShownAndDismissKeepsTheCodePage();
    void theStatusBarShowsTheCodePageAndIsOffAtTheFirstStart();
    void theProfileKeepsTheHundredMostRecentFiles();

private:
    static QPlainTextEdit* TextBox(AppHarness& harness)
    {
        return harness.frame().findChild<QPlainTextEdit*>(QStringLiteral("IDC_STRING_TEXT"));
    }
    static QAction* CodePageAction(AppHarness& harness, int number)
    {
        // The menu's actions are found by object name, so a number without an action gives null,
        // which the callers do not expect.
        return harness.frame().findChild<QAction*>(QStringLiteral("ID_CODE_PAGE_WINDOWS_%1").arg(number));
    }
    static CCodePageGuessBar* GuessBar(AppHarness& harness)
    {
        return harness.frame().findChild<CCodePageGuessBar*>(QStringLiteral("IDC_CODE_PAGE_GUESS"));
    }
    static int CodePageInUse(AppHarness& harness) { return harness.app().GetDocument().GetCodePage().Number(); }
};

void CodePageTest::aCyrillicFileIsEditedAndOnlyTheEditedStringsBytesChange()
{
    TempDir dir;
    const auto file = dir / "ru.str";
    const std::vector<std::string> texts = RussianTexts();
    WriteBytes(file, FileOf(texts));
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));

    // Never opened before: shown in Windows-1252, with the guess above the form.
    QCOMPARE(CodePageInUse(harness), 1252);
    QVERIFY(GuessBar(harness)->isVisible());
    QCOMPARE(GuessBar(harness)->Text(), QStringLiteral("The texts look like Cyrillic (Windows-1251)."));
    QPushButton* switchButton = GuessBar(harness)->findChild<QPushButton*>(QStringLiteral("IDC_CODE_PAGE_GUESS_SWITCH"));
    QTest::mouseClick(switchButton, Qt::LeftButton);
    QVERIFY(!GuessBar(harness)->isVisible());
    QCOMPARE(CodePageInUse(harness), 1251);
    QVERIFY(CodePageAction(harness, 1251)->isChecked());
    // Switching only changes how the bytes are read, so the document has nothing to save yet.
    QVERIFY(!harness.app().GetDocument().IsModified());

    QTest::mouseClick(harness.frame().findChild<QPushButton*>(QStringLiteral("IDC_NEXT")), Qt::LeftButton);
    QCOMPARE(TextBox(harness)->toPlainText(), U("У вас недостаточно золота. Возвращайтесь позже."));
    // This alone leaves the record as it was; the Apply click below moves the text into the
    // document.
    TextBox(harness)->setPlainText(U("Золота мало. Приходите завтра!"));
    QTest::mouseClick(harness.frame().findChild<QPushButton*>(QStringLiteral("IDC_APPLY")), Qt::LeftButton);
    // A message here would mean that Apply complained, for example about a character the code page
    // cannot hold.
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(harness.app().GetDocManager().OnFileSave());

    std::vector<std::string> expected = texts;
    // The expected file is built from the original bytes with position 1 alone replaced, so the
    // comparison also catches a neighbour that was encoded anew or a changed header.
    expected[1] = In(1251, "Золота мало. Приходите завтра!");
    QCOMPARE(ReadBytes(file), FileOf(expected));
}

void CodePageTest::choosingDoesNotModifyAndIsRememberedAcrossARestart()
{
    TempDir dir;
    const auto file = dir / "ru.str";
    WriteBytes(file, FileOf(RussianTexts()));
    {
        AppHarness harness;
        QVERIFY(harness.Start({Path(file)}));
        QTest::mouseClick(harness.frame().findChild<QPushButton*>(QStringLiteral("IDC_NEXT")), Qt::LeftButton);
        CodePageAction(harness, 1251)->trigger();
        // The same string, its bytes read anew.
        QCOMPARE(TextBox(harness)->toPlainText(), U("У вас недостаточно золота. Возвращайтесь позже."));
        QVERIFY(!harness.app().GetDocument().IsModified());
        QVERIFY(!harness.frame().isWindowModified());
        // Two more choices in a row: the restart below must find the last one, 1251, and not 1253.
        CodePageAction(harness, 1253)->trigger();
        CodePageAction(harness, 1251)->trigger();
    }
    AppHarness again;
    QVERIFY(again.Start({Path(file)}));
    QCOMPARE(CodePageInUse(again), 1251);
    QVERIFY(CodePageAction(again, 1251)->isChecked());
    QVERIFY(!GuessBar(again)->isVisible()); // a file opened before gets no guess
    QTest::mouseClick(again.frame().findChild<QPushButton*>(QStringLiteral("IDC_NEXT")), Qt::LeftButton);
    QCOMPARE(TextBox(again)->toPlainText(), U("У вас недостаточно золота. Возвращайтесь позже."));
}

void CodePageTest::saveAsCarriesTheChoiceToTheNewName()
{
    TempDir dir;
    const auto file = dir / "pl.str";
    const auto copy = dir / "pl-copy.str";
    WriteBytes(file, FileOf(PolishTexts()));
    {
        AppHarness harness;
        QVERIFY(harness.Start({Path(file)}));
        // Chosen before Save As, so the choice is at first tied to the old name only.
        CodePageAction(harness, 1250)->trigger();
        harness.chosenFile = Path(copy);
        QVERIFY(harness.app().GetDocManager().OnFileSaveAs());
    }
    // Save As under another code page writes the same bytes: the choice converts nothing.
    QCOMPARE(ReadBytes(copy), ReadBytes(file));
    AppHarness again;
    QVERIFY(again.Start({Path(copy)}));
    // The copy was never opened under its own name, so without the carried choice it would come up
    // in 1252 with a guess above it.
    QCOMPARE(CodePageInUse(again), 1250);
    QVERIFY(!GuessBar(again)->isVisible());
}

void CodePageTest::unappliedTextIsAskedAboutFirst()
{
    TempDir dir;
    const auto file = dir / "ru.str";
    WriteBytes(file, FileOf(RussianTexts()));
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    // Typed but not applied, so the text box now differs from the record, and rereading the bytes
    // would lose the text.
    TextBox(harness)->setPlainText(QStringLiteral("typed"));

    harness.answer = SaveAnswer::cancel;
    CodePageAction(harness, 1251)->trigger();
    QCOMPARE(harness.questions, QStringList{QStringLiteral("Apply the changes to the shown string?")});
    QCOMPARE(CodePageInUse(harness), 1252);
    // After the refused choice the check mark must stand at the page still in use, not at the one
    // clicked.
    QVERIFY(CodePageAction(harness, 1252)->isChecked());
    QCOMPARE(TextBox(harness)->toPlainText(), QStringLiteral("typed"));
    // The guess bar's Switch asks the same, and stays while nothing switched.
    QTest::mouseClick(GuessBar(harness)->findChild<QPushButton*>(QStringLiteral("IDC_CODE_PAGE_GUESS_SWITCH")),
                      Qt::LeftButton);
    // The list keeps the first question too, so 2 means that Switch asked exactly once.
    QCOMPARE(harness.questions.size(), 2);
    QCOMPARE(CodePageInUse(harness), 1252);
    QVERIFY(GuessBar(harness)->isVisible());

    harness.answer = SaveAnswer::apply;
    CodePageAction(harness, 1251)->trigger();
    QCOMPARE(CodePageInUse(harness), 1251);
    // Apply has to come before the switch: the typed text is in the record although the box was
    // then filled anew.
    QCOMPARE(TextOf(harness.app().GetDocument().m_records[0]), std::string("typed"));
    QVERIFY(harness.app().GetDocument().IsModified()); // by the Apply, not by the code page
}

void CodePageTest::theCodePageForNewFilesIsASetting()
{
    TempDir dir;
    const auto russian = dir / "ru.str";
    WriteBytes(russian, FileOf(RussianTexts()));
    {
        AppHarness harness;
        // No file is given, so the page in use is the one for new files.
        QVERIFY(harness.Start());
        QCOMPARE(CodePageInUse(harness), 1252);
        QAction* useForNewFiles = harness.frame().findChild<QAction*>(QStringLiteral("ID_CODE_PAGE_USE_FOR_NEW_FILES"));
        QVERIFY(!useForNewFiles->isEnabled()); // Windows-1252 is that already
        CodePageAction(harness, 1251)->trigger();
        // The command is enabled only while the page in use differs from the setting: 1251 against
        // 1252 here, and equal again once it is triggered.
        QVERIFY(useForNewFiles->isEnabled());
        useForNewFiles->trigger();
        QVERIFY(!useForNewFiles->isEnabled());
    }
    AppHarness again;
    QVERIFY(again.Start());
    QCOMPARE(CodePageInUse(again), 1251);
    // A file never opened before gets it, and no guess when it is the guess.
    QVERIFY(again.app().GetDocManager().OpenDocumentFile(Path(russian)));
    // The bytes are those that bring up the guess of 1251 in the other tests; here the page
    // already is 1251, so there is nothing to suggest.
    QCOMPARE(CodePageInUse(again), 1251);
    QVERIFY(!GuessBar(again)->isVisible());
}

void CodePageTest::aGuessIsOnlyShownAndDismissKeepsTheCodePage()
{
    TempDir dir;
    const auto polish = dir / "pl.str";
    const auto english = dir / "en.str";
    WriteBytes(polish, FileOf(PolishTexts()));
    // Pure ASCII reads the same in both pages, so it gives no ground for a guess.
    WriteBytes(english, FileOf({"Gold: %d", "Quit", "Options"}));
    AppHarness harness;
    QVERIFY(harness.Start({Path(polish)}));
    QCOMPARE(GuessBar(harness)->Text(), QStringLiteral("The texts look like Central European (Windows-1250)."));
    QTest::mouseClick(GuessBar(harness)->findChild<QPushButton*>(QStringLiteral("IDC_CODE_PAGE_GUESS_DISMISS")),
                      Qt::LeftButton);
    QVERIFY(!GuessBar(harness)->isVisible());
    QCOMPARE(CodePageInUse(harness), 1252);

    QVERIFY(harness.app().GetDocManager().OpenDocumentFile(Path(english)));
    // The bar was dismissed for the file before; opening another must not bring it back without a
    // guess.
    QVERIFY(!GuessBar(harness)->isVisible());
    QCOMPARE(CodePageInUse(harness), 1252);
}

void CodePageTest::theStatusBarShowsTheCodePageAndIsOffAtTheFirstStart()
{
    TempDir dir;
    const auto file = dir / "ru.str";
    WriteBytes(file, FileOf(RussianTexts()));
    {
        AppHarness harness;
        QVERIFY(harness.Start({Path(file)}));
        QStatusBar* bar = harness.frame().findChild<QStatusBar*>(QStringLiteral("AFX_IDW_STATUS_BAR"));
        // The pointer is tested first, so a missing bar fails the check instead of crashing the
        // test.
        QVERIFY(bar && !bar->isVisible());
        QAction* toggle = harness.frame().findChild<QAction*>(QStringLiteral("ID_VIEW_STATUS_BAR"));
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(bar->isVisible());
        auto* label = bar->findChild<QLabel*>(QStringLiteral("ID_INDICATOR_CODE_PAGE"));
        QCOMPARE(label->text(), QStringLiteral("Western European (Windows-1252)"));
        // The label must follow a switch made while the bar is showing, not only the page found
        // when it was turned on.
        CodePageAction(harness, 1251)->trigger();
        QCOMPARE(label->text(), QStringLiteral("Cyrillic (Windows-1251)"));
    }
    AppHarness again;
    QVERIFY(again.Start({Path(file)}));
    // The bar was turned on just before the first harness ended, and the new window must show it
    // without being asked.
    QVERIFY(again.frame().findChild<QStatusBar*>(QStringLiteral("AFX_IDW_STATUS_BAR"))->isVisible());
    QVERIFY(again.frame().findChild<QAction*>(QStringLiteral("ID_VIEW_STATUS_BAR"))->isChecked());
}

void CodePageTest::theProfileKeepsTheHundredMostRecentFiles()
{
    TempDir dir;
    // Used directly, without a window: the memory reads and writes the same profile.
    CCodePageMemory memory;
    const CodePage greek = *CodePage::FromNumber(1253);
    for (int i = 0; i < CCodePageMemory::kMaxFiles + 5; ++i)
        memory.Remember(Path(dir / ("f" + std::to_string(i) + ".str")), i % 2 ? greek : CodePage());
    // 105 files go in, f0 to f104, and 100 stay, so f0 to f4 are dropped and f5 is the oldest
    // left. Odd numbers were given Greek and even ones the default page, hence Greek for f5 and
    // the default for f104.
    QVERIFY(!memory.ForFile(Path(dir / "f4.str")));
    QCOMPARE(memory.ForFile(Path(dir / "f5.str")), std::optional<CodePage>(greek));
    QCOMPARE(memory.ForFile(Path(dir / "f104.str")), std::optional<CodePage>(CodePage()));

    // A path is a value in the array, never a key.
    auto profile = OpenProfile();
    QCOMPARE(profile->beginReadArray(QStringLiteral("Code Pages of Files")), CCodePageMemory::kMaxFiles);
    // Entry 0 is the most recent one, here the last file remembered.
    profile->setArrayIndex(0);
    QCOMPARE(profile->value(QStringLiteral("File")).toString(), CCodePageMemory::CanonicalPath(Path(dir / "f104.str")));
    QCOMPARE(profile->value(QStringLiteral("Code Page")).toString(), QStringLiteral("windows-1252"));
    profile->endArray();

    // The same file by another name (a link) is the same entry, now at the head.
    std::filesystem::create_symlink(dir / "f5.str", dir / "link.str");
    // The link was made before its target existed. The file has to be there before the next calls,
    // so that both names can be resolved to one path.
    WriteBytes(dir / "f5.str", FileOf({}));
    // The two names get different pages on purpose: asking by the file's own name gives Greek only
    // if the link's choice replaced this one.
    memory.Remember(Path(dir / "f5.str"), CodePage());
    memory.Remember(Path(dir / "link.str"), greek);
    QCOMPARE(memory.ForFile(Path(dir / "f5.str")), std::optional<CodePage>(greek));
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CodePageTest)
#include "CodePageTest.moc"
