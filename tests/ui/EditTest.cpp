// The edit commands: Apply Changes, Insert, Append and Remove on the real form.
#include "FormFixture.h"

#include "FormText.h"
#include "Identifiers.h"
#include "RefusalMessages.h"
#include "SampleTable.h"

#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTextCursor>
#include <QtTest>

#include <random>

using namespace kavrin;
using namespace kavrin::test;

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first for its rows. Each test builds its own Form, so no table, text or message carries over
// from one to the next. Most tests compare the form with the table behind it, because an edit has
// to change both alike.
class EditTest : public QObject {
    Q_OBJECT
private slots:
    void applyReplacesTextAndKeepsIdentifiers_data();
    void applyReplacesTextAndKeepsIdentifiers();
    void applyOfUnchangedTextMarksNothing_data();
    void applyOfUnchangedTextMarksNothing();
    void fullTextBoxIsStoredWhole();
    void everyByteSurvivesTheTextBox_data();
    void everyByteSurvivesTheTextBox();
    void insertShowsNewRecordWithFormerIdentifiers();
    void appendAtTheEndShowsNewRecord();
    void appendIntoTheGroupGoesBehindItsFirstRun();
    void removeShowsTheFollowingOrTheNewLastRecord_data();
    void removeShowsTheFollowingOrTheNewLastRecord();
    void insertAndRemoveShowTheSpinsPosition();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void largeTableIsEditedAboveThe16BitPositions();
    void emptyTableTakesAnAppend();
    void removingTheLastStringLeavesAnEmptyTable();
    void commandsDoNothingBeforeAFileIsRead();
    void editsAreGreyedWhereTheyCanDoNothing();
    void aSavedNewDocumentTakesAnAppend();
    void unappliedTextIsTextThatDiffersFromTheShownString();
    void settlingUnappliedTextAsksFirst_data();
    void settlingUnappliedTextAsksFirst();
    void randomClicksKeepFormAndTableInStep();
};

namespace {

// Selecting everything first makes the first key replace the old text. An empty text sends no key
// at all and leaves the old text selected, so a caller who wants an empty box must press Delete
// afterwards. Typed keys can be taken back with Ctrl+Z, which tests here rely on; setPlainText
// would clear the undo history.
void TypeText(Form& form, const QString& text)
{
    form.textBox->selectAll();
    form.textBox->setFocus();
    QTest::keyClicks(form.textBox, text);
}

// A table laid out as the game's file is: game strings with the group's first
// run among them, a later short stretch of group strings, then added strings.
std::vector<StringRecord> GameLikeTable()
{
    // Positions run from 0 to 7, and the digit in g0, g3, a5, a6 and a7 is the string's position.
    // The form shows identifiers in decimal: 0x0100 is 256, 0x2400 is 9216, 0x2500 is 9472 and
    // 0xE901 is 59649.
    return {Rec(0x0100, 36, "g0"),      Rec(0x2400, 36, "run1"), Rec(0x2400, 68, "run2"),
            Rec(0x2500, 36, "g3"),      Rec(0x2400, 900, "later"), Rec(0xE901, 36, "a5"),
            Rec(0xE901, 68, "a6"),      Rec(0xE901, 100, "a7")};
}

} // namespace

void EditTest::applyReplacesTextAndKeepsIdentifiers_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("game string") << "" << "new text" << "256/36:new text";
    // One step back from the first string wraps round to the last, a7.
    QTest::newRow("added string") << "B" << "changed" << "59649/100:changed";
    QTest::newRow("empty text") << "N" << "" << "9216/36:";
}

void EditTest::applyReplacesTextAndKeepsIdentifiers()
{
    QFETCH(QString, clicks);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Form form;
    form.Open(GameLikeTable());
    form.Navigate(clicks);
    const int position = form.SpinPos();
    TypeText(form, typed);
    // TypeText has only selected the old text in this case; Delete is what empties the box.
    if (typed.isEmpty())
        QTest::keyClick(form.textBox, Qt::Key_Delete);
    form.Click("IDC_APPLY");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Shown(), shown);
    QCOMPARE(form.Records().at(position), shown);
    // The stored length is one more than the text: 9 for "new text", 1 for the empty text.
    QCOMPARE(form.doc.m_records[static_cast<std::size_t>(position)].nLength, typed.size() + 1);
    QCOMPARE(form.SpinPos(), position);
    QVERIFY(form.doc.IsModified());
}

