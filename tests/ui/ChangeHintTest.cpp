// An edit that reaches the document from elsewhere than the form's own
// buttons (another view, an undo): the form shows the string it touched.
#include "FormFixture.h"

#include "StringFinder.h"
#include "StringListModel.h"
#include "TableEdits.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using namespace kavrin;
using namespace kavrin::test;

using Plan = std::function<PlannedEdit(const CStringTable&)>;
Q_DECLARE_METATYPE(Plan)

class ChangeHintTest : public QObject {
    Q_OBJECT
private slots:
    void formShowsTheTouchedString_data();
    void formShowsTheTouchedString();
    void formsOwnEditIsShownOnceByItsCommand();
    void removingTheOnlyStringElsewhereShowsTheEmptyTable();
    void aBatchOfTextsIsToldToEachViewOnce();
};

namespace {

// Counts what the document tells it.
class Counter : public CTableView {
public:
    void OnUpdate(CView*, UpdateHint) override {}
    void OnTableChanged(const TableChanges& changes) override
    {
        ++notifications;
        told += changes.changes.size();
    }
    int notifications = 0;
    std::size_t told = 0;
};

} // namespace

// Two game strings, then three added strings (0xE901: 36, 68, 100); the form
// shows position 1 when the edit arrives.
void ChangeHintTest::formShowsTheTouchedString_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("spinMax");
    QTest::newRow("text replaced") << Plan([](const CStringTable& t) { return PlanReplaceText(t, 3, "new"); })
                                   << QStringLiteral("59649/68:new") << 4;
    QTest::newRow("inserted") << Plan([](const CStringTable& t) { return PlanInsertString(t, 3, "new"); })
                              << QStringLiteral("59649/68:new") << 5;
    QTest::newRow("appended") << Plan([](const CStringTable& t) { return PlanAppendString(t, 0, "new"); })
                              << QStringLiteral("59649/132:new") << 5;
    QTest::newRow("removed: the next one in its place")
        << Plan([](const CStringTable& t) { return PlanRemoveString(t, 2); }) << QStringLiteral("59649/36:3") << 3;
    QTest::newRow("removed the last: the new last")
        << Plan([](const CStringTable& t) { return PlanRemoveString(t, 4); }) << QStringLiteral("59649/68:3") << 3;
}

void ChangeHintTest::formShowsTheTouchedString()
{
    QFETCH(Plan, plan);
    QFETCH(QString, shown);
    QFETCH(int, spinMax);
    Form form;
    form.Open(Table(2, 3));
    form.Click("IDC_NEXT");
    PlannedEdit planned = plan(form.doc.Table());
    QVERIFY(planned.ok());
    form.doc.Apply(planned.TakeEdit());
    QCOMPARE(form.Shown(), shown);
    QCOMPARE(form.SpinMax(), spinMax);
    QCOMPARE(form.SpinPos(), static_cast<int>(planned.index()));
    // Every string touched here is an added string.
    QVERIFY(form.Enabled("IDC_REMOVE"));
    QVERIFY(form.Enabled("IDC_INSERT"));
    QVERIFY(form.messages.isEmpty());
}

// The form's Insert keeps its own rule (the record at the spin's position);
// the document does not tell it again.
void ChangeHintTest::formsOwnEditIsShownOnceByItsCommand()
{
    Form form;
    form.Open(Table(2, 3));
    form.Click("IDC_BACK");        // the last string, (0xE901, 100)
    form.ClickSpinArrow(false, 2); // the spin at 2, the form still on 4
    form.Click("IDC_INSERT");
    QCOMPARE(form.SpinPos(), 2);
    QCOMPARE(form.Shown(), QStringLiteral("59649/36:2"));
    QCOMPARE(form.SpinMax(), 5);
}

void ChangeHintTest::removingTheOnlyStringElsewhereShowsTheEmptyTable()
{
    Form form;
    form.Open(Table(0, 1));
    PlannedEdit planned = PlanRemoveString(form.doc.Table(), 0);
    QVERIFY(planned.ok());
    form.doc.Apply(planned.TakeEdit());
    QCOMPARE(form.Text(), QString());
    QCOMPARE(form.ArrayId(), QString());
    QVERIFY(!form.spin->isEnabled());
    QVERIFY(!form.Enabled("IDC_REMOVE"));
}

// Replace All of 200,000 of a million strings, and its undo, reach each view
// as one notification: the list turns it into one change of its rows, the
// form shows its own string once, with the text the batch left it.
void ChangeHintTest::aBatchOfTextsIsToldToEachViewOnce()
{
    constexpr std::size_t kStrings = 1'000'000;
    std::vector<StringRecord> records;
    records.reserve(kStrings);
    for (std::size_t i = 0; i < kStrings; ++i)
        records.push_back(Rec(256 + static_cast<std::uint16_t>(i / 60000), static_cast<std::uint16_t>(i % 60000),
                              (i % 5 == 0 ? "old " : "kept ") + std::to_string(i)));
    Form form;
    form.Open(records);
    CStringListModel list(form.doc);
    Counter counter;
    form.doc.AddView(&counter);
    CStringFinder finder(form.doc, form.history, form.view);
    QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy shown(&form.view, &CKavrinStrEditView::recordShown);

    finder.SetQuery(QStringLiteral("old"), {});
    finder.SetReplacement(QStringLiteral("new"));
    finder.ReplaceAll();
    QCOMPARE(counter.notifications, 1);
    QCOMPARE(counter.told, std::size_t{200'000});
    QCOMPARE(rows.count() + resets.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(form.Text(), QStringLiteral("new 0"));
    QVERIFY(list.index(999'995, 0).data(CStringListModel::ChangedRole).toBool());

    form.Undo();
    QCOMPARE(counter.notifications, 2);
    QCOMPARE(rows.count() + resets.count(), 3); // the undo's, and the marks cleared at the save state
    QCOMPARE(shown.count(), 2);
    QCOMPARE(form.Text(), QStringLiteral("old 0"));
    form.doc.RemoveView(&counter);
}

QTEST_MAIN(ChangeHintTest)
#include "ChangeHintTest.moc"
