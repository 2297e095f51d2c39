// The text box: its limit, its line breaks, and the clipboard and undo commands.
#include "FormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QGuiApplication>
#include <QTextCursor>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

// Each slot builds its own Form, so no text, limit or undo step passes from one test to the next.
// The clipboard is shared by the whole application, so a test that reads it or pastes from it puts
// known text there first. Qt Test runs a slot once for each row of the slot with the same name
// ending in _data.
class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void pasteTakesWhatFits_data();
    void pasteTakesWhatFits();
    void limitIsAppliedAtInitialUpdate();
    void textSetIntoTheBoxIsShownWhole();
    void enterStartsANewLine();
    void editCommandsActOnTextBoxWhateverHasFocus();
    void editKeysActOnTextBoxFromEveryControl_data();
    void bundledHelpTextIsWrappedByTheBox();
    void editKeysActOnTextBoxFromEveryControl();
};

namespace {

// setPlainText leaves the cursor at the start of the text, so it has to be moved before typed or
// pasted text can land behind what is there.
void SetTextAtEnd(Form& form, const QString& text)
{
    form.textBox->setPlainText(text);
    form.textBox->moveCursor(QTextCursor::End);
    form.textBox->setFocus();
}

} // namespace

void TextBoxTest::typingStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedKey"); // "enter" presses Enter after the characters
    QTest::addColumn<int>("length");       // stored length afterwards
    QTest::newRow("last character fits") << QString(2999, u'a') << "bc" << "" << 3000;
    QTest::newRow("full box takes nothing") << QString(3000, u'a') << "b" << "" << 3000;
    // The break needs two places and only one is left: 2999 + 2 would be 3001, so the key adds
    // nothing.
    QTest::newRow("line break counts two") << QString(2999, u'a') << "" << "enter" << 2999;
    QTest::newRow("line break fits in two") << QString(2998, u'a') << "" << "enter" << 3000;
    // The start is stored as 1499 + 2 + 1498 = 2999, so b fits and c does not. If the break
    // counted one, both letters would go in.
    QTest::newRow("line breaks already there count two")
        << (QString(1499, u'a') + u'\n' + QString(1498, u'a')) << "bc" << "" << 3000;
}

void TextBoxTest::typingStopsAtTheLimit()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, typedKey);
    QFETCH(int, length);
    Form form;
    SetTextAtEnd(form, start);
    QTest::keyClicks(form.textBox, typed);
    if (typedKey == u"enter")
        QTest::keyClick(form.textBox, Qt::Key_Return);
    // The box's own count and the count worked out from the form's text are checked separately, so
    // the two cannot drift apart.
    QCOMPARE(form.textBox->StoredLength(), length);
    QCOMPARE(StoredLength(form.Text()), length);
}

void TextBoxTest::pasteTakesWhatFits_data()
{
    QTest::addColumn<int>("startLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("added");
    QTest::newRow("all of it") << 2990 << "abc" << "abc";
    // 2998 leaves two places: a and b fill them and c is dropped.
    QTest::newRow("the start that fits") << 2998 << "abc" << "ab";
    // One place is left and the break needs two. The paste ends there, so the b after it is not
    // taken either, though it would fit alone.
    QTest::newRow("not half a line break") << 2999 << "\r\nb" << "";
    // The break fills the last two places and b is dropped. The text comes back with a single \n
    // for the pasted CR LF.
    QTest::newRow("line break that fits") << 2998 << "\r\nb" << "\n";
}

void TextBoxTest::pasteTakesWhatFits()
{
    QFETCH(int, startLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, added);
    Form form;
    SetTextAtEnd(form, QString(startLength, u'x'));
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(form.textBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Text(), QString(startLength, u'x') + added);
}

void TextBoxTest::limitIsAppliedAtInitialUpdate()
{
    Form form;
    QCOMPARE(form.textBox->GetLimitText(), 3000);
    // A limit other than the usual one, so that the second check can pass only if New sets the
    // limit again.
    form.textBox->SetLimitText(10);
    form.New();
    QCOMPARE(form.textBox->GetLimitText(), 3000);
}

void TextBoxTest::textSetIntoTheBoxIsShownWhole()
{
    Form form;
    const std::string longText(5000, 'z');
    // 5000 is well over the limit of 3000: the limit holds back typing, but must not cut text that
    // comes from a file.
    form.Open({MakeRecord(0xE901, 36, longText)});
    QCOMPARE(form.Text().size(), 5000);
    form.textBox->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.textBox, "more"); // over the limit: typing adds nothing
    QCOMPARE(form.Text().size(), 5000);
    QTest::keyClick(form.textBox, Qt::Key_Backspace); // but deleting works
    QCOMPARE(form.Text().size(), 4999);
}

