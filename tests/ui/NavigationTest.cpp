// The form's controls, and moving between the strings of the table.
#include "FormFixture.h"

#include "FormText.h"
#include "Identifiers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

// Drives the real form through clicks and key presses and compares what its boxes show with the
// table behind it. Nearly every test builds its own Form, opens a table and steers with Next,
// Back, GoTo, the spin or typed digits, so no test depends on the state another left. Tables made
// by Table() hold their own position as text, which lets one comparison of the text box and the
// spin prove that both stand on the same string. Slots ending in _data fill the rows that the slot
// of the same name then runs through, one call to a row.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsCarryTemplateIds_data();
    void controlsCarryTemplateIds();
    void tabFollowsTemplateOrder();
    void openShowsFirstRecordWithInsertAndRemoveDisabled();
    void buttonsFollowShownRecord_data();
    void buttonsFollowShownRecord();
    void nextAndBackWrapAround_data();
    void nextAndBackWrapAround();
    void spinArrowsMoveNothingUntilGoTo();
    void spinStopsAtBothEnds();
    void goToWithoutSpinShowsCurrentAgain();
    void typedPositionIsKeptWithinTable_data();
    void typedPositionIsKeptWithinTable();
    void altLeftAndRightStepFromEveryControl_data();
    void altLeftAndRightStepFromEveryControl();
    void buttonsKeepTheirWidthInAWideWindow();
    void everyPositionOfALargeTableIsReachable();
    void sampleFileShowsEveryStringAsStored();
    void emptyTableShowsNothingAndIgnoresNavigation();
    void navigationWithoutFileChangesNothing();
    void newDocumentLeavesNothingOfTheClosedTable();
};

// Qt Test calls this slot once before the first test, so the locale is in place before a Form
// builds its widgets, which take the default locale when they are made. Without it the expected
// "39,999" and the typed "12,345" would depend on the machine's settings.
void NavigationTest::initTestCase()
{
    // Thousands separators are the locale's; pin one that shows them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A caption holds the ampersand of its mnemonic, as the button's text() returns it. Controls that
// are not buttons have an empty caption here, which is never compared.
void NavigationTest::controlsCarryTemplateIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    const char* const controls[][2] = {
        {"IDC_STRING_TEXT", ""}, {"IDC_GOTO", "G&oTo"},        {"IDC_INDEX_BOX", ""},
        {"IDC_INDEX_SPIN", ""},  {"IDC_BACK", "&Back"},        {"IDC_NEXT", "&Next"},
        {"IDC_ARRAY_ID", ""},    {"IDC_STRING_INDEX", ""},     {"IDC_APPLY", "&Apply Changes"},
        {"IDC_REMOVE", "&Remove"}, {"IDC_INSERT", "&Insert"},  {"IDC_APPEND", "A&ppend"}};
    for (const auto& control : controls)
        QTest::newRow(control[0]) << QString::fromLatin1(control[0]) << QString::fromLatin1(control[1]);
}

void NavigationTest::controlsCarryTemplateIds()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    Form form;
    // findChild goes by object name, so this holds only while each control carries its template ID
    // as its name.
    auto* control = form.view.findChild<QWidget*>(id);
    QVERIFY(control);
    QVERIFY(!control->accessibleName().isEmpty());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
}

