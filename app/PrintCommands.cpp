#include "PrintCommands.h"

#include "MessageBox.h"
#include "ModalDialog.h"
#include "TablePrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kavrin {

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

bool CPrintCommands::PrintTo(QPrinter& printer, const CKavrinStrEditDoc& document, const QString& title)
{
    printer.setDocName(title);
    if (CTablePrinter(document, title).Print(printer))
        return true;
    AfxMessageBox(QStringLiteral("Cannot print %1: the printer could not be started.").arg(title));
    return false;
}

void CPrintCommands::OnFilePrint(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title)
{
    QPrintDialog dialog(&Printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (RunModalDialog(dialog) == QDialog::Accepted)
        PrintTo(Printer(), document, title);
}

void CPrintCommands::OnFilePrintPreview(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title)
{
    QPrintPreviewDialog dialog(&Printer(), parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document, &title](QPrinter* printer) { CTablePrinter(document, title).Print(*printer); });
    RunModalDialog(dialog);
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
                          ? QStringLiteral("Cannot print %1: no printer is set up.").arg(title)
                          : QStringLiteral("Cannot print %1: there is no printer named \"%2\".").arg(title, printerName));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintTo(printer, document, title);
}

} // namespace kavrin