void TextBoxTest::enterStartsANewLine()
{
    Form form;
    form.Open({Rec(0xE901, 36, "one")});
    SetTextAtEnd(form, QStringLiteral("one"));
    QTest::keyClick(form.textBox, Qt::Key_Return);
    QTest::keyClicks(form.textBox, "two");
    // Shift+Enter must give the same line break as Enter, so both are read back as \n.
    QTest::keyClick(form.textBox, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(form.textBox, "three");
    QCOMPARE(form.Text(), QStringLiteral("one\ntwo\nthree"));
    // 59649 is 0xE901, the Array ID opened above, in decimal.
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:one\ntwo\nthree")); // no button was pressed
}

void TextBoxTest::editCommandsActOnTextBoxWhateverHasFocus()
{
    Form form; // no file read: the commands work on the help text too
    form.textBox->setPlainText(QStringLiteral("hello world"));
    QTextCursor cursor = form.textBox->textCursor();
    // The first call drops any selection and sets the anchor at 0. The second moves only the
    // position, which selects the five characters of "hello".
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    form.textBox->setTextCursor(cursor);
    // The focus goes to another control, so a command that acted on the focused widget would miss
    // the selection.
    form.Control("IDC_GOTO")->setFocus();

    form.view.OnEditCopy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    form.view.OnEditCut();
    QCOMPARE(form.Text(), QStringLiteral(" world"));
    // After the cut the cursor stands at the start. Moving it makes the paste land at the other
    // end, where it can be told from an undone cut.
    form.textBox->moveCursor(QTextCursor::End);
    form.view.OnEditPaste();
    QCOMPARE(form.Text(), QStringLiteral(" worldhello"));
    // One undo takes back the paste alone; the cut before it stays done.
    form.view.OnEditUndo();
    QCOMPARE(form.Text(), QStringLiteral(" world"));
    QVERIFY(form.Control("IDC_GOTO")->hasFocus());
}

void TextBoxTest::editKeysActOnTextBoxFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys"); // Copy, Cut, Paste, Undo in turn
    // Five controls with two sets of keys give ten rows. The keys stand in one string, in the
    // order in which the test presses them.
    for (const char* id : {"IDC_INDEX_BOX", "IDC_ARRAY_ID", "IDC_STRING_INDEX", "IDC_GOTO", "IDC_APPLY"}) {
        QTest::addRow("%s, Ctrl keys", id) << QString::fromLatin1(id) << "Ctrl+C Ctrl+X Ctrl+V Ctrl+Z";
        QTest::addRow("%s, other keys", id) << QString::fromLatin1(id) << "Ctrl+Ins Shift+Del Shift+Ins Alt+Backspace";
    }
}

// The form on its own: no window's command takes the keys, the form does.
void TextBoxTest::editKeysActOnTextBoxFromEveryControl()
{
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    const QStringList sequences = keys.split(u' ');
    Form form;
    form.Open({Rec(0x0100, 36, "hello world"), Rec(0x0100, 68, "second")});
    form.TypePosition(QStringLiteral("1")); // something to paste over or copy in the index box
    QTextCursor cursor = form.textBox->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    form.textBox->setTextCursor(cursor);
    form.Control(focus.toLatin1().constData())->setFocus();
    QWidget* focused = QApplication::focusWidget();
    // Without a focused control, or with the box itself focused, the key presses below would prove
    // nothing.
    QVERIFY(focused && focused != form.textBox);
    // The focus is looked up at each press, as it is for a user, so a command that moved it would
    // also change where the next key goes.
    auto press = [&](int i) { QTest::keySequence(QApplication::focusWidget(), QKeySequence(sequences[i])); };

    // Other text is put on the clipboard first, so "hello" can only have come from the copy key.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    press(0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    press(1);
    QCOMPARE(form.Text(), QStringLiteral(" world"));
    form.textBox->moveCursor(QTextCursor::End);
    press(2);
    QCOMPARE(form.Text(), QStringLiteral(" worldhello"));
    press(3);
    QCOMPARE(form.Text(), QStringLiteral(" world"));
    // The control that had the focus must not take the keys as well: the index box keeps its "1"
    // and the Array ID stays 256, which is 0x0100.
    QCOMPARE(form.indexBox->text(), QStringLiteral("1"));
    QCOMPARE(form.ArrayId(), QStringLiteral("256"));
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The help text is written as paragraphs, one line each, so that the box
// wraps them at its own width instead of at hard line breaks.
void TextBoxTest::bundledHelpTextIsWrappedByTheBox()
{
    // The directory is changed before the form is built and put back before the checks, because a
    // failed check returns from the slot at once and would leave the later code in the wrong
    // directory.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(KAVRIN_SOURCE_DIR "/examples")));
    Form form;
    form.view.OnActivateView(true);
    QDir::setCurrent(current);
    const QStringList lines = form.Text().split(u'\n');
    // The loop below would pass on an empty text, so enough lines are asked for first.
    QVERIFY(lines.size() > 5);
    // Two neighbouring lines that both hold text mean a paragraph broken by hand: "a\nb" fails,
    // "a\n\nb" passes.
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i - 1].isEmpty() || lines[i].isEmpty(), qPrintable(lines[i - 1]));
}

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