// The first Tab goes to the text box, so the test also fails if that box keeps the key as a
// character instead of passing the focus on. The table needs an added string: for a game string
// Insert and Remove would stay disabled and drop out of the tab order.
void NavigationTest::tabFollowsTemplateOrder()
{
    Form form;
    const char* const order[] = {"IDC_STRING_TEXT", "IDC_GOTO", "IDC_INDEX_SPIN", "IDC_BACK",
                                 "IDC_NEXT", "IDC_ARRAY_ID", "IDC_STRING_INDEX", "IDC_APPLY",
                                 "IDC_REMOVE", "IDC_INSERT", "IDC_APPEND"};
    form.Open({Rec(0xE901, 36)}); // Insert and Remove stay disabled: not tab stops then
    form.Click("IDC_GOTO");       // now they are enabled
    QVERIFY(form.Enabled("IDC_INSERT"));
    form.Control(order[0])->setFocus();
    // The loop starts at 1 because the focus already stands on the first control. Each Tab goes to
    // whichever widget has the focus by then, so one control out of place fails at its own ID.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QWidget* expected = form.Control(order[i]);
        // The focus may also lie on a widget inside the expected control, since a control made of
        // several parts can hand it to one of them.
        QVERIFY2(focus == expected || expected->isAncestorOf(focus), order[i]);
    }
}

// Both strings are added ones, so the disabled buttons after opening cannot come from the kind of
// string shown. They come from opening itself: the first move, here Next, lets the buttons follow
// the record.
void NavigationTest::openShowsFirstRecordWithInsertAndRemoveDisabled()
{
    Form form;
    form.Open({Rec(0xE901, 36, "first"), Rec(0xE901, 68, "second")});
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:first"));
    QCOMPARE(form.SpinPos(), 0);
    QCOMPARE(form.SpinMax(), 1);
    QVERIFY(!form.Enabled("IDC_INSERT"));
    QVERIFY(!form.Enabled("IDC_REMOVE"));
    form.Click("IDC_NEXT");
    QVERIFY(form.Enabled("IDC_INSERT"));
    QVERIFY(form.Enabled("IDC_REMOVE"));
}

// 0xE900 (59648) and 0xE901 (59649) are the two sides of the border between game strings and added
// strings. 0xFFFF would show as -1 if the ID passed through a signed 16-bit number.
void NavigationTest::buttonsFollowShownRecord_data()
{
    QTest::addColumn<int>("arrayId");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("last game Array ID") << 0xE900 << QStringLiteral("59648") << false;
    QTest::newRow("first added Array ID") << 0xE901 << QStringLiteral("59649") << true;
    QTest::newRow("group, decimal") << 0x2400 << QStringLiteral("9216") << false;
    QTest::newRow("highest, unsigned") << 0xFFFF << QStringLiteral("65535") << true;
}

void NavigationTest::buttonsFollowShownRecord()
{
    QFETCH(int, arrayId);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    Form form;
    // The string under test comes second so that Next reaches it. As the first one it would be
    // shown by opening, which leaves both buttons disabled whatever the Array ID.
    form.Open({Rec(0, 0), Rec(static_cast<std::uint16_t>(arrayId), 65535)});
    form.Click("IDC_NEXT");
    QCOMPARE(form.ArrayId(), shown);
    QCOMPARE(form.StringIndex(), QStringLiteral("65535"));
    QCOMPARE(form.Enabled("IDC_INSERT"), enabled);
    QCOMPARE(form.Enabled("IDC_REMOVE"), enabled);
}

// Every row starts at position 0. With three strings, NBBN goes to 1, back to 0, round to the last
// at 2, and round again to 0.
void NavigationTest::nextAndBackWrapAround_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("shownTexts"); // the text after each click
    QTest::newRow("one record, Next") << 1 << QStringLiteral("NN") << QStringLiteral("0 0");
    QTest::newRow("one record, Back") << 1 << QStringLiteral("BB") << QStringLiteral("0 0");
    QTest::newRow("Next past the last") << 3 << QStringLiteral("NNNN") << QStringLiteral("1 2 0 1");
    QTest::newRow("Back from the first") << 3 << QStringLiteral("BBBB") << QStringLiteral("2 1 0 2");
    QTest::newRow("back and forth") << 3 << QStringLiteral("NBBN") << QStringLiteral("1 0 2 0");
}

