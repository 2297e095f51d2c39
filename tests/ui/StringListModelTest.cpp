// The string list's rows: the filter's query forms, and the rows kept in step
// with the table by the document's change hints.
#include "FormFixture.h"

#include "SampleTable.h"
#include "StringListModel.h"
#include "TableEdits.h"

#include <QSignalSpy>
#include <QtTest>

#include <random>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// Game strings 0-4, added strings 5-7 along the sequence (59649:36, 68, 100),
// then a string that holds 59649:36 a second time.
std::vector<StringRecord> FilterTable()
{
    std::vector<StringRecord> records;
    records.push_back(Rec(256, 0, "Sword of the North"));
    records.push_back(Rec(256, 32, "a sword"));
    records.push_back(Rec(9216, 36, "Gold\r\nCoins"));
    // The bytes are Windows-1252 letters. The plain e is written as \x65 because a letter e
    // directly after \xE9 would be read as another hex digit of that escape. This is also the one
    // text with a parenthesis, which a filter row relies on.
    records.push_back(Rec(9216, 68, "\xC9p\xE9\x65 (\xE9p\xE9\x65)"));
    records.push_back(Rec(512, 0, "swordsman"));
    records.push_back(Rec(0xE901, 36, "Added one"));
    records.push_back(Rec(0xE901, 68, "Added two"));
    records.push_back(Rec(0xE901, 100, "Price: 100 gold"));
    records.push_back(Rec(0xE901, 36, "duplicate pair"));
    return records;
}

// Every row as the table holds its string: position, pair, length and text.
void VerifyRowsShowTheTable(const CStringListModel& model, const CKavrinStrEditDoc& doc)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        // Under a filter the row number and the table position differ: for the rows {0, 1, 4}, row
        // 2 is position 4.
        const std::uint32_t position = model.PositionAt(row);
        const StringRecord& record = doc.m_records.at(position);
        // The list shows one less than the record's nLength.
        const QString expected = QStringList{QString::number(position), QString::number(record.nArrayId),
                                             QString::number(record.nStringIndex),
                                             QString::number(record.nLength - 1)}
                                     .join(u'\t');
        // The added tab closes the length column, so that a length of 1 is not accepted where the
        // row says 12.
        QVERIFY2(model.RowText(row).startsWith(expected + u'\t'), qPrintable(model.RowText(row)));
    }
}

// The macro runs the event loop while it waits, which a background scan needs to hand over its
// rows. Ten seconds leave room for the tables of 200,000 strings.
void WaitForScan(const CStringListModel& model)
{
    QTRY_VERIFY_WITH_TIMEOUT(!model.Searching(), 10000);
}

} // namespace

class StringListModelTest : public QObject {
    Q_OBJECT
private slots:
    void filterForms_data();
    void filterForms();
    void growingQueryGivesWhatAFreshScanGives();
    void rowsFollowRandomEditsAsASecondListSeesThem_data();
    void rowsFollowRandomEditsAsASecondListSeesThem();
    void anEditDuringABackgroundScanWaitsForItAndTheRowsFollow();
    void staleScansAreDropped();
    void changedStringsAreMarkedUntilTheSave();
    void filterAndTextsFollowTheCodePage();
};

