// View, Spelling on the real window: the highlighter's marks, the text box's
// right-click menu with Enchant's suggestions, the user's word list, and the
// dictionary each file is checked with.
#include "AppHarness.h"

#include "CommandIds.h"
#include "DocManager.h"
#include "FormFixture.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "MisspelledMarks.h"
#include "OpenStringFile.h"
#include "Spelling.h"
#include "SpellingCommands.h"
#include "SpellingMenu.h"
#include "SpellingSession.h"
#include "StringListModel.h"
#include "StringTextEdit.h"
#include "TestFiles.h"
#include "WindowBars.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <cstdlib>
#include <filesystem>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;

namespace {

bool Installed(const char* dictionary)
{
    const std::vector<std::string> all = CSpeller::InstalledDictionaries();
    return std::find(all.begin(), all.end(), dictionary) != all.end();
}

// The words the highlighter underlines in the text box, in order.
QStringList Underlined(QPlainTextEdit& box)
{
    QStringList words;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

// A file of added strings only, numbered along the sequence from
// (0xE901, 36): a removal renumbers those after it.
void WriteAddedStrings(const std::filesystem::path& path, const QStringList& texts)
{
    std::string bytes;
    auto put16 = [&bytes](std::uint32_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    put16(static_cast<std::uint32_t>(texts.size()));
    put16(static_cast<std::uint32_t>(texts.size()) >> 16);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        put16(static_cast<std::uint32_t>(36 + i));
        put16(0xE901);
        bytes += texts[i].toLatin1().toStdString() + '\0';
    }
    test::WriteBytes(path, bytes);
}

class Window {
public:
    explicit Window(const QStringList& texts, const char* name = "t.str",
                    void (*write)(const std::filesystem::path&, const QStringList&) = test::WriteStringFile)
    {
        write(dir / name, texts);
        started = harness.Start({Path(dir / name)});
    }
    CStringTextEdit& box() { return *harness.frame().GetActiveView()->TextBox(); }
    CSpellingCommands& spelling() { return harness.app().GetSpelling(); }
    void SetTarget(const char* language) { harness.app().GetOpenFile().Languages().Choose(FileLanguages{"en", language}); }
    // The right-click menu over the character at position of the text box.
    QMenu* MenuAt(int position)
    {
        QTextCursor cursor(box().document());
        cursor.setPosition(position);
        return box().findChild<CSpellingMenu*>()->MenuAt(box().cursorRect(cursor).center());
    }
    QAction* Dictionary(const char* name)
    {
        return spelling().LanguageMenu()->findChild<QAction*>(QStringLiteral("ID_SPELLING_LANGUAGE_%1").arg(name));
    }

    TempDir dir;
    AppHarness harness;
    bool started = false;
};

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ClearProfile(); }
    void misspeltWordsAreUnderlinedAndTheMenuMendsThem();
    void eachFileHasTheDictionaryOfItsLanguage();
    void checkingEveryStringMarksTheMisspelledOnes();
    void untranslatedStringsAreNotChecked();
};

// With hunspell-en-us: only misspelt words are marked, never a placeholder,
// tag, path or word with a digit; a suggestion takes the word's place as
// typing does; Add to Dictionary writes the user's Enchant word list; Ignore
// All passes the word over.
void SpellingTest::misspeltWordsAreUnderlinedAndTheMenuMendsThem()
{
    if (!Installed("en_US"))
        QSKIP("hunspell-en-us is not installed");
    const std::filesystem::path words = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "enchant" / "en_US.dic";
    std::filesystem::remove(words);
    Window window({QStringLiteral("The swrod of %s is <b>sharp</b>, see Data\\swrd.dds and lvl2.\nYuo win.")});
    QVERIFY(window.started);
    window.SetTarget("en");
    QAction* spelling = window.harness.frame().findChild<QAction*>(QStringLiteral("ID_VIEW_SPELLING"));
    QVERIFY(spelling->isEnabled());
    QVERIFY(!spelling->isChecked());
    QCOMPARE(Underlined(window.box()), QStringList());
    spelling->trigger();
    QCOMPARE(Underlined(window.box()), (QStringList{"swrod", "Yuo"}));
    QVERIFY(window.Dictionary("en_US")->isChecked());
    QVERIFY(!window.harness.app().GetDocument().IsModified());

    std::unique_ptr<QMenu> menu(window.MenuAt(6));
    QStringList suggestions;
    QAction* sword = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("ID_SPELLING_SUGGESTION")) {
            suggestions << action->text();
            if (action->text() == QStringLiteral("sword"))
                sword = action;
        }
    QVERIFY2(sword, qPrintable(suggestions.join(u',')));
    QVERIFY(suggestions.size() <= CSpellingMenu::kSuggestions);
    QCOMPARE(suggestions, [] {
        QStringList fromEnchant;
        for (const std::u16string& word : CSpeller::Open("en_US")->Suggest(u"swrod", CSpellingMenu::kSuggestions))
            fromEnchant << QString::fromStdU16String(word);
        return fromEnchant;
    }());
    sword->trigger();
    QVERIFY(window.box().toPlainText().startsWith(QStringLiteral("The sword of %s")));
    QCOMPARE(Underlined(window.box()), QStringList{"Yuo"});
    window.box().setFocus();
    QTest::keyClick(&window.box(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.box().toPlainText().startsWith(QStringLiteral("The swrod of %s")));
    // Over a word spelt right, only the box's own menu.
    menu.reset(window.MenuAt(1));
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("ID_SPELLING_ADD_TO_DICTIONARY")));

    menu.reset(window.MenuAt(6));
    menu->findChild<QAction*>(QStringLiteral("ID_SPELLING_ADD_TO_DICTIONARY"))->trigger();
    QCOMPARE(Underlined(window.box()), QStringList{"Yuo"});
    QVERIFY(test::ReadBytes(words).find("swrod\n") != std::string::npos);
    const int yuo = static_cast<int>(window.box().toPlainText().indexOf(QStringLiteral("Yuo"))) + 1;
    menu.reset(window.MenuAt(yuo));
    menu->findChild<QAction*>(QStringLiteral("ID_SPELLING_IGNORE_ALL"))->trigger();
    QCOMPARE(Underlined(window.box()), QStringList());
    QVERIFY(test::ReadBytes(words).find("Yuo") == std::string::npos);

    spelling->trigger();
    QCOMPARE(Underlined(window.box()), QStringList());
}