// Covers the line ends that the box cannot hold as they are: if a lone CR or LF came back as a CR
// LF pair, Apply would find a difference and mark the document modified.
void EditTest::applyOfUnchangedTextMarksNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QByteArray("text");
    QTest::newRow("line break") << QByteArray("one\r\ntwo");
    QTest::newRow("lone LF") << QByteArray("one\ntwo");
    QTest::newRow("lone CR") << QByteArray("one\rtwo");
}

void EditTest::applyOfUnchangedTextMarksNothing()
{
    QFETCH(QByteArray, bytes);
    Form form;
    form.Open({MakeRecord(0xE901, 36, bytes.toStdString())});
    form.Click("IDC_APPLY");
    // The box has been edited by now but holds the shown text again, so the second Apply has to go
    // by the text and not by whether keys were pressed.
    QTest::keyClicks(form.textBox, "x"); // changed and changed back
    QTest::keyClick(form.textBox, Qt::Key_Z, Qt::ControlModifier);
    form.Click("IDC_APPLY");
    QCOMPARE(QByteArray::fromStdString(std::string(TextOf(form.doc.m_records[0]))), bytes);
    QVERIFY(!form.doc.IsModified());
    QVERIFY(form.messages.isEmpty());
}

void EditTest::fullTextBoxIsStoredWhole()
{
    Form form;
    form.Open({Rec(0xE901, 36, "")});
    // The limit counts stored bytes, not characters in the box. 2996 letters and a line break,
    // which is stored as CR LF, make 2998; y and z fill it up to 3000, and w is turned away. The
    // box then holds 2999 characters.
    form.textBox->setPlainText(QString(2996, u'x'));
    form.textBox->moveCursor(QTextCursor::End);
    QTest::keyClick(form.textBox, Qt::Key_Return);
    QTest::keyClicks(form.textBox, "yzw"); // the last one does not fit
    form.Click("IDC_APPLY");
    const std::string stored(TextOf(form.doc.m_records[0]));
    QCOMPARE(stored.size(), std::size_t{3000});
    QCOMPARE(stored.substr(2994), std::string("xx\r\nyz"));
    // Shows the record afresh from the table, so the next line checks the text read back and not
    // the one typed.
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QString(2996, u'x') + QStringLiteral("\nyz"));
}

void EditTest::everyByteSurvivesTheTextBox_data()
{
    // Bytes 1 to 255 in rising order. LF (0x0A) and CR (0x0D) are not neighbours here, so both are
    // lone ones, and the backslash is followed by "]", not by the "n" that would have the text
    // refused.
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("button");
    QTest::newRow("lone CR and LF, apply") << QByteArray("a\rb\nc") << QStringLiteral("a\u240Db\u240Ac") << "IDC_APPLY";
    QTest::newRow("lone CR and LF, insert") << QByteArray("a\rb\nc") << QStringLiteral("a\u240Db\u240Ac")
                                            << "IDC_INSERT";
    QTest::newRow("lone CR and LF, append") << QByteArray("a\rb\nc") << QStringLiteral("a\u240Db\u240Ac")
                                            << "IDC_APPEND";
    // Only CR followed by LF is a line break; in this order both are lone bytes and each gets its
    // mark.
    QTest::newRow("LF before CR") << QByteArray("\n\r") << QStringLiteral("\u240A\u240D") << "IDC_APPLY";
    // The first CR stands alone and gets a mark, the second pairs with the LF. Taking the pair
    // from the wrong end would lose a byte.
    QTest::newRow("CR before a line break") << QByteArray("x\r\r\ny") << QStringLiteral("x\u240D\ny") << "IDC_APPLY";
    QTest::newRow("every byte 0x01-0xFF")
        << QByteArray::fromStdString(every) << TextForForm(every, CodePage()) << "IDC_APPLY";
}

