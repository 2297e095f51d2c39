#pragma once

#include <QCoreApplication>

#include "TablePrinter.h"

#include <QProgressDialog>

#include <optional>

namespace kavrin {

// How far a print or a preview has come, in a window-modal dialog with
// Cancel ("IDD_PRINT_PROGRESS") that shows once the work takes a moment.
// The window stays painted and Cancel stays clickable while pages are made.
class CPrintProgress {
    Q_DECLARE_TR_FUNCTIONS(CPrintProgress)

public:
    CPrintProgress(QWidget* parent, CTablePrinter::Target target, const QString& title);
    CPrintProgress(const CPrintProgress&) = delete;
    CPrintProgress& operator=(const CPrintProgress&) = delete;

    // The progress a CTablePrinter reports to; false once Cancel was pressed.
    [[nodiscard]] CTablePrinter::Progress Reporter();

private:
    bool Report(CTablePrinter::Stage stage, std::size_t done, std::size_t total);

    QProgressDialog m_dialog;
    CTablePrinter::Target m_target;
    QString m_title;
};

// Tests have the dialog show at once instead of after the usual moment; none
// brings back the usual moment.
void SetPrintProgressDelayForTesting(std::optional<int> milliseconds);

} // namespace kavrin