void NavigationTest::nextAndBackWrapAround()
{
    QFETCH(int, count);
    QFETCH(QString, clicks);
    QFETCH(QString, shownTexts);
    Form form;
    form.Open(Table(static_cast<std::size_t>(count), 0));
    QCOMPARE(form.SpinMax(), count - 1);
    QStringList seen;
    for (QChar click : clicks) {
        form.Click(click == u'N' ? "IDC_NEXT" : "IDC_BACK");
        seen << form.Text();
        // The text of a string is its position, so this checks after each click that the spin
        // moved along with the form.
        QCOMPARE(form.SpinPos(), form.Text().toInt());
    }
    QCOMPARE(seen.join(u' '), shownTexts);
}

// The spin only chooses a position, and GoTo shows it. Three arrow clicks and one Up key bring the
// spin to 4 while the text stays that of string 0.
void NavigationTest::spinArrowsMoveNothingUntilGoTo()
{
    Form form;
    form.Open(Table(10, 0));
    form.ClickSpinArrow(true, 3);
    QCOMPARE(form.SpinPos(), 3);
    QCOMPARE(form.indexBox->text(), QStringLiteral("3"));
    QCOMPARE(form.Text(), QStringLiteral("0"));
    QTest::keyClick(form.spin, Qt::Key_Up);
    QCOMPARE(form.SpinPos(), 4);
    QCOMPARE(form.Text(), QStringLiteral("0"));
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QStringLiteral("4"));
    QCOMPARE(form.SpinPos(), 4);
}

// Unlike Next and Back, the spin does not wrap: Down at 0 stays at 0, and five steps up in a table
// of three end at 2, by mouse and by key alike.
void NavigationTest::spinStopsAtBothEnds()
{
    Form form;
    form.Open(Table(3, 0));
    form.ClickSpinArrow(false);
    QCOMPARE(form.SpinPos(), 0);
    form.ClickSpinArrow(true, 5);
    QCOMPARE(form.SpinPos(), 2);
    QTest::keyClick(form.spin, Qt::Key_Up);
    QCOMPARE(form.SpinPos(), 2);
}

// With the spin still on the shown string, GoTo reads that string again from the table. Text typed
// but not applied is lost by it.
void NavigationTest::goToWithoutSpinShowsCurrentAgain()
{
    Form form;
    form.Open(Table(5, 0));
    form.Click("IDC_NEXT");
    form.Click("IDC_NEXT");
    // This changes the text box only. The document still holds "2", which is what GoTo brings
    // back.
    form.textBox->setPlainText(QStringLiteral("typed, not applied"));
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QStringLiteral("2"));
    QCOMPARE(form.SpinPos(), 2);
}

// A position beyond the table goes to the last string: 350 of 300 strings gives 299. The same
// holds for digits too many for an int. The index box then shows the number reached in the
// locale's form, so 45000 typed without a separator comes back as "39,999".
void NavigationTest::typedPositionIsKeptWithinTable_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("go"); // "GoTo" clicks the button, "Enter" presses Enter in the index box
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("indexBox");
    QTest::newRow("within the table") << 5 << "3" << "GoTo" << 3 << "3";
    QTest::newRow("beyond the last of 300") << 300 << "350" << "GoTo" << 299 << "299";
    QTest::newRow("beyond the last of 40,000") << 40000 << "45000" << "GoTo" << 39999 << "39,999";
    QTest::newRow("with a thousands separator") << 40000 << "12,345" << "GoTo" << 12345 << "12,345";
    QTest::newRow("more digits than a number holds") << 5 << "99999999999999999999999" << "GoTo" << 4 << "4";
    QTest::newRow("Enter within the table") << 300 << "42" << "Enter" << 42 << "42";
    QTest::newRow("Enter beyond the last") << 300 << "350" << "Enter" << 299 << "299";
}