void StringListModelTest::filterForms_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("error");
    QTest::newRow("empty: every string") << "" << false << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << false;
    QTest::newRow("substring, any case") << "sword" << false << false << QList<int>{0, 1, 4} << false;
    QTest::newRow("substring, case counts") << "Sword" << true << false << QList<int>{0} << false;
    // The query mixes small and capital letters, and still has to match the accented letters in
    // position 3, whose case differs from it.
    QTest::newRow("a code-page letter in any case") << QString::fromUtf8("\xC3\xA9P\xC3\x89") << false << false
                                                     << QList<int>{3} << false;
    // The line break between the two words counts as text, so they do not join into one.
    QTest::newRow("across no line break") << "GoldCoins" << false << false << QList<int>{} << false;
    // "a sword" matches at its end and "swordsman" by the s that follows. "Sword of the North" has
    // a space there and drops out.
    QTest::newRow("regex") << "sword(s|$)" << false << true << QList<int>{1, 4} << false;
    QTest::newRow("regex over a line break") << "Gold\\nCoins" << false << true << QList<int>{2} << false;
    QTest::newRow("regex, case counts") << "^S" << true << true << QList<int>{0} << false;
    QTest::newRow("regex characters are plain text without regex") << "(" << false << false << QList<int>{3}
                                                                    << false;
    QTest::newRow("invalid regex: a message, no rows") << "(unclosed" << false << true << QList<int>{} << true;
    QTest::newRow("pair, decimal") << "@59649:68" << false << false << QList<int>{6} << false;
    // 0xE901 is 59649, so both spellings name the same Array ID.
    QTest::newRow("pair, hex") << "@0xE901:100" << false << false << QList<int>{7} << false;
    QTest::newRow("pair held twice: both") << "@59649:36" << false << false << QList<int>{5, 8} << false;
    // Holders of a pair are counted from one in table order: position 5 is the first and position
    // 8 the second.
    QTest::newRow("pair, the second holder") << "@59649:36#2" << false << false << QList<int>{8} << false;
    QTest::newRow("pair, the first holder") << "@59649:36#1" << false << false << QList<int>{5} << false;
    // The query is well formed, so a holder that does not exist gives an empty list and no error.
    QTest::newRow("pair, no third holder") << "@59649:36#3" << false << false << QList<int>{} << false;
    QTest::newRow("Array ID alone, hex") << "@0x2400" << false << false << QList<int>{2, 3} << false;
    QTest::newRow("Array ID alone, decimal") << "@256" << false << false << QList<int>{0, 1} << false;
    QTest::newRow("pair nobody holds") << "@1:2" << false << false << QList<int>{} << false;
    QTest::newRow("malformed pair: a message") << "@0xE901:" << false << false << QList<int>{} << true;
    // 65536 is one more than 16 bits can hold, so this is an error, unlike a valid pair that
    // nobody holds.
    QTest::newRow("pair out of range: a message") << "@65536:0" << false << false << QList<int>{} << true;
    QTest::newRow("nothing matches") << "dragon" << false << false << QList<int>{} << false;
    // The rouble sign has no byte in Windows-1252, so no string can hold it. That is an empty
    // result, not an error.
    QTest::newRow("a character the code page lacks") << QString::fromUtf8("\xE2\x82\xBD") << false << false
                                                      << QList<int>{} << false;
}

void StringListModelTest::filterForms()
{
    QFETCH(QString, filter);
    QFETCH(bool, matchCase);
    QFETCH(bool, regex);
    QFETCH(QList<int>, rows);
    QFETCH(bool, error);
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(FilterTable()));
    CStringListModel model(doc);
    // The options stand in the order match case, whole word, regex. The rows are read right after
    // this call, so a table this small must be scanned before it returns.
    model.SetFilter(filter, {matchCase, false, regex});
    QCOMPARE(ListRows(model), rows);
    QCOMPARE(!model.Filter().Error().isEmpty(), error);
    // With an invalid query the summary does not give a count, so it is compared for valid ones
    // only.
    if (!error)
        QCOMPARE(model.Summary(), QStringLiteral("%1 of 9 strings").arg(rows.size()));
    VerifyRowsShowTheTable(model, doc);
}

void StringListModelTest::growingQueryGivesWhatAFreshScanGives()
{
    CKavrinStrEditDoc doc;
    FillSampleTable(doc, {5000, 3, std::nullopt});
    CStringListModel typed(doc);
    QString query;
    for (const QChar ch : QStringLiteral("the n")) {
        query += ch;
        // One model gets "t", "th", "the" and so on in turn, as if typed, and may build on the
        // rows it already has. The new model has nothing to build on and serves as the reference.
        typed.SetFilter(query, {});
        CStringListModel fresh(doc);
        fresh.SetFilter(query, {});
        QCOMPARE(ListRows(typed), ListRows(fresh));
    }
    // Two empty lists would agree as well, so the last query must have found something.
    QVERIFY(typed.rowCount() > 0);
}

