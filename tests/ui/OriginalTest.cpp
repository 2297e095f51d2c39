// The open file's original on the real form and in the string list: what
// the form shows of it, the states worked out beside the window for a large
// table, and the filter's state terms.
#include "FormFixture.h"

#include "OriginalPanel.h"
#include "StringListModel.h"
#include "TranslationOriginal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// Opens a translation on the real form, lays an original beside it and checks what the panel, the
// string list and its filter make of the pair. Strings are matched by their Array ID and String
// Index, and a text equal to its original counts as untranslated. Reading, assessing and filtering
// can each go on after the call that starts them, so the tests set the sizes from which that
// happens and wait for the result before comparing. The tables built here serve most of the tests,
// which name their strings by position.
std::vector<StringRecord> Original()
{
    return {Rec(16, 1, "Sword"), Rec(16, 2, "two\r\nlines, lone\rCR"), Rec(16, 3, "Shield"),
            Rec(0xE901, 36, "You found %d golds.")};
}

// Against the original, position 0 is translated, 1 and 2 are untranslated because their texts are
// the same, 3 is translated but lacks the "%d", and 4 has no original. Many expected rows below
// follow from this, so a change here shifts them. The two spaces in the last text are meant: a
// check has to find them.
std::vector<StringRecord> Translation()
{
    return {Rec(16, 1, "Schwert"), Rec(16, 2, "two\r\nlines, lone\rCR"), Rec(16, 3, "Shield"),
            Rec(0xE901, 36, "Du hast Gold gefunden."), Rec(0xE901, 68, "Mod  only")};
}

// Writes through a document of its own, so the form's document is not touched. A failure throws
// because QVERIFY leaves by a plain return, which a function with a result cannot use. The file
// name is fixed: a second call with the same directory replaces the first file.
std::filesystem::path WriteOriginal(const TempDir& dir, const std::vector<StringRecord>& records)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(records));
    const std::filesystem::path path = dir / "en.str";
    if (!doc.OnSaveDocument(path))
        throw std::runtime_error("the original was not written");
    return path;
}

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

class OriginalTest : public QObject {
    Q_OBJECT
private slots:
    void theFormShowsTheOriginalsTextAsTheTextBoxShowsText();
    void aLargeTableIsAssessedBesideTheWindow();
    void stateTermsCombineWithTheQuery_data();
    void stateTermsCombineWithTheQuery();
    void anOriginalThatCannotBeReadIsSaid();
    void oneOriginalTranslatedTwoWaysIsAWarningUntilTheyAgree();
};

void OriginalTest::theFormShowsTheOriginalsTextAsTheTextBoxShowsText()
{
    TempDir dir;
    Form form;
    form.Open(Translation());
    QVERIFY(!form.view.findChild<QPlainTextEdit*>(QStringLiteral("IDC_ORIGINAL_TEXT")));
    form.original.Open(Q(WriteOriginal(dir, Original())), CodePage::Windows1252());
    auto* box = form.view.findChild<QPlainTextEdit*>(QStringLiteral("IDC_ORIGINAL_TEXT"));
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), QStringLiteral("Sword"));
    form.Click("IDC_NEXT");
    // The pair CR LF becomes one line break, while a CR on its own is shown as the visible sign
    // U+240D.
    QCOMPARE(box->toPlainText(), QStringLiteral("two\nlines, lone\u240DCR"));
    // Three steps from position 1 reach 4, the string the original does not have. The box is empty
    // then, and its placeholder tells this apart from an original with an empty text.
    form.Navigate(QStringLiteral("NNN"));
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(box->placeholderText(), QStringLiteral("Not in the original"));
    // A string without an original gets the checks that need none.
    auto* results = form.view.findChild<QLabel*>(QStringLiteral("IDC_CHECK_RESULTS"));
    QCOMPARE(results->text(), QStringLiteral("double-space: two spaces in a row at character 4"));
    form.Click("IDC_BACK");
    QVERIFY(results->isVisible());
    QCOMPARE(form.view.OriginalPanel()->CheckResults(),
             QStringLiteral("placeholders: the placeholders differ from the original's: missing \"%d\""));
    form.Click("IDC_BACK");
    QVERIFY(!results->isVisible()); // an untranslated string is not checked
    // Closing takes the panel's controls off the form, so they are looked up anew and the pointers
    // from above are not used again.
    form.original.Close();
    QVERIFY(!form.view.findChild<QLabel*>(QStringLiteral("IDC_CHECK_RESULTS")));
    QVERIFY(!form.view.findChild<QPlainTextEdit*>(QStringLiteral("IDC_ORIGINAL_TEXT")));
}