// The text is changed at its end, so that the edit stores the whole box.
void EditTest::everyByteSurvivesTheTextBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, button);
    Form form;
    // The text under test is the last of two, so one step back from the first string reaches it at
    // position 1.
    form.Open({Rec(0xE901, 36, "first"), MakeRecord(0xE901, 68, bytes.toStdString())});
    form.Click("IDC_BACK");
    QCOMPARE(form.Text(), shown);
    form.textBox->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.textBox, "!");
    form.Click(button.toLatin1().constData());
    QVERIFY(form.messages.isEmpty());
    // Apply rewrites position 1, and Insert puts the new string there and pushes the old one to 2.
    // Append adds behind both, at position 2.
    const std::size_t stored = button == u"IDC_APPEND" ? 2 : 1;
    QCOMPARE(QByteArray::fromStdString(std::string(TextOf(form.doc.m_records.at(stored)))), bytes + '!');
    QCOMPARE(form.Text(), shown + u'!');
}

// The new string takes the place and the pair of the shown one, and the strings behind it each
// move one pair along the sequence: a6 goes from 68 to 100 and a7 from 100 to 132. Identifiers
// thus belong to the place in the table, not to the text.
void EditTest::insertShowsNewRecordWithFormerIdentifiers()
{
    Form form;
    form.Open(GameLikeTable());
    form.Navigate(QStringLiteral("BB")); // a6
    TypeText(form, QStringLiteral("new"));
    form.Click("IDC_INSERT");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Shown(), QStringLiteral("59649/68:new"));
    QCOMPARE(form.SpinPos(), 6);
    // Positions count from 0, so nine strings end at 8.
    QCOMPARE(form.SpinMax(), 8);
    QVERIFY(form.Enabled("IDC_INSERT"));
    QVERIFY(form.Enabled("IDC_REMOVE"));
    form.Click("IDC_NEXT");
    QCOMPARE(form.Shown(), QStringLiteral("59649/100:a6"));
    QCOMPARE(form.Records().mid(5), QStringList({"59649/36:a5", "59649/68:new", "59649/100:a6", "59649/132:a7"}));
    QVERIFY(form.doc.IsModified());
}

// The new string gets the pair after the last one's, 100 + 32 = 132. The line break is a single LF
// in the box and CR LF in the table, which is why the two expected texts differ.
void EditTest::appendAtTheEndShowsNewRecord()
{
    Form form;
    form.Open(GameLikeTable());
    TypeText(form, QStringLiteral("line one"));
    QTest::keyClick(form.textBox, Qt::Key_Return);
    QTest::keyClicks(form.textBox, "line two");
    form.Click("IDC_APPEND"); // from a game string: to the end all the same
    QCOMPARE(form.Shown(), QStringLiteral("59649/132:line one\nline two"));
    QCOMPARE(form.Records().last(), QStringLiteral("59649/132:line one\r\nline two"));
    QCOMPARE(form.SpinPos(), 8);
    QCOMPARE(form.SpinMax(), 8);
    QVERIFY(form.Enabled("IDC_REMOVE"));
    QVERIFY(form.doc.IsModified());
}

// The form stands on position 4, in the later stretch, yet the new string goes to position 3,
// right behind run2, and takes the index after it, 68 + 32 = 100. The strings from g3 on move back
// one position but keep their identifiers, unlike added strings after an Insert.
void EditTest::appendIntoTheGroupGoesBehindItsFirstRun()
{
    Form form;
    form.Open(GameLikeTable());
    form.Navigate(QStringLiteral("NNNN")); // the later stretch of group strings
    QCOMPARE(form.ArrayId(), QStringLiteral("9216"));
    TypeText(form, QStringLiteral("grouped"));
    form.Click("IDC_APPEND");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Shown(), QStringLiteral("9216/100:grouped"));
    QCOMPARE(form.SpinPos(), 3);
    QCOMPARE(form.SpinMax(), 8);
    // A group string counts as a game string here even when it was just appended, so Insert and
    // Remove are greyed on it.
    QVERIFY(!form.Enabled("IDC_INSERT"));
    QVERIFY(!form.Enabled("IDC_REMOVE"));
    QCOMPARE(form.Records().mid(3, 3), QStringList({"9216/100:grouped", "9472/36:g3", "9216/900:later"}));
}

