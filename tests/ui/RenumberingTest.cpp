// What the form tells before Insert or Remove renumbers added strings, and
// that it tells the truth: the count is what the edit then renumbers.
#include "FormFixture.h"

#include "Identifiers.h"
#include "RenumberingPreview.h"
#include "SavePrompt.h"

#include <QPushButton>
#include <QtTest>

using namespace kavrin;
using kavrin::test::Form;

namespace {

// Gives null when the control is no push button; the callers use the result directly, so they pass
// ids of push buttons.
QPushButton* Button(Form& form, const char* id) { return qobject_cast<QPushButton*>(form.Control(id)); }

// Copies the pairs, one per record in table order, so that a list taken before an edit can be
// compared with one taken after it.
std::vector<Identifier> Pairs(const CKavrinStrEditDoc& doc)
{
    std::vector<Identifier> pairs;
    for (const StringRecord& record : doc.m_records)
        pairs.push_back(IdentifierOf(record));
    return pairs;
}

// How many records hold another pair than before, matched as the edit
// moves them: behind an insertion one place on, behind a removal one back.
std::size_t Renumbered(const std::vector<Identifier>& before, const std::vector<Identifier>& after, std::size_t at,
                       bool insert)
{
    std::size_t count = 0;
    for (std::size_t i = at; i < before.size(); ++i) {
        // The removed record has no place in the new table. Skipping it also keeps i - 1 from
        // going below zero when at is 0.
        if (!insert && i == at)
            continue;
        // With at = 5, the record at 6 is looked for at 7 after an insertion and at 5 after a
        // removal.
        const std::size_t now = insert ? i + 1 : i - 1;
        if (now < after.size() && after[now] != before[i])
            ++count;
    }
    return count;
}

} // namespace

class RenumberingTest : public QObject {
    Q_OBJECT
private slots:
    void previewCountIsWhatTheEditRenumbers_data();
    void previewCountIsWhatTheEditRenumbers();
    void gameStringsAndTheLastStringTellNothing();
    void aFullTableSaysSoInInsertsTip();
    void firstRenumberingEditAsksOnce_data();
    void firstRenumberingEditAsksOnce();
};

void RenumberingTest::previewCountIsWhatTheEditRenumbers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tip");
    // Three game strings, then 1,206 added strings from (0xE901, 36): the
    // Array ID grows after 2,047 of them, so 1,206 stay within 0xE901.
    QTest::newRow("Insert at the first added string") << "IDC_INSERT" << 3 << "Insert renumbers 1,206 added strings"
                                                      << "Renumbers @59649:36 ... @59649:38596 to @59649:68 ... @59649:38628";
    // Position 5 is the third added string, 36 + 2 * 32 = 100. The two before it keep their pairs,
    // which leaves 1,206 - 2 = 1,204.
    QTest::newRow("Insert at the third") << "IDC_INSERT" << 5 << "Insert renumbers 1,204 added strings"
                                         << "Renumbers @59649:100 ... @59649:38596 to @59649:132 ... @59649:38628";
    // The string at 100 goes away itself and is not counted, so 1,203 remain, from 132 on, each
    // moving one step back.
    QTest::newRow("Remove at the third") << "IDC_REMOVE" << 5 << "Remove renumbers 1,203 added strings"
                                         << "Renumbers @59649:132 ... @59649:38596 to @59649:100 ... @59649:38564";
}

void RenumberingTest::previewCountIsWhatTheEditRenumbers()
{
    QFETCH(QString, button);
    QFETCH(int, position);
    QFETCH(QString, status);
    QFETCH(QString, tip);
    Form form;
    form.Open(test::Table(3, 1206));
    form.TypePosition(QString::number(position));
    form.Click("IDC_GOTO");
    QPushButton* edit = Button(form, button.toLatin1().constData());
    // The tips have to be read before the click, since they describe an edit that is still to come
    // at the current position.
    QCOMPARE(edit->statusTip(), status);
    QCOMPARE(edit->toolTip(), tip);

    const std::vector<Identifier> before = Pairs(form.doc);
    form.Click(button.toLatin1().constData());
    const std::size_t renumbered = Renumbered(before, Pairs(form.doc), static_cast<std::size_t>(position),
                                              button == QLatin1String("IDC_INSERT"));
    // The sentence is built again from the counted records. The English locale supplies the comma
    // in "1,206" whatever the machine's own locale is.
    QCOMPARE(QString(edit == Button(form, "IDC_INSERT") ? "Insert" : "Remove") + " renumbers "
                 + QLocale(QLocale::English).toString(static_cast<qulonglong>(renumbered)) + " added strings",
             status);
}