void StringListModelTest::rowsFollowRandomEditsAsASecondListSeesThem_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("background");
    QTest::newRow("every string") << "" << false;
    QTest::newRow("a text") << "e" << false;
    QTest::newRow("an Array ID") << "@0xE901" << false;
    QTest::newRow("a pair") << "@59649:100" << false;
    QTest::newRow("the second holder of a pair") << "@59649:68#2" << false;
    QTest::newRow("a text, scanned in the background") << "a" << true;
}

void StringListModelTest::rowsFollowRandomEditsAsASecondListSeesThem()
{
    QFETCH(QString, filter);
    QFETCH(bool, background);
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(Table(20, 20)));
    CStringListModel model(doc);
    if (background)
        model.SetBackgroundScanSize(1);
    model.SetFilter(filter, {});
    WaitForScan(model);
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a
    // failing step comes back at the same place on each run.
    std::mt19937 random(7);
    // Some texts hold an e or an a and others do not, so edits move strings into and out of the
    // text filters. The empty text is covered too.
    const char* texts[] = {"alpha", "beta", "", "gamma e", "xyz"};
    for (int step = 0; step < 200; ++step) {
        const CStringTable& table = doc.Table();
        const std::size_t count = table.Count();
        // Removals can bring the count down, and the remainder by zero must not be taken on an
        // empty table.
        const std::size_t cur = count ? random() % count : 0;
        // 0 to 4 are cast to an EditKind below and 5 is a batch of texts, so this range depends on
        // the enum's values.
        const auto choice = random() % 6;
        PlannedEdit planned = PlannedEdit::Refused("none");
        if (choice == 5) {
            // A batch of texts (Replace All, an import), now and then with a
            // string twice.
            std::vector<ReplaceTextEdit> batch;
            for (std::size_t i = 0, n = 1 + random() % 12; i < n && count > 0; ++i)
                batch.push_back({random() % count, texts[random() % std::size(texts)]});
            planned = PlanReplaceTexts(table, std::move(batch));
        } else {
            planned = PlanEdit(table, static_cast<EditKind>(choice), cur, texts[random() % std::size(texts)]);
        }
        // A refused plan has no edit to apply, so the step is passed over.
        if (!planned.ok())
            continue;
        doc.Apply(planned.TakeEdit());
        QCoreApplication::processEvents(); // a rescan that an edit asks for
        // Waiting comes after the events are processed. In the other order Searching() could still
        // be false because the rescan had not begun, and old rows would be compared.
        WaitForScan(model);
        // A list made after the edit has seen no change hints. It scans the finished table, so a
        // row that the first list failed to move, add or drop shows up as a difference.
        CStringListModel second(doc);
        second.SetFilter(filter, {});
        QCOMPARE(ListRows(model), ListRows(second));
        VerifyRowsShowTheTable(model, doc);
    }
}

void StringListModelTest::anEditDuringABackgroundScanWaitsForItAndTheRowsFollow()
{
    CKavrinStrEditDoc doc;
    // The table is large enough for the scan to be still running when Searching() is checked and
    // the edits begin.
    FillSampleTable(doc, {200000, 5, std::nullopt});
    CStringListModel model(doc);
    model.SetBackgroundScanSize(1);
    model.SetFilter(QStringLiteral("e"), {});
    QVERIFY(model.Searching());
    // The edit cancels the scan before the table changes; a new one follows.
    for (int i = 0; i < 20; ++i) {
        // Both texts contain an e, so position 0 matches after every edit and must be the first
        // row at the end. The last pass, i = 19, leaves "nothing here".
        PlannedEdit planned = PlanReplaceText(doc.Table(), 0, i % 2 ? "nothing here" : "here be text");
        doc.Apply(planned.TakeEdit());
    }
    QCoreApplication::processEvents();
    WaitForScan(model);
    // Against one scan on this thread alone.
    CStringListModel second(doc);
    second.SetBackgroundScanSize(SIZE_MAX);
    second.SetFilter(QStringLiteral("e"), {});
    QCOMPARE(ListRows(model), ListRows(second));
    QCOMPARE(model.PositionAt(0), 0u);
}