void EditTest::removeShowsTheFollowingOrTheNewLastRecord_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    // With a6 gone, a7 moves up to position 6 and takes over the index 68.
    QTest::newRow("in the middle") << "BB" << "59649/68:a7" << 6;
    // Nothing follows the removed string, so the form falls back to position 6, the new end, where
    // a6 keeps its own pair.
    QTest::newRow("the last") << "B" << "59649/68:a6" << 6;
}

void EditTest::removeShowsTheFollowingOrTheNewLastRecord()
{
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    QFETCH(int, position);
    Form form;
    form.Open(GameLikeTable());
    form.Navigate(clicks);
    // Remove has no use for the text in the box: it neither stores it nor refuses because of it,
    // and the next shown string replaces it.
    form.textBox->setPlainText(QStringLiteral("not read"));
    form.Click("IDC_REMOVE");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Shown(), shown);
    QCOMPARE(form.SpinPos(), position);
    QCOMPARE(form.SpinMax(), 6);
    QCOMPARE(form.Records().size(), 7);
    QVERIFY(form.doc.IsModified());
}

// The spin can stand on another string than the form shows. The edit acts on the shown string, and
// afterwards the form shows the string at the spin's position, here kept apart so that mixing up
// the two is noticed.
void EditTest::insertAndRemoveShowTheSpinsPosition()
{
    Form form;
    form.Open(GameLikeTable());
    form.Navigate(QStringLiteral("BBB")); // a5
    form.ClickSpinArrow(false, 2);        // chooses g3 without showing it
    // The spin stands on g3, a game string that would refuse an Insert. The table grows all the
    // same, because the form still shows a5.
    form.Click("IDC_INSERT");
    QCOMPARE(form.Shown(), QStringLiteral("9472/36:g3"));
    QCOMPARE(form.SpinPos(), 3);
    // The Insert has moved a7 from position 7 to 8.
    form.TypePosition(QStringLiteral("8"));
    form.Click("IDC_GOTO");
    QCOMPARE(form.Text(), QStringLiteral("a7"));
    form.ClickSpinArrow(false, 4);
    // Removes a7, the shown string, though the spin is back at 4. The table is down to eight
    // strings again, and position 4 is still the later group string.
    form.Click("IDC_REMOVE");
    QCOMPARE(form.Shown(), QStringLiteral("9216/900:later"));
    QCOMPARE(form.Records().size(), 8);
}

