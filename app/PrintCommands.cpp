#include "PrintCommands.h"

#include "MessageBox.h"
#include "ModalDialog.h"
#include "PrintProgress.h"
#include "TablePrinter.h"

#include <QFile>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavrin {

namespace {
// The pages of a large table take hundreds of megabytes while they are
// made; once they are freed, the C library is asked to hand the memory back
// to the system instead of keeping it for later.
void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// A preview draws its pages as pictures.
bool IsPreview(QPrinter& printer)
{
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// What the print dialogs let the user choose.
void CopyPrinterSettings(const QPrinter& from, QPrinter& to)
{
    if (from.outputFormat() == QPrinter::NativeFormat) {
        to.setPrinterName(from.printerName());
    } else {
        to.setOutputFormat(from.outputFormat());
        to.setOutputFileName(from.outputFileName());
    }
    to.setResolution(from.resolution());
    to.setPageLayout(from.pageLayout());
    to.setFullPage(from.fullPage());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
}

} // namespace

CPrintCommands::CPrintCommands() = default;

CPrintCommands::~CPrintCommands() = default;

QPrinter& CPrintCommands::Printer()
{
    // Made at the first print command, not at start-up: a printer loads the
    // print system's plugin and asks the print server for its printers.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CPrintCommands::PrintTo(QWidget* parent, QPrinter& printer, const CKavrinStrEditDoc& document,
                            const QString& title)
{
    printer.setDocName(title);
    CTablePrinter::Outcome outcome = CTablePrinter::Outcome::failed;
    {
        CPrintProgress progress(parent, CTablePrinter::Target::printer, title);
        outcome = CTablePrinter(document, title).Print(printer, CTablePrinter::Target::printer, progress.Reporter());
    }
    GiveBackFreedMemory();
    switch (outcome) {
    case CTablePrinter::Outcome::printed:
        return true;
    case CTablePrinter::Outcome::cancelled:
        // A file printed to would hold only the first pages: it goes, as a
        // cancelled print leaves nothing half made.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        return false;
    case CTablePrinter::Outcome::failed:
        break;
    }
    AfxMessageBox(tr("Cannot print %1: the printer could not be started.").arg(title));
    return false;
}

void CPrintCommands::OnFilePrint(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title)
{
    QPrintDialog dialog(&Printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (RunModalDialog(dialog) == QDialog::Accepted)
        PrintTo(parent, Printer(), document, title);
}

void CPrintCommands::OnFilePrintPreview(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title)
{
    {
        // The preview's pages stay with the printer it draws on until that
        // printer goes, so it gets a printer of its own for the time it is
        // open; what is chosen in it (page set-up, a print from it) holds for
        // later printing as Print Setup's choices do.
        QPrinter previewPrinter(QPrinter::HighResolution);
        CopyPrinterSettings(Printer(), previewPrinter);
        QPrintPreviewDialog dialog(&previewPrinter, parent);
        // Asked again whenever the page set-up changes in the preview, and
        // for a print from it. A cancelled preview shows the pages made
        // until then.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [this, &document, &title, &dialog](QPrinter* printer) {
                             if (!IsPreview(*printer)) {
                                 PrintTo(&dialog, *printer, document, title);
                                 return;
                             }
                             CPrintProgress progress(&dialog, CTablePrinter::Target::preview, title);
                             CTablePrinter(document, title).Print(*printer, CTablePrinter::Target::preview,
                                                                  progress.Reporter());
                         });
        RunModalDialog(dialog);
        CopyPrinterSettings(previewPrinter, Printer());
    }
    GiveBackFreedMemory();
}

void CPrintCommands::OnFilePrintSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&Printer(), parent);
    RunModalDialog(dialog);
}

bool CPrintCommands::PrintDirect(const QString& printerName, const CKavrinStrEditDoc& document, const QString& title)
{
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        AfxMessageBox(printerName.isEmpty()
                          ? tr("Cannot print %1: no printer is set up.").arg(title)
                          : tr("Cannot print %1: there is no printer named \"%2\".").arg(title, printerName));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintTo(nullptr, printer, document, title);
}

} // namespace kavrin