// The best dictionary of the file's target language, or the one chosen in
// View, Spelling Language, kept for the file; a language without one is said
// once, with the package to install, and again when every string's check is
// asked for.
void SpellingTest::eachFileHasTheDictionaryOfItsLanguage()
{
    if (!Installed("de_DE") || !Installed("en_US"))
        QSKIP("hunspell-de-de and hunspell-en-us are not installed");
    Window window({QStringLiteral("Das Schwret ist scharf.")}, "de.str");
    QVERIFY(window.started);
    test::WriteStringFile(window.dir / "other.str", {QStringLiteral("Other")});
    window.harness.frame().findChild<QAction*>(QStringLiteral("ID_VIEW_SPELLING"))->trigger();
    window.SetTarget("de-AT");
    QCOMPARE(window.spelling().Session().Dictionary().value_or(""), "de_DE");
    QCOMPARE(Underlined(window.box()), QStringList{"Schwret"});

    window.SetTarget("fr");
    window.SetTarget("de");
    window.SetTarget("fr");
    const QString noFrench = QStringLiteral("No spelling dictionary for French: install hunspell-fr.");
    QCOMPARE(window.harness.messages, QStringList{noFrench});
    QCOMPARE(Underlined(window.box()), QStringList());
    // Asked for, the check of every string says it again.
    window.harness.frame().findChild<QAction*>(QStringLiteral("ID_TOOLS_SPELL_ALL"))->trigger();
    QCOMPARE(window.harness.messages, (QStringList{noFrench, noFrench}));

    window.Dictionary("en_US")->trigger();
    QCOMPARE(Underlined(window.box()), (QStringList{"Das", "Schwret", "ist", "scharf"}));
    window.Dictionary("de_DE")->trigger();
    QCOMPARE(Underlined(window.box()), QStringList{"Schwret"});
    // Another file has the dictionary of its own language (English, as the
    // tests' locale names none); this one keeps its choice.
    auto& files = window.harness.app().GetDocManager();
    QVERIFY(files.OpenDocumentFile(Path(window.dir / "other.str")));
    QVERIFY(window.Dictionary("en_US")->isChecked());
    QVERIFY(files.OpenDocumentFile(Path(window.dir / "de.str")));
    QCOMPARE(window.harness.app().GetOpenFile().Languages().Current().target, "fr");
    QVERIFY(window.Dictionary("de_DE")->isChecked());
    QCOMPARE(Underlined(window.box()), QStringList{"Schwret"});
    QCOMPARE(window.harness.messages.size(), 2);
}