// Sizes of 0 make even five strings count as a large table, which brings the background path under
// test without a large file.
void OriginalTest::aLargeTableIsAssessedBesideTheWindow()
{
    TempDir dir;
    Form form;
    form.Open(Translation());
    CStringListModel model(form.doc);
    model.SetOriginal(&form.original);
    model.SetBackgroundScanSize(0);
    form.original.SetBackgroundSizes(0, 0);
    model.SetFilter(QStringLiteral("is:untranslated"), {});
    form.original.Open(Q(WriteOriginal(dir, Original())), CodePage::Windows1252());
    // Open has returned with the file still being read. The states come later, and only then can
    // the filter set above settle on its rows.
    QVERIFY(form.original.Reading());
    QTRY_VERIFY(form.original.States());
    QTRY_VERIFY(!model.Searching());
    QCOMPARE(ListRows(model), (QList<int>{1, 2}));

    // An edit while the states are worked out starts the work again on the
    // edited table.
    form.original.SetSettings({ALL_CHECKS, 3.0});
    // New settings drop the old states at once, so the list says that it is checking instead of
    // filtering by states that no longer hold.
    QVERIFY(!form.original.States());
    QCOMPARE(model.Summary(), QStringLiteral("Checking 5 strings against the original\u2026"));
    form.textBox->selectAll();
    QTest::keyClicks(form.textBox, QStringLiteral("Schwert"));
    QVERIFY(form.Text() == QStringLiteral("Schwert"));
    form.Navigate(QStringLiteral("NN"));
    form.textBox->selectAll();
    // Position 2 was "Shield" like its original. Once "Schild" is applied it is translated, which
    // leaves only position 1 for the filter.
    QTest::keyClicks(form.textBox, QStringLiteral("Schild"));
    form.Click("IDC_APPLY");
    // The states first, the checks' marks after them.
    QTRY_VERIFY(form.original.States());
    QTRY_VERIFY(form.original.WarningsKnown());
    QTRY_VERIFY(!model.Searching());
    QCOMPARE(ListRows(model), (QList<int>{1}));
    // Assesses the edited table afresh for comparison. States kept from before the edit would
    // still count position 2 as untranslated and differ here.
    const CTranslationStates fresh =
        *CTranslationStates::Assess({form.doc.Table(), form.doc.GetCodePage(), *form.original.Original(),
                                     form.original.Settings()});
    QCOMPARE(form.original.States()->Counts(), fresh.Counts());
}

// Terms and text narrow each other: is:untranslated alone gives 1 and 2, and "lines" leaves 1.
// Position 4 is missing from is:translated because it has no original. An unknown term is
// explained in the summary, whereas the same form in quotes is searched as text and simply finds
// nothing.
void OriginalTest::stateTermsCombineWithTheQuery_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("summary");
    QTest::newRow("a term alone") << QStringLiteral("is:translated") << QList<int>{0, 3} << QStringLiteral("2 of 5 strings");
    QTest::newRow("a term and a text") << QStringLiteral("is:untranslated lines") << QList<int>{1} << QStringLiteral("1 of 5 strings");
    QTest::newRow("two terms") << QStringLiteral("is:translated is:warning") << QList<int>{3} << QStringLiteral("1 of 5 strings");
    QTest::newRow("a term and a pair") << QStringLiteral("@16:1 is:translated") << QList<int>{0} << QStringLiteral("1 of 5 strings");
    QTest::newRow("the changed strings") << QStringLiteral("is:changed") << QList<int>{} << QStringLiteral("0 of 5 strings");
    QTest::newRow("an unknown term") << QStringLiteral("is:done") << QList<int>{}
                                     << QStringLiteral("There is no state is:done (the states are is:untranslated, "
                                                       "is:translated, is:only-here, is:warning, is:changed, is:pretranslated, is:misspelled).");
    QTest::newRow("in quotes it is text") << QStringLiteral("\"is:x\"") << QList<int>{} << QStringLiteral("0 of 5 strings");
}