// A full table holds 29990 strings, so the rows with 29989 game strings and one added string sit
// exactly at the limit. An empty message stands for one whose wording is not compared in full.
void EditTest::refusalChangesNothing_data()
{
    QTest::addColumn<int>("gameStrings");
    QTest::addColumn<int>("addedStrings");
    QTest::addColumn<bool>("lastInGroup"); // the last game string made a group string
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    const QString grow = QString::fromLatin1(test::grow);
    const QString remove = QString::fromLatin1(test::notDelete);
    const QString insertFull = QString::fromLatin1(test::insertLimit);
    const QString appendFull = QString::fromLatin1(test::appendLimit);
    QTest::newRow("insert at a game string") << 3 << 1 << false << "" << "t" << "IDC_INSERT" << grow;
    QTest::newRow("remove a game string") << 3 << 1 << false << "" << "t" << "IDC_REMOVE" << remove;
    QTest::newRow("insert into a full table") << 29989 << 1 << false << "B" << "t" << "IDC_INSERT" << insertFull;
    // Both reasons to refuse apply here; the one about the game string must win over the one about
    // the limit.
    QTest::newRow("insert at a game string of a full table") << 29990 << 0 << false << "" << "t" << "IDC_INSERT"
                                                              << grow;
    QTest::newRow("append to a full table") << 29989 << 1 << false << "B" << "t" << "IDC_APPEND" << appendFull;
    QTest::newRow("append to the group of a full table") << 29990 << 0 << true << "B" << "t" << "IDC_APPEND"
                                                          << appendFull;
    QTest::newRow("character outside the code page") << 3 << 1 << false << "B" << QStringLiteral("a\u0394b")
                                                      << "IDC_APPLY" << "";
    // The character number counts from 1 over the whole box, which starts with the seven
    // characters of "before ". After "Data" the backslash is number 7 + 4 + 1 = 12. The second
    // backslash, before "t", is no trouble.
    QTest::newRow("backslash before n") << 3 << 1 << false << "B" << QStringLiteral("Data\\new\\test.wav")
                                        << "IDC_APPLY"
                                        << "The text cannot be stored: a backslash followed by \"n\" at character "
                                           "12 would be read back as a line break.";
    QTest::newRow("backslash before n, insert") << 3 << 1 << false << "B" << QStringLiteral("\\n") << "IDC_INSERT"
                                                << "The text cannot be stored: a backslash followed by \"n\" at "
                                                   "character 8 would be read back as a line break.";
    QTest::newRow("character outside the code page, append")
        << 3 << 1 << false << "B" << QStringLiteral("\U0001F600") << "IDC_APPEND" << "";
}

// Runs one refused command and compares everything the user can see or lose with its state before
// the click: the box and its selection, the identifiers, the spin, the table and the modified
// mark.
void EditTest::refusalChangesNothing()
{
    QFETCH(int, gameStrings);
    QFETCH(int, addedStrings);
    QFETCH(bool, lastInGroup);
    QFETCH(QString, clicks);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, message);
    std::vector<StringRecord> records = Table(static_cast<std::size_t>(gameStrings),
                                              static_cast<std::size_t>(addedStrings));
    // Changes only the array id; the string stays the last one, so one step back reaches it.
    if (lastInGroup)
        records.back().nArrayId = GROUP_ARRAY_ID;
    Form form;
    form.Open(records);
    form.Navigate(clicks);
    form.Click("IDC_GOTO"); // Insert and Remove follow the shown record now
    form.textBox->setPlainText(QStringLiteral("before "));
    form.textBox->moveCursor(QTextCursor::End);
    form.textBox->insertPlainText(typed); // as the user types or pastes it
    // Selects characters 1 to 4, anchor first. A refusal that filled the box again, even with the
    // same text, would drop this selection, and the checks below would notice.
    QTextCursor cursor = form.textBox->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    form.textBox->setTextCursor(cursor);
    // Taken before the click, since the records, identifiers and spin position must be the same
    // after it.
    const QStringList table = form.Records();
    const QString shown = form.ArrayId() + u'/' + form.StringIndex();
    const int spinPos = form.SpinPos();
    const bool removeEnabled = form.Enabled("IDC_REMOVE");
    form.Control(button.toLatin1().constData())->setEnabled(true); // refused even when clicked
    form.Click(button.toLatin1().constData());

    QCOMPARE(form.messages.size(), 1);
    // For a character that the code page lacks, only the U+ notation is looked for in the message.
    if (message.isEmpty())
        QVERIFY2(form.messages[0].contains(u"U+"), qPrintable(form.messages[0]));
    else
        QCOMPARE(form.messages[0], message);
    QCOMPARE(form.Text(), QStringLiteral("before ") + typed);
    QCOMPARE(form.textBox->textCursor().selectionStart(), 1);
    QCOMPARE(form.textBox->textCursor().selectionEnd(), 4);
    QCOMPARE(form.Records(), table);
    QCOMPARE(form.ArrayId() + u'/' + form.StringIndex(), shown);
    QCOMPARE(form.SpinPos(), spinPos);
    QCOMPARE(form.SpinMax(), static_cast<int>(records.size()) - 1);
    form.Control("IDC_REMOVE")->setEnabled(removeEnabled);
    QVERIFY(!form.doc.IsModified());
}