void StringListModelTest::staleScansAreDropped()
{
    CKavrinStrEditDoc doc;
    FillSampleTable(doc, {200000, 5, std::nullopt});
    CStringListModel model(doc);
    model.SetBackgroundScanSize(1);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The queries follow one another without a turn of the event loop, so no result can come in
    // between. The last one matches nothing, so a late result for a single letter would show up as
    // rows.
    for (const char* query : {"a", "e", "o", "zzzz-nothing"})
        model.SetFilter(QString::fromLatin1(query), {});
    WaitForScan(model);
    QCOMPARE(model.rowCount(), 0);
    // Only the last query's result came in.
    QCOMPARE(resets.count(), 1);
}

void StringListModelTest::changedStringsAreMarkedUntilTheSave()
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(Table(2, 3)));
    CStringListModel model(doc);
    // No filter is set, so the row is also the table position.
    const auto changed = [&](int row) { return model.index(row, 0).data(CStringListModel::ChangedRole).toBool(); };
    doc.Apply(PlanReplaceText(doc.Table(), 1, "new").TakeEdit());
    QVERIFY(changed(1));
    QVERIFY(!changed(0));
    // Insert before the first added string: it is new, the ones behind it renumbered.
    doc.Apply(PlanInsertString(doc.Table(), 2, "inserted").TakeEdit());
    // Row 1 is marked for its new text, row 2 for being new, and rows 3 to 5 for their new pairs.
    // Row 0 was not touched.
    QCOMPARE(QList<bool>({changed(0), changed(1), changed(2), changed(3), changed(4), changed(5)}),
             QList<bool>({false, true, true, true, true, true}));
    QVERIFY(model.index(2, 0).data(Qt::FontRole).value<QFont>().italic());
    // An unmarked row returns no font at all, which leaves the view's own font in use.
    QVERIFY(!model.index(0, 0).data(Qt::FontRole).isValid());
    // The document keeps the marks: a list made later shows them too.
    CStringListModel later(doc);
    QVERIFY(later.index(3, 0).data(CStringListModel::ChangedRole).toBool());
    // Set up after the edits, so it counts nothing but the repaint that clears the marks: one
    // signal for the whole list, not one per row.
    QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);
    doc.SetModifiedFlag(false); // as a save, or an undo back to it, leaves the document
    QCOMPARE(repaints.count(), 1);
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(!changed(row));
}

void StringListModelTest::filterAndTextsFollowTheCodePage()
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable({Rec(256, 0, "\xE6\xE0"), Rec(256, 32, "plain")}));
    CStringListModel model(doc);
    // This edit marks row 1 as changed before the code page switches, so the end of the test can
    // check that the mark is still there.
    doc.Apply(PlanReplaceText(doc.Table(), 1, "changed").TakeEdit());
    model.SetFilter(QString::fromUtf8("\xC3\x86"), {}); // Æ: æ in any case, in Windows-1252
    QCOMPARE(ListRows(model), QList<int>{0});
    QCOMPARE(model.index(0, CStringListModel::textColumn).data().toString(), QString::fromUtf8("\xC3\xA6\xC3\xA0"));
    // The same bytes read as Cyrillic: the filter's text is in no string now.
    doc.SetCodePage(*CodePage::FromNumber(1251));
    // SetFilter is not called again here; the change of code page alone has to bring the rows up
    // to date.
    QCOMPARE(ListRows(model), QList<int>{});
    model.SetFilter(QString::fromUtf8("\xD0\x96"), {}); // Ж: ж in any case
    // The bytes in the table are the same ones that matched the earlier filter; the new page reads
    // them as another letter.
    QCOMPARE(ListRows(model), QList<int>{0});
    QCOMPARE(model.index(0, CStringListModel::textColumn).data().toString(), QString::fromUtf8("\xD0\xB6\xD0\xB0"));
    // The marks of changed strings stay.
    model.SetFilter(QString(), {});
    QVERIFY(model.index(1, 0).data(CStringListModel::ChangedRole).toBool());
}

QTEST_MAIN(StringListModelTest)
#include "StringListModelTest.moc"