void RenumberingTest::gameStringsAndTheLastStringTellNothing()
{
    Form form;
    form.Open(test::Table(3, 2));
    // The form opens on position 0, a game string, and there Insert announces nothing.
    QCOMPARE(Button(form, "IDC_INSERT")->statusTip(), QString());
    form.TypePosition(QStringLiteral("4"));
    form.Click("IDC_GOTO");
    // Position 4 is the last string. Insert puts the new one before it and moves it from 68 to
    // 100, whereas Remove has nothing behind it to renumber.
    QCOMPARE(Button(form, "IDC_INSERT")->statusTip(), QStringLiteral("Insert renumbers 1 added string"));
    QCOMPARE(Button(form, "IDC_INSERT")->toolTip(), QStringLiteral("Renumbers @59649:68 to @59649:100"));
    QCOMPARE(Button(form, "IDC_REMOVE")->statusTip(), QString());
    QCOMPARE(Button(form, "IDC_REMOVE")->toolTip(), QStringLiteral("Renumbers no string"));
}

// The click gives the form's message as ever; the tip says why before it.
void RenumberingTest::aFullTableSaysSoInInsertsTip()
{
    Form form;
    // The two counts add up to exactly MAX_STRINGS, with added strings at the end so that Insert
    // is tried on one of them.
    form.Open(test::Table(MAX_STRINGS - 2, 2));
    // Back from the first string wraps round to the last.
    form.Click("IDC_BACK"); // the last string, an added one
    QPushButton* insert = Button(form, "IDC_INSERT");
    QCOMPARE(insert->toolTip(),
             QStringLiteral("The table is full: a table of 29,990 strings or more takes no further string."));
    QCOMPARE(insert->statusTip(), QString());
    form.Click("IDC_INSERT");
    QCOMPARE(form.messages, QStringList{QStringLiteral("Maximum total string has been reached")});
}

void RenumberingTest::firstRenumberingEditAsksOnce_data()
{
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("dontAskAgain");
    // The question reuses the save prompt's answers: SaveAnswer::save stands for Go On.
    QTest::newRow("Go On") << SaveAnswer::save << false;
    QTest::newRow("Go On, Don't ask again") << SaveAnswer::save << true;
    QTest::newRow("Cancel") << SaveAnswer::cancel << false;
}

void RenumberingTest::firstRenumberingEditAsksOnce()
{
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, dontAskAgain);
    Form form;
    // This setting belongs to the class and outlives the form, so each row sets it first.
    // Otherwise the row with "Don't ask again" would silence the question in the row after it.
    CRenumberingPreview::SetAskBeforeRenumbering(true);
    // Stands in for a tick in the question's check box, and must be set before the click that
    // brings up the question.
    SetQuestionCheckBoxForTesting(dontAskAgain);
    form.answer = answer;
    form.Open(test::Table(3, 3));
    form.TypePosition(QStringLiteral("3"));
    form.Click("IDC_GOTO");
    const QStringList records = form.Records();
    form.Click("IDC_REMOVE");
    // Three added strings stand at 3, 4 and 5. Removing the one at 3 renumbers the two behind it.
    QCOMPARE(form.questions, QStringList{"This edit gives 2 added strings new identifiers. Go on?"});
    // Cancel must leave the records exactly as they were, and Go On must change them.
    QCOMPARE(form.Records() == records, answer != SaveAnswer::save);
    // Only the check box turns the setting off. After a plain Go On it stays true, yet the next
    // Remove asks nothing, so the session's consent is kept apart from the setting.
    QCOMPARE(CRenumberingPreview::AskBeforeRenumbering(), !dontAskAgain);

    // After Go On the session does not ask again; after Cancel the next one asks.
    form.answer = SaveAnswer::save;
    form.Click("IDC_REMOVE");
    QCOMPARE(form.questions.size(), answer == SaveAnswer::save ? 1 : 2);
    // The check box answer is shared as well, so it is put back for whatever test runs next.
    SetQuestionCheckBoxForTesting(false);
}

QTEST_MAIN(RenumberingTest)
#include "RenumberingTest.moc"
