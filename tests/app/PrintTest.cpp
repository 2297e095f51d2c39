// The printed listing of the table: real pages into a PDF file.
#include "AppHarness.h"

#include "CommandIds.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "PrintCommands.h"
#include "PrintProgress.h"
#include "TablePrinter.h"
#include "TestFiles.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;

namespace {

// The PDF's text, one string per line, or a null string when pdftotext is not installed.
QString PdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    // The -layout switch keeps the columns of a printed row on one text line, which the row
    // patterns of the tests rely on; the final "-" sends the text to standard output.
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each text carries its own index, so a printed row can be matched to the string it must show.
QStringList Texts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("String number %1").arg(i);
    return texts;
}
} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each row of its data, so every one of
    // them starts from a cleared profile.
    void init() { test::ClearProfile(); }
    void printCommandPrintsOneLinePerString();
    void printPreviewShowsTheListing();
    void cancelStopsPrintingAndPreview_data();
    void cancelStopsPrintingAndPreview();
    void listingIsPaginatedWithNothingCut();
    void listingShowsLineBreaksAndCodePage();
    void missingPrinterIsReported();
    void printSetupChoiceHoldsForLaterPrinting_data();
    void printSetupChoiceHoldsForLaterPrinting();
};

void PrintTest::printCommandPrintsOneLinePerString()
{
    TempDir dir;
    const auto file = dir / "print me.str";
    test::WriteStringFile(file, Texts(5));
    const QString pdf = Path(dir / "out.pdf");
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    harness.dialogResult = QDialog::Accepted;
    // Stands in for the user at the print dialog: it turns the dialog's own printer to a PDF file,
    // and the accepted result then lets the printing go on. Both must be set before the command
    // runs. A QVERIFY that fails in here leaves only the lambda, not the test.
    harness.onDialog = [&pdf](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
    };
    harness.frame().OnCommand(ID_FILE_PRINT);
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);

    // The checks above need no outside tool; only the look at the page's text is skipped without
    // pdftotext.
    const QString text = PdfText(pdf);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(text.contains(QStringLiteral("print me.str")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < 5; ++i) {
        // The row's number, 256, the offset and the text, with nothing else on the line. Both
        // places of %1 take the index and %2 takes 32 times the index: for i = 3 the row reads 3,
        // 256, 96, "String number 3".
        const QRegularExpression row(QStringLiteral("^\\s*%1\\s+256\\s+%2\\s+String number %1\\s*$").arg(i).arg(i * 32));
        QCOMPARE(lines.filter(row).size(), 1);
    }
    // The loop finds each expected row once; this count shows that there is no sixth row with a
    // string in it.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("String number"))).size(), 5);
}

void PrintTest::printPreviewShowsTheListing()
{
    TempDir dir;
    const auto file = dir / "preview.str";
    test::WriteStringFile(file, Texts(400));
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    int pages = 0;
    harness.onDialog = [&pages](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        // The page count is read only after the preview has been painted anew, since the pages
        // come from that painting.
        preview->updatePreview();
        pages = preview->pageCount();
    };
    harness.frame().OnCommand(ID_FILE_PRINT_PREVIEW);
    QCOMPARE(harness.dialogs, QStringList{QStringLiteral("QPrintPreviewDialog")});
    // The expected count comes from paginating the same document on the application's own printer.
    // Page size and resolution decide how many lines fit, so another printer could give another
    // count.
    const CTablePrinter listing(harness.app().GetDocument(), QStringLiteral("preview.str"));
    const auto expected = listing.Paginate(harness.app().GetPrintCommands().Printer());
    QVERIFY(expected);
    // With a single page the comparison below would hold for almost any listing, so the 400
    // strings must fill more than one.
    QVERIFY2(expected->size() > 1, qPrintable(QString::number(expected->size())));
    QCOMPARE(static_cast<std::size_t>(pages), expected->size());
}

// Print and preview, cancelled from the progress dialog while page 3 is made.
void PrintTest::cancelStopsPrintingAndPreview_data()
{
    // The command travels as a plain unsigned, which QFETCH can handle without a metatype
    // declaration, and is cast back to CommandId for the call.
    QTest::addColumn<unsigned>("command");
    QTest::newRow("print") << static_cast<unsigned>(ID_FILE_PRINT);
    QTest::newRow("print preview") << static_cast<unsigned>(ID_FILE_PRINT_PREVIEW);
}