// The limit may apply only when the user goes, not while typing. A box that refused keys beyond
// the range would turn "350" into another valid position without a word.
void NavigationTest::typedPositionIsKeptWithinTable()
{
    QFETCH(int, count);
    QFETCH(QString, typed);
    QFETCH(QString, go);
    QFETCH(int, shown);
    QFETCH(QString, indexBox);
    Form form;
    form.Open(Table(static_cast<std::size_t>(count), 0));
    form.TypePosition(typed);
    QCOMPARE(form.indexBox->text(), typed); // every key typed is kept
    QCOMPARE(form.Text(), QStringLiteral("0")); // typing moves nothing either
    // The key goes to the widget with the focus, so this relies on TypePosition leaving the focus
    // in the index box.
    if (go == u"Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QString::number(shown));
    QCOMPARE(form.SpinPos(), shown);
    QCOMPARE(form.indexBox->text(), indexBox);
}

// The rows mix boxes, where the arrow keys have a meaning of their own, with buttons, where they
// could move the focus.
void NavigationTest::altLeftAndRightStepFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    for (const char* id : {"IDC_STRING_TEXT", "IDC_INDEX_BOX", "IDC_ARRAY_ID", "IDC_STRING_INDEX", "IDC_GOTO",
                           "IDC_APPLY"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// Left from string 0 wraps to 2, and two steps right lead over 0 to 1.
void NavigationTest::altLeftAndRightStepFromEveryControl()
{
    QFETCH(QString, focus);
    Form form;
    form.Open(Table(3, 0));
    form.Control(focus.toLatin1().constData())->setFocus();
    // The focus is read back instead of assuming the control named, since that control may pass it
    // to another widget. The same widget must still have it after the steps.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(form.Text(), QStringLiteral("2"));
    QTest::keyClick(focused, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(focused, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(form.Text(), QStringLiteral("1"));
    QCOMPARE(form.SpinPos(), 1);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void NavigationTest::buttonsKeepTheirWidthInAWideWindow()
{
    Form form;
    QList<QAbstractButton*> buttons = form.view.findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 7);
    QList<int> natural;
    for (QAbstractButton* button : buttons)
        natural << button->width();
    const int textWidth = form.textBox->width();
    form.view.resize(1600, form.view.height());
    // The layout may follow the resize only once events are handled, so this waits. Most of the
    // added width must go to the text box, which shows that the layout has run before the buttons
    // are measured.
    QTRY_VERIFY(form.textBox->width() > textWidth + 800);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->width(), natural[i]);
}

// 40,000 strings take the positions past 32767, the most a signed 16-bit number holds. The test
// crosses that border by Back's wrap, by typing, by the arrow and by Next.
void NavigationTest::everyPositionOfALargeTableIsReachable()
{
    Form form;
    form.Open(Table(30000, 10000));
    QCOMPARE(form.SpinMax(), 39999);
    form.Click("IDC_BACK");
    QCOMPARE(form.Text(), QStringLiteral("39999"));
    QCOMPARE(form.indexBox->text(), QStringLiteral("39,999"));
    QVERIFY(form.Enabled("IDC_REMOVE"));

    form.TypePosition(QStringLiteral("32768"));
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QStringLiteral("32768"));
    QCOMPARE(form.indexBox->text(), QStringLiteral("32,768"));
    form.ClickSpinArrow(true);
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QStringLiteral("32769"));
    form.Click("IDC_NEXT");
    // Position 32770 less the 30,000 game strings is 2770 counted from zero, hence the 2771st
    // added string.
    QCOMPARE(form.SpinPos(), 32770);
    // 2047 pairs to an Array ID: the 2771st added string has the second one.
    QCOMPARE(form.ArrayId(), QStringLiteral("60161"));
}

void NavigationTest::sampleFileShowsEveryStringAsStored()
{
    Form form;
    // Opening the document alone does not set up the form, so the initial update has to follow, as
    // it does in the shell.
    QVERIFY(form.doc.OnOpenDocument(KAVRIN_SOURCE_DIR "/examples/sample.str"));
    form.view.OnInitialUpdate();
    const std::vector<StringRecord>& records = form.doc.m_records;
    // Guards the walk below: with an empty or nearly empty file the loop would prove little and
    // still pass.
    QVERIFY(records.size() > 100);
    QCOMPARE(form.SpinMax(), static_cast<int>(records.size()) - 1);
    // Walk the whole table with Next: what the box shows reads back as the
    // very bytes of the string.
    for (std::size_t i = 0; i < records.size(); ++i) {
        QCOMPARE(form.SpinPos(), static_cast<int>(i));
        QCOMPARE(form.ArrayId(), QString::number(records[i].nArrayId));
        QCOMPARE(form.StringIndex(), QString::number(records[i].nStringIndex));
        const EncodeResult back = TextFromForm(form.Text(), CodePage());
        // The shown text is encoded again and compared as bytes, so a character that merely looks
        // right on the form does not pass. The position is printed on failure.
        QVERIFY2(back.ok() && back.bytes == TextOf(records[i]), qPrintable(QString::number(i)));
        // Position 0 is left out because opening disables Remove even on an added string.
        QCOMPARE(form.Enabled("IDC_REMOVE"), i > 0 && !IsGameString(records[i]));
        form.Click("IDC_NEXT");
    }
    // The loop clicks Next once more on the last string, which wraps to the first.
    QCOMPARE(form.SpinPos(), 0);
}

// A table without strings still counts as loaded. Shown() then gives only its separators, "/:", as
// both numbers and the text are empty, and no click may bring up a message box.
void NavigationTest::emptyTableShowsNothingAndIgnoresNavigation()
{
    Form form;
    form.Open({});
    QVERIFY(form.doc.m_bLoaded);
    QCOMPARE(form.Shown(), QStringLiteral("/:"));
    QVERIFY(!form.spin->isEnabled());
    QCOMPARE(form.SpinPos(), 0);
    for (const char* id : {"IDC_NEXT", "IDC_BACK", "IDC_GOTO", "IDC_APPLY"})
        form.Click(id);
    QCOMPARE(form.Shown(), QStringLiteral("/:"));
    QVERIFY(!form.Enabled("IDC_INSERT"));
    QVERIFY(!form.Enabled("IDC_REMOVE"));
    QVERIFY(form.messages.isEmpty());
}

// No file is opened here. The text stands for whatever the box holds before one is, and none of
// the clicks, Append included, may replace it or ask anything.
void NavigationTest::navigationWithoutFileChangesNothing()
{
    Form form;
    form.textBox->setPlainText(QStringLiteral("help"));
    for (const char* id : {"IDC_NEXT", "IDC_BACK", "IDC_GOTO", "IDC_APPLY", "IDC_APPEND"})
        form.Click(id);
    QCOMPARE(form.Shown(), QStringLiteral("/:help"));
    QVERIFY(!form.Enabled("IDC_INSERT"));
    QVERIFY(form.Enabled("IDC_NEXT"));
    QVERIFY(form.messages.isEmpty());
}

void NavigationTest::newDocumentLeavesNothingOfTheClosedTable()
{
    Form form;
    form.Open(Table(2, 3));
    // Back wraps from 0 to the last string, position 4, and GoTo shows it again. The form thus
    // stands on a position that the table of three opened later does not have.
    form.Navigate(QStringLiteral("BG"));
    QVERIFY(form.Enabled("IDC_REMOVE"));
    form.New();
    QCOMPARE(form.Shown(), QStringLiteral("/:")); // the help text, here none
    QCOMPARE(form.SpinMax(), 0);
    QVERIFY(!form.Enabled("IDC_INSERT"));
    QVERIFY(!form.Enabled("IDC_REMOVE"));
    form.Open(Table(3, 0));
    // A position left over from the closed table would show here: the new one must start at its
    // first string.
    QCOMPARE(form.Shown(), QStringLiteral("0/0:0"));
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