void OriginalTest::stateTermsCombineWithTheQuery()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, rows);
    QFETCH(QString, summary);
    TempDir dir;
    Form form;
    form.Open(Translation());
    CStringListModel model(form.doc);
    model.SetOriginal(&form.original);
    form.original.Open(Q(WriteOriginal(dir, Original())), CodePage::Windows1252());
    // Runs each filter twice, with a limit far above five strings and with 0, so that the direct
    // and the background scan must agree. The limit is set before the filter, which starts the
    // scan.
    for (const std::size_t scanFrom : {std::size_t{1'000'000}, std::size_t{0}}) {
        model.SetBackgroundScanSize(scanFrom);
        model.SetFilter(filter, {});
        QTRY_VERIFY(!model.Searching());
        QCOMPARE(ListRows(model), rows);
        QCOMPARE(model.Summary(), summary);
    }
}

void OriginalTest::anOriginalThatCannotBeReadIsSaid()
{
    TempDir dir;
    Form form;
    form.Open(Translation());
    QSignalSpy failed(&form.original, &CTranslationOriginal::failed);
    form.original.Open(Q(dir / "gone.str"), CodePage::Windows1252());
    // The missing file is reported before Open returns, so no waiting is needed. The damaged one
    // below is read in the background, and its failure has to be waited for.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("gone.str")));
    QVERIFY(!form.original.IsOpen());
    // The length is given because the bytes contain zeros, at which a C string would end.
    test::WriteBytes(dir / "bad.str", test::Bytes("\x05\x00\x00\x00", 4));
    form.original.SetBackgroundSizes(0, 0);
    form.original.Open(Q(dir / "bad.str"), CodePage::Windows1252());
    QTRY_COMPARE(failed.count(), 2);
    QVERIFY(!form.original.IsOpen() && !form.original.Reading());
}

// The test defined below this line still runs, since its slot is declared in the class.
QTEST_MAIN(OriginalTest)
#include "OriginalTest.moc"

void OriginalTest::oneOriginalTranslatedTwoWaysIsAWarningUntilTheyAgree()
{
    TempDir dir;
    Form form;
    // The first two strings share the original "Open" but are translated differently, so each is a
    // warning. The third has an original of its own.
    form.Open({Rec(16, 1, "Oeffnen"), Rec(16, 2, "Aufmachen"), Rec(16, 3, "Schliessen")});
    CStringListModel model(form.doc);
    model.SetOriginal(&form.original);
    model.SetFilter(QStringLiteral("is:warning"), {});
    form.original.Open(Q(WriteOriginal(dir, {Rec(16, 1, "Open"), Rec(16, 2, "Open"), Rec(16, 3, "Close")})),
                       CodePage::Windows1252());
    QTRY_VERIFY(form.original.WarningsKnown());
    QTRY_COMPARE(ListRows(model), (QList<int>{0, 1}));
    QCOMPARE(form.view.OriginalPanel()->CheckResults(),
             QStringLiteral("consistency: the same original is translated otherwise at @16:2: \"Aufmachen\""));
    // The text box's text is checked as it is typed, before it is applied.
    form.textBox->selectAll();
    // Only the panel follows the typing. The list goes by the document, so its two rows are
    // expected to go only after Apply.
    QTest::keyClicks(form.textBox, QStringLiteral("Aufmachen"));
    QTRY_COMPARE(form.view.OriginalPanel()->CheckResults(), QString());
    form.Click("IDC_APPLY");
    QTRY_COMPARE(ListRows(model), QList<int>{});
    // Another translation of the third string's original is none to differ from.
    form.Navigate(QStringLiteral("NN"));
    QCOMPARE(form.view.OriginalPanel()->CheckResults(), QString());
}
