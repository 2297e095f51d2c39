// The printed listing of the table: real pages into a PDF file.
#include "AppHarness.h"

#include "CommandIds.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "PrintCommands.h"
#include "TablePrinter.h"
#include "TestFiles.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::TempDir;

namespace {
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The PDF's text, one string per line, or a null string when pdftotext is not installed.
QString PdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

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
    void init() { test::ClearProfile(); }
    void printCommandPrintsOneLinePerString();
    void printPreviewShowsTheListing();
    void listingIsPaginatedWithNothingCut();
    void listingShowsLineBreaksAndCodePage();
    void missingPrinterIsReported();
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
    harness.onDialog = [&pdf](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
    };
    harness.frame().OnCommand(ID_FILE_PRINT);
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);

    const QString text = PdfText(pdf);
    if (text.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(text.contains(QStringLiteral("print me.str")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < 5; ++i) {
        const QRegularExpression row(QStringLiteral("^\\s*%1\\s+256\\s+%2\\s+String number %1\\s*$").arg(i).arg(i * 32));
        QCOMPARE(lines.filter(row).size(), 1);
    }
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
        preview->updatePreview();
        pages = preview->pageCount();
    };
    harness.frame().OnCommand(ID_FILE_PRINT_PREVIEW);
    QCOMPARE(harness.dialogs, QStringList{QStringLiteral("QPrintPreviewDialog")});
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
}

void PrintTest::listingIsPaginatedWithNothingCut()
{
    CKavrinStrEditDoc doc;
    for (int i = 0; i < 300; ++i)
        doc.m_records.push_back(MakeRecord(0xE901, static_cast<std::uint16_t>(36 + 32 * i), "short"));
    doc.m_records[7] = MakeRecord(0xE901, 260, std::string(2000, 'w') + " end-of-long-text");
    doc.m_nStringCount = static_cast<std::uint32_t>(doc.m_records.size());

    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(dir / "long.pdf"));
    QPainter painter(&printer);
    const CTablePrinter listing(doc, QStringLiteral("long.str"));
    const CTablePrinter::Layout layout = listing.LayOut(painter);
    painter.end();

    QVERIFY(layout.pageStarts.size() > 1);
    // Every string starts a line with its position; only the long one goes on.
    int firstLines = 0;
    QString longText;
    for (const auto& line : layout.lines) {
        if (!line.position.isEmpty())
            ++firstLines;
        if (line.position == QLatin1String("7") || (line.position.isEmpty() && !longText.isEmpty()))
            longText += line.text;
    }
    QCOMPARE(firstLines, 300);
    QVERIFY(layout.lines.size() > 300);
    QCOMPARE(longText, QString(2000, u'w') + QStringLiteral(" end-of-long-text"));
    QVERIFY(listing.Print(printer));
}

void PrintTest::listingShowsLineBreaksAndCodePage()
{
    QCOMPARE(ListingText("two\r\nlines"), QStringLiteral("two\\nlines"));
    QCOMPARE(ListingText("caf\xe9 \x80"), QStringLiteral("caf\u00e9 \u20ac"));
}

void PrintTest::missingPrinterIsReported()
{
    TempDir dir;
    const auto file = dir / "a.str";
    test::WriteStringFile(file, Texts(1));
    AppHarness harness;
    QVERIFY(!harness.Start({QStringLiteral("--print-to"), QStringLiteral("No Such Printer"), Path(file)}));
    QCOMPARE(harness.app().ExitCode(), 1);
    QCOMPARE(harness.messages,
             QStringList{QStringLiteral("Cannot print a.str: there is no printer named \"No Such Printer\".")});
    QVERIFY(!harness.frame().isVisible());
}

void PrintTest::printSetupChoiceHoldsForLaterPrinting()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    harness.dialogResult = QDialog::Accepted;
    harness.onDialog = [](QDialog& dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
        QVERIFY(setup);
        setup->printer()->setPageOrientation(QPageLayout::Landscape);
    };
    harness.frame().OnCommand(ID_FILE_PRINT_SETUP);
    QPageLayout::Orientation printed = QPageLayout::Portrait;
    harness.dialogResult = QDialog::Rejected;
    harness.onDialog = [&printed](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        QVERIFY(print);
        printed = print->printer()->pageLayout().orientation();
    };
    harness.frame().OnCommand(ID_FILE_PRINT);
    QCOMPARE(harness.dialogs, QStringList({"QPageSetupDialog", "QPrintDialog"}));
    QCOMPARE(printed, QPageLayout::Landscape);
}

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