void PrintTest::cancelStopsPrintingAndPreview()
{
    QFETCH(unsigned, command);
    const bool preview = command == ID_FILE_PRINT_PREVIEW;
    TempDir dir;
    const auto file = dir / "large.str";
    test::WriteStringFile(file, Texts(20000));
    const QString pdf = Path(dir / "out.pdf");
    AppHarness harness;
    QVERIFY(harness.Start({Path(file)}));
    // With no delay the progress dialog can be seen from the first pages on. The setting lives
    // outside the harness and is put back after the command; no check stands between the two
    // calls, so a failed one cannot leave it set for the next test.
    SetPrintProgressDelayForTesting(0);

    // Runs whenever the progress dialog lets the window's events through.
    QStringList labels;
    QTimer watcher;
    // A timer of interval 0 fires each time events are processed, so it also runs in the middle of
    // the command, which does not return before the work is done or cancelled.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = harness.frame().findChild<QProgressDialog*>(QStringLiteral("IDD_PRINT_PROGRESS"));
        // Once cancelled, the dialog is left alone: no second click, and no label is added, so the
        // last label is the one that was showing when Cancel was pressed.
        if (!progress || !progress->isVisible() || progress->wasCanceled())
            return;
        labels << progress->labelText();
        // The click is a real press and release on the dialog's push button, its Cancel, so the
        // whole way from the button to the end of the work is tested.
        if (progress->labelText().contains(QStringLiteral("page 3 of")))
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watcher.start();

    // Stays -1 if the preview branch below is never reached, which differs from a preview without
    // pages.
    int pages = -1;
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = [&](QDialog& dialog) {
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
        } else if (auto* previewWidget = dialog.findChild<QPrintPreviewWidget*>()) {
            // The pages are made inside this call, so the watcher cancels while it runs and the
            // count after it is what was left.
            previewWidget->updatePreview();
            pages = previewWidget->pageCount();
        }
    };
    harness.frame().OnCommand(static_cast<CommandId>(command));
    watcher.stop();
    SetPrintProgressDelayForTesting(std::nullopt);

    QVERIFY(harness.messages.isEmpty());
    // Both stages must let events through: the layout of all pages, and then the making of single
    // pages, which the next check looks at.
    QVERIFY2(!labels.filter(QStringLiteral("Laying out the pages of large.str")).isEmpty(), qPrintable(labels.join(u'|')));
    QVERIFY2(labels.last().contains(QStringLiteral("page 3 of")), qPrintable(labels.join(u'|')));
    // The dialog has to be gone from the frame's children, not merely hidden.
    QVERIFY(!harness.frame().findChild<QProgressDialog*>(QStringLiteral("IDD_PRINT_PROGRESS")));
    if (preview) {
        QVERIFY2(labels.last().startsWith(QStringLiteral("Preparing page")), qPrintable(labels.last()));
        QCOMPARE(pages, 2); // the pages made before Cancel
    } else {
        QVERIFY2(labels.last().startsWith(QStringLiteral("Printing page")), qPrintable(labels.last()));
        QVERIFY2(!QFileInfo::exists(pdf), "a cancelled print leaves no half-made file");
    }
}

// Each page laid out when it is painted; together the pages hold every
// string once, in order, with its whole text, and the printed file has them.
void PrintTest::listingIsPaginatedWithNothingCut()
{
    // The second value grows by 32 from 36, and for the last record it is 36 + 32 * 299 = 9604,
    // well inside 16 bits. The records replaced below keep the value the loop gave them, such as
    // 36 + 32 * 7 = 260 for record 7.
    std::vector<StringRecord> records;
    for (int i = 0; i < 300; ++i)
        records.push_back(MakeRecord(0xE901, static_cast<std::uint16_t>(36 + 32 * i), "short"));
    // The long run has no space to break at and is too long for one page; the words at its end
    // show whether the tail is lost.
    const QString longText = QString(12000, u'w') + QStringLiteral(" end-of-long-text");
    records[7] = MakeRecord(0xE901, 260, longText.toStdString());
    // An empty text must still get its row, or its number would be missing from the positions
    // collected below.
    records[8] = MakeRecord(0xE901, 292, "");
    records[9] = MakeRecord(0xE901, 324, "caf\xe9 \x80 two\r\nlines");
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(std::move(records)));

    TempDir dir;
    const QString pdf = Path(dir / "long.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const CTablePrinter listing(doc, QStringLiteral("long.str"));
    const auto pages = listing.Paginate(printer);
    QVERIFY(pages);
    QVERIFY(pages->size() > 3);

    QStringList positions;
    QString printedLong;
    std::size_t fullPage = 0;
    // The first page sets the number of lines of a full page. Every later page but the last must
    // have as many, so a long string runs on over the page end and does not leave a gap before it;
    // the last page may be shorter.
    for (std::size_t page = 0; page < pages->size(); ++page) {
        const std::vector<CTablePrinter::Line> lines = listing.PageLines(printer, *pages, page);
        QVERIFY(!lines.empty());
        if (page == 0)
            fullPage = lines.size();
        else if (page + 1 < pages->size())
            QCOMPARE(lines.size(), fullPage);
        for (const auto& line : lines) {
            // Only the first line of a string has a position. A line without one belongs to the
            // string before it, so the last collected position tells whose text it is, also across
            // a page break. The very first line must have a position, as last() needs a list that
            // is not empty.
            if (!line.position.isEmpty())
                positions << line.position;
            if (positions.last() == QLatin1String("7"))
                printedLong += line.text;
        }
    }
    QStringList expected;
    for (int i = 0; i < 300; ++i)
        expected << QString::number(i);
    QCOMPARE(positions, expected);
    // The pieces are joined with nothing between them, so a break may neither drop nor add a
    // character, not even the space before the last words.
    QCOMPARE(printedLong, longText);

    // Printed on the printer that was paginated for, so the page counts below can be compared.
    QCOMPARE(listing.Print(printer), CTablePrinter::Outcome::printed);
    const QString text = PdfText(pdf);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // pdftotext ends each page with a form feed, which would leave an empty piece after the last
    // page; skipping empty parts removes it.
    const QStringList printedPages = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(static_cast<std::size_t>(printedPages.size()), pages->size());
    for (qsizetype page = 0; page < printedPages.size(); ++page)
        QVERIFY2(printedPages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages->size())),
                 qPrintable(printedPages[page].left(200)));
    // 59649 is 0xE901 in decimal, the first value given to each record; the last string must stand
    // on the last page with it.
    QVERIFY(printedPages.last().contains(QRegularExpression(QStringLiteral("\\b299\\s+59649\\s"))));
    QVERIFY(text.contains(QStringLiteral("caf\u00e9 \u20ac two\\nlines")));
}

