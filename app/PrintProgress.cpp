/*
 * Turns the counts a CTablePrinter reports into a progress dialog and carries Cancel back to the
 * printer. The constructor sets the dialog up, and Reporter hands out a callback that ends in
 * Report, which updates label, range and value.
 */
#include "PrintProgress.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace kavrin {

namespace {
// A print that is over sooner shows no dialog at all.
constexpr int SHOW_AFTER_MS = 500;
std::optional<int> g_delayForTesting;

// The dialog counts in int, so a larger count stops at INT_MAX instead of wrapping round.
int ToProgressValue(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }
} // namespace

void SetPrintProgressDelayForTesting(std::optional<int> milliseconds) { g_delayForTesting = milliseconds; }

CPrintProgress::CPrintProgress(QWidget* parent, CTablePrinter::Target target, const QString& title)
    : m_dialog(parent), m_target(target), m_title(title)
{
    m_dialog.setObjectName(QStringLiteral("IDD_PRINT_PROGRESS"));
    m_dialog.setWindowTitle(QStringLiteral("KavrinStrEdit"));
    m_dialog.setWindowModality(Qt::WindowModal);
    // Left on, these would reset and hide the dialog when one stage reaches its maximum, though
    // another may follow.
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
    m_dialog.setMinimumDuration(g_delayForTesting.value_or(SHOW_AFTER_MS));
}

CTablePrinter::Progress CPrintProgress::Reporter()
{
    // Holds this, so the callback must not outlive the object.
    return [this](CTablePrinter::Stage stage, std::size_t done, std::size_t total) {
        return Report(stage, done, total);
    };
}

bool CPrintProgress::Report(CTablePrinter::Stage stage, std::size_t done, std::size_t total)
{
    const QLocale locale;
    QString label;
    if (stage == CTablePrinter::Stage::layingOut)
        label = tr("Laying out the pages of %1...").arg(m_title);
    else if (m_target == CTablePrinter::Target::printer)
        label = tr("Printing page %1 of %2...").arg(locale.toString(done + 1), locale.toString(total));
    else
        label = tr("Preparing page %1 of %2 of the preview...")
                    .arg(locale.toString(done + 1), locale.toString(total));
    // With 5 pages, done 4 reads "page 5 of 5"; done 5 would read "page 6 of 5", so the old label
    // stays.
    if (done < total)
        m_dialog.setLabelText(label);
    m_dialog.setMaximum(ToProgressValue(total));
    // Processes the window's events once the dialog shows: Cancel is read here.
    m_dialog.setValue(ToProgressValue(done));
    return !m_dialog.wasCanceled();
}

} // namespace kavrin
