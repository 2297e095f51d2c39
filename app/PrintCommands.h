#pragma once

#include <QCoreApplication>

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace kavrin {

class CKavrinStrEditDoc;

// Print, Print Preview, Print Setup and printing without a dialog, all on
// the one printer that Print Setup chooses for the whole run (made when a
// command first needs it). Printing and the preview show their progress with
// Cancel, and give their memory back to the system when they are done.
class CPrintCommands {
    Q_DECLARE_TR_FUNCTIONS(CPrintCommands)

public:
    CPrintCommands();
    ~CPrintCommands();
    CPrintCommands(const CPrintCommands&) = delete;
    CPrintCommands& operator=(const CPrintCommands&) = delete;

    void OnFilePrint(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title);
    void OnFilePrintPreview(QWidget* parent, const CKavrinStrEditDoc& document, const QString& title);
    void OnFilePrintSetup(QWidget* parent);
    // Prints on printerName, or on the default printer when it is empty.
    // A printer that is not there is reported; false then.
    bool PrintDirect(const QString& printerName, const CKavrinStrEditDoc& document, const QString& title);

    [[nodiscard]] QPrinter& Printer();

private:
    // Prints with a progress dialog over parent. True when the pages went
    // out; a print cancelled or failed is false (a failure is reported).
    bool PrintTo(QWidget* parent, QPrinter& printer, const CKavrinStrEditDoc& document, const QString& title);
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace kavrin