void EditTest::largeTableIsEditedAboveThe16BitPositions()
{
    Form form;
    // The added strings are the last 8000, from position 32000 on, so 39000 is one that can be
    // removed. It also lies above 32767, where a signed 16-bit position would turn negative.
    form.Open(MakeSampleRecords({.count = 40000, .seed = 7, .added = 8000}));
    form.TypePosition(QStringLiteral("39000"));
    form.Click("IDC_GOTO");
    // The position is shown in the locale's way of writing numbers, perhaps with a group
    // separator, so plain digits would not do for the comparison.
    QCOMPARE(form.indexBox->text(), QLocale().toString(39000));
    const QString removedIds = form.ArrayId() + u'/' + form.StringIndex();
    // A copy, not a reference: the removal shifts the records, and position 39001 then holds
    // another string.
    const StringRecord following = form.doc.m_records[39001];
    form.Click("IDC_REMOVE");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.SpinPos(), 39000);
    // 39999 strings are left, and positions count from 0.
    QCOMPARE(form.SpinMax(), 39998);
    QCOMPARE(form.ArrayId() + u'/' + form.StringIndex(), removedIds); // the follower took its pair
    QCOMPARE(std::string(TextOf(form.doc.m_records[39000])), std::string(TextOf(following)));

    TypeText(form, QStringLiteral("replaced"));
    form.Click("IDC_APPLY");
    QCOMPARE(std::string(TextOf(form.doc.m_records[39000])), std::string("replaced"));
    // The 39999 strings are well over the limit of 29990. Such a table can be opened, changed and
    // shortened, but Append is refused and the box keeps its text.
    form.Click("IDC_APPEND"); // a table past the limit takes no more strings
    QCOMPARE(form.messages, QStringList{QString::fromLatin1(test::appendLimit)});
    QCOMPARE(form.Text(), QStringLiteral("replaced"));
}

// With no string to continue from, the first one gets the start of the added sequence, (0xE901,
// 36). A single string makes the spin's highest position 0, yet the spin must be enabled.
void EditTest::emptyTableTakesAnAppend()
{
    Form form;
    form.Open({});
    form.textBox->setPlainText(QStringLiteral("first"));
    form.Click("IDC_APPEND");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:first"));
    QVERIFY(form.spin->isEnabled());
    QCOMPARE(form.SpinMax(), 0);
    QVERIFY(form.Enabled("IDC_REMOVE"));
    QVERIFY(form.doc.IsModified());
}

void EditTest::removingTheLastStringLeavesAnEmptyTable()
{
    Form form;
    form.Open({Rec(0xE901, 36, "only")});
    form.Click("IDC_GOTO");
    form.Click("IDC_REMOVE");
    QVERIFY(form.messages.isEmpty());
    // Both identifiers and the text are empty, which leaves only the separators.
    QCOMPARE(form.Shown(), QStringLiteral("/:"));
    QVERIFY(!form.spin->isEnabled());
    QVERIFY(!form.Enabled("IDC_REMOVE"));
    // These commands need a shown string. Clicking them on the empty table must neither add a
    // record nor read one that is not there.
    for (const char* id : {"IDC_NEXT", "IDC_BACK", "IDC_GOTO", "IDC_APPLY"})
        form.Click(id);
    QVERIFY(form.Records().isEmpty());
    // The box is empty, and an empty text is a valid string. The sequence starts again at index
    // 36.
    form.Click("IDC_APPEND");
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:"));
}

void EditTest::commandsDoNothingBeforeAFileIsRead()
{
    Form form;
    form.textBox->setPlainText(QStringLiteral("help"));
    for (const char* id : {"IDC_APPLY", "IDC_APPEND", "IDC_INSERT", "IDC_REMOVE"}) {
        // A greyed button would swallow the click, so it is enabled first to let the command
        // itself be tested without a table.
        form.Control(id)->setEnabled(true);
        form.Click(id);
    }
    QVERIFY(form.messages.isEmpty());
    QVERIFY(form.Records().isEmpty());
    // The box keeps its text, as no command may take it for a string or clear it.
    QCOMPARE(form.Shown(), QStringLiteral("/:help"));
    QVERIFY(!form.doc.IsModified());
}