void PrintTest::listingShowsLineBreaksAndCodePage()
{
    // The two bytes of the line break become a backslash and an "n", so a break inside a string
    // does not break its row.
    QCOMPARE(ListingText("two\r\nlines", CodePage()), QStringLiteral("two\\nlines"));
    QCOMPARE(ListingText("caf\xe9 \x80", CodePage()), QStringLiteral("caf\u00e9 \u20ac"));
    // The same function with another code page: the bytes CC, E8 and F0 are Cyrillic letters in
    // 1251. FromNumber's result is dereferenced at once, so it must know this number.
    QCOMPARE(ListingText("\xcc\xe8\xf0", *CodePage::FromNumber(1251)), QStringLiteral("\u041c\u0438\u0440"));
}

void PrintTest::missingPrinterIsReported()
{
    TempDir dir;
    const auto file = dir / "a.str";
    test::WriteStringFile(file, Texts(1));
    AppHarness harness;
    // The printer's name has spaces and is passed as one argument. The start must fail, give
    // status 1 and leave exactly one message, which names the file without its directory.
    QVERIFY(!harness.Start({QStringLiteral("--print-to"), QStringLiteral("No Such Printer"), Path(file)}));
    QCOMPARE(harness.app().ExitCode(), 1);
    QCOMPARE(harness.messages,
             QStringList{QStringLiteral("Cannot print a.str: there is no printer named \"No Such Printer\".")});
    QVERIFY(!harness.frame().isVisible());
}

void PrintTest::printSetupChoiceHoldsForLaterPrinting_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Print Setup") << static_cast<unsigned>(ID_FILE_PRINT_SETUP) << QStringLiteral("QPageSetupDialog");
    QTest::newRow("the preview's page set-up") << static_cast<unsigned>(ID_FILE_PRINT_PREVIEW)
                                               << QStringLiteral("QPrintPreviewDialog");
}

void PrintTest::printSetupChoiceHoldsForLaterPrinting()
{
    QFETCH(unsigned, command);
    QFETCH(QString, dialog);
    AppHarness harness;
    QVERIFY(harness.Start());
    harness.dialogResult = QDialog::Accepted;
    // Each dialog is changed through the printer it holds, as its own page set-up would do it. Any
    // other dialog fails the test.
    harness.onDialog = [](QDialog& shown) {
        if (auto* setup = qobject_cast<QPageSetupDialog*>(&shown))
            setup->printer()->setPageOrientation(QPageLayout::Landscape);
        else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&shown))
            preview->printer()->setPageOrientation(QPageLayout::Landscape);
        else
            QFAIL("another dialog");
    };
    harness.frame().OnCommand(static_cast<CommandId>(command));
    // Starts as the wrong answer, so the test fails if the second dialog never comes up.
    QPageLayout::Orientation printed = QPageLayout::Portrait;
    // The print dialog is only looked at and then refused, so nothing is sent to a real printer.
    harness.dialogResult = QDialog::Rejected;
    harness.onDialog = [&printed](QDialog& shown) {
        auto* print = qobject_cast<QPrintDialog*>(&shown);
        QVERIFY(print);
        printed = print->printer()->pageLayout().orientation();
    };
    harness.frame().OnCommand(ID_FILE_PRINT);
    // Exactly two dialogs, in this order: the one that made the choice and the one that must show
    // it.
    QCOMPARE(harness.dialogs, QStringList({dialog, "QPrintDialog"}));
    QCOMPARE(printed, QPageLayout::Landscape);
}

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