// Tools, Check Spelling of All Strings: Cancel keeps the marks as they were
// (none, the strings unchecked); a finished check marks exactly the planted
// strings, offers them in the string list, and the marks follow the edits:
// a fixed word's mark goes, a removal moves the marks with the strings, and
// an undo brings back a string's misspelling, checked again beside the
// window when the edit touches many strings.
void SpellingTest::checkingEveryStringMarksTheMisspelledOnes()
{
    if (!Installed("en_US"))
        QSKIP("hunspell-en-us is not installed");
    QStringList texts(20'000, QStringLiteral("The sword of %s is <b>sharp</b>, see Data\\swrd.dds and lvl2."));
    texts[7] = QStringLiteral("The blaed is sharp.");
    texts[12'000] = QStringLiteral("Yuo win.");
    texts[19'999] = QStringLiteral("One more tset");
    Window window(texts, "added.str", WriteAddedStrings);
    QVERIFY(window.started);
    window.SetTarget("en");
    CMainFrame& frame = window.harness.frame();
    CStringListModel& list = frame.Bars().ListModel();
    CMisspelledMarks& marks = window.harness.app().GetOpenFile().Misspelled();
    QAction* spellAll = frame.findChild<QAction*>(QStringLiteral("ID_TOOLS_SPELL_ALL"));
    QVERIFY(spellAll->isEnabled());
    frame.Bars().ShowFiltered(QStringLiteral("is:misspelled"));
    QVERIFY2(list.Filter().Error().contains(QStringLiteral("not checked yet")), qPrintable(list.Filter().Error()));

    QTimer::singleShot(0, &frame, [&frame] {
        frame.findChild<QProgressDialog*>(QStringLiteral("IDD_SPELLING_PROGRESS"))->cancel();
    });
    spellAll->trigger();
    QVERIFY(!marks.Checked());
    QVERIFY(!marks.Marked(7));
    QCOMPARE(window.harness.messages, QStringList());

    QStringList questions;
    SetMessageBoxHandlerForTesting([&questions](const QString& text, int type) {
        questions.append(text);
        return type == MB_YESNO ? IDYES : IDOK;
    });
    spellAll->trigger();
    QCOMPARE(questions, QStringList{QStringLiteral("Strings checked for spelling in English (United States): 20,000; "
                                                   "with a misspelled word: 3.\n\nShow them in the string list?")});
    QTRY_COMPARE(test::ListRows(list), (QList<int>{7, 12'000, 19'999}));

    CKavrinStrEditView& form = *frame.GetActiveView();
    form.ShowString(7);
    test::TypeIntoTextBox(window.harness, QStringLiteral("The blade is sharp."));
    form.OnApply();
    QCOMPARE(test::ListRows(list), (QList<int>{12'000, 19'999}));
    QVERIFY(form.ShowString(0));
    form.OnRemove();
    QCOMPARE(test::ListRows(list), (QList<int>{11'999, 19'998}));

    marks.SetWindowRechecks(0);
    frame.Action(ID_EDIT_UNDO)->trigger();
    QTRY_COMPARE(test::ListRows(list), (QList<int>{12'000, 19'999}));
    frame.Action(ID_EDIT_UNDO)->trigger();
    QTRY_COMPARE(test::ListRows(list), (QList<int>{7, 12'000, 19'999}));
}

// While an original is open, a string still in the original's words is not
// in the target language yet: the check passes it over, as lint does, until
// it is translated.
void SpellingTest::untranslatedStringsAreNotChecked()
{
    if (!Installed("en_US"))
        QSKIP("hunspell-en-us is not installed");
    Window window({QStringLiteral("Teh blaed"), QStringLiteral("Yuo win"), QStringLiteral("Fine words")});
    QVERIFY(window.started);
    window.SetTarget("en");
    test::WriteStringFile(window.dir / "original.str",
                          {QStringLiteral("Teh blaed"), QStringLiteral("You win"), QStringLiteral("Fine")});
    window.harness.dialogResult = QDialog::Accepted;
    window.harness.onDialog = [&window](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"))->setText(Path(window.dir / "original.str"));
    };
    CMainFrame& frame = window.harness.frame();
    frame.Action(ID_FILE_OPEN_ORIGINAL)->trigger();
    window.harness.onDialog = {};
    QTRY_VERIFY(window.harness.app().GetOpenFile().Original().States());

    QStringList questions;
    SetMessageBoxHandlerForTesting([&questions](const QString& text, int type) {
        questions.append(text);
        return type == MB_YESNO ? IDYES : IDOK;
    });
    frame.findChild<QAction*>(QStringLiteral("ID_TOOLS_SPELL_ALL"))->trigger();
    QCOMPARE(questions, QStringList{QStringLiteral("Strings checked for spelling in English (United States): 2; with a "
                                                   "misspelled word: 1. Untranslated strings are not checked (1)."
                                                   "\n\nShow them in the string list?")});
    CStringListModel& list = frame.Bars().ListModel();
    QTRY_COMPARE(test::ListRows(list), QList<int>{1});
    // Translated, the string is checked.
    frame.GetActiveView()->ShowString(0);
    test::TypeIntoTextBox(window.harness, QStringLiteral("Teh sword"));
    frame.GetActiveView()->OnApply();
    QCOMPARE(test::ListRows(list), (QList<int>{0, 1}));
}

QTEST_MAIN(SpellingTest)
#include "SpellingTest.moc"