void EditTest::editsAreGreyedWhereTheyCanDoNothing()
{
    // Gives one sign per button in the order Apply, Insert, Append, Remove, with + for enabled, so
    // that a failed comparison tells which button is wrong.
    auto enabled = [](Form& form) {
        QString buttons;
        for (const char* id : {"IDC_APPLY", "IDC_INSERT", "IDC_APPEND", "IDC_REMOVE"})
            buttons += form.Enabled(id) ? u'+' : u'-';
        return buttons;
    };
    Form form;
    QCOMPARE(enabled(form), QStringLiteral("----")); // no table: nothing to edit
    form.Open({});
    QCOMPARE(enabled(form), QStringLiteral("--+-")); // an empty table takes an Append only
    form.Click("IDC_APPEND");
    QCOMPARE(enabled(form), QStringLiteral("++++"));
    form.Click("IDC_REMOVE");
    QCOMPARE(enabled(form), QStringLiteral("--+-"));
    form.Open({Rec(0x0100, 36, "game")});
    // A game string's text may be changed and strings may be added at the end, but the string can
    // be neither moved by an Insert nor removed.
    QCOMPARE(enabled(form), QStringLiteral("+-+-"));
    form.New();
    QCOMPARE(enabled(form), QStringLiteral("----"));
}

// A new document starts without a table, which differs from an empty one: Append is greyed until
// the document has been saved and the views told. From then on it takes strings like an empty
// table that was opened.
void EditTest::aSavedNewDocumentTakesAnAppend()
{
    TempDir dir;
    Form form;
    form.New();
    QVERIFY(!form.Enabled("IDC_APPEND"));
    QVERIFY(form.doc.OnSaveDocument(dir / "new.str"));
    form.doc.UpdateAllViews(nullptr); // as the save command does once the file is written
    QVERIFY(form.Enabled("IDC_APPEND"));
    form.textBox->setPlainText(QStringLiteral("first"));
    form.Click("IDC_APPEND");
    QVERIFY(form.messages.isEmpty());
    QCOMPARE(form.Records(), QStringList{QStringLiteral("59649/36:first")});
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:first"));
}

// Text counts as unapplied only while a string is shown and the box differs from it. The test
// walks one form through the states in turn, so each check builds on the steps before it.
void EditTest::unappliedTextIsTextThatDiffersFromTheShownString()
{
    Form form;
    QVERIFY(!form.view.HoldsUnappliedText()); // the help text is nobody's string
    form.textBox->setPlainText(QStringLiteral("typed"));
    QVERIFY(!form.view.HoldsUnappliedText());
    form.Open({Rec(0xE901, 36, "a\rb"), Rec(0xE901, 68, "two")});
    QVERIFY(!form.view.HoldsUnappliedText()); // a lone CR shown as its mark is the same text
    TypeText(form, QStringLiteral("x"));
    QVERIFY(form.view.HoldsUnappliedText());
    QTest::keyClick(form.textBox, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form.view.HoldsUnappliedText()); // changed back
    form.textBox->selectAll();
    // This text has no stored form to compare with the shown string, and a failed conversion must
    // not pass for "no difference", or the text would be lost without a question.
    form.textBox->insertPlainText(QStringLiteral("\u0394")); // not storable: still unapplied
    QVERIFY(form.view.HoldsUnappliedText());
    TypeText(form, QStringLiteral("new"));
    form.Click("IDC_APPLY");
    QVERIFY(!form.view.HoldsUnappliedText());
    TypeText(form, QStringLiteral("scratch"));
    form.Click("IDC_NEXT"); // the form's own buttons replace the box without asking
    QVERIFY(form.questions.isEmpty());
    QVERIFY(!form.view.HoldsUnappliedText());
    form.Open({});
    TypeText(form, QStringLiteral("for Append"));
    QVERIFY(!form.view.HoldsUnappliedText()); // no shown string to apply it to
}

void EditTest::settlingUnappliedTextAsksFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SaveAnswer>("answer");
    // What SettleUnappliedText returns: true when the caller may go on, false when the user
    // cancelled or the text could not be applied.
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("messages");
    QTest::newRow("Apply") << "typed" << SaveAnswer::apply << true << "typed" << 0;
    QTest::newRow("Discard") << "typed" << SaveAnswer::discard << true << "old" << 0;
    QTest::newRow("Cancel") << "typed" << SaveAnswer::cancel << false << "old" << 0;
    // The backslash before "n" has Apply refused, which shows one message. Going on would save the
    // table without the text the user asked to keep, so the result is false as for Cancel.
    QTest::newRow("Apply refused") << "C:\\new" << SaveAnswer::apply << false << "old" << 1;
}

void EditTest::settlingUnappliedTextAsksFirst()
{
    QFETCH(QString, typed);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, goOn);
    QFETCH(QString, stored);
    QFETCH(int, messages);
    Form form;
    form.Open({Rec(0xE901, 36, "old")});
    QVERIFY(form.view.SettleUnappliedText());
    QVERIFY(form.questions.isEmpty()); // nothing to ask about
    TypeText(form, typed);
    // Set before the call, because the form's question is answered from this field while
    // SettleUnappliedText runs.
    form.answer = answer;
    QCOMPARE(form.view.SettleUnappliedText(), goOn);
    QCOMPARE(form.questions, QStringList{QStringLiteral("Apply the changes to the shown string before saving?")});
    QCOMPARE(form.Records(), QStringList{QStringLiteral("59649/36:") + stored});
    QCOMPARE(form.Text(), typed); // the box keeps what was typed
    QCOMPARE(form.messages.size(), messages);
    // Only an Apply that went through changes the table; Discard and Cancel leave the document
    // unmodified.
    QCOMPARE(form.doc.IsModified(), stored != u"old");
}

// Mixes the commands in orders that the other tests do not try and checks after each button step
// that the string count, the spin's range and the shown record still agree with the table.
void EditTest::randomClicksKeepFormAndTableInStep()
{
    const char* const buttons[] = {"IDC_NEXT",   "IDC_BACK",   "IDC_GOTO",  "IDC_APPLY",
                                   "IDC_INSERT", "IDC_APPEND", "IDC_REMOVE"};
    Form form;
    form.Open(GameLikeTable());
    std::mt19937 random(12345); // the same clicks on every run
    for (int step = 0; step < 1500; ++step) {
        // The generator's numbers are fixed by the C++ standard, and plain remainders keep the
        // clicks the same with each standard library, which a distribution class would not
        // promise.
        const auto action = random() % 10;
        // Values 0 to 6 pick a button, 7 steps the spin up, 8 and 9 step it down. An arrow moves
        // the spin away from the shown record, so the checks below are skipped for it.
        if (action >= std::size(buttons)) {
            form.ClickSpinArrow(action == 7);
            continue;
        }
        if (random() % 3 == 0)
            TypeText(form, QString::number(step));
        const char* id = buttons[action];
        if (form.Enabled(id))
            form.Click(id);
        QCOMPARE(form.doc.m_nStringCount, form.doc.m_records.size());
        // The size becomes an int before 1 is taken off; as an unsigned number, an empty table's 0
        // would wrap round. The spin's highest position is 0 for an empty table and for one string
        // alike.
        QCOMPARE(form.SpinMax(), std::max(0, static_cast<int>(form.doc.m_records.size()) - 1));
        // Actions 0 to 2 are Next, Back and Go To, which fill the form from the table. After the
        // other buttons the box may still hold typed text, so it is not compared.
        if (action <= 2 && !form.doc.m_records.empty()) { // a display: the spin names the shown record
            const QString shown = form.Records().at(form.SpinPos());
            QCOMPARE(form.Shown(), shown);
            QCOMPARE(form.Enabled("IDC_REMOVE"), !IsGameArrayId(static_cast<std::uint16_t>(form.ArrayId().toUInt())));
        }
    }
}

QTEST_MAIN(EditTest)
#include "EditTest.moc"
