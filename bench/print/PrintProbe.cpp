// Print Preview of a table, measured as the editor runs it (headless): how
// long the preview takes to make its pages, how much memory it takes while it
// is open, and how much of that is still held once it has closed. Prints one
// "NAME VALUE" line per figure; bench/run adds them to its figures.
#include "KavrinStrEditDoc.h"
#include "ModalDialog.h"
#include "PrintCommands.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>

#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavrin_print_probe TABLE\n");
        return 2;
    }
    kavrin::CKavrinStrEditDoc doc;
    if (const kavrin::Result read = doc.OnOpenDocument(argv[1]); !read) {
        std::fprintf(stderr, "kavrin_print_probe: %s\n", read.message().c_str());
        return 1;
    }
    const double loaded = ResidentMegabytes();

    int pages = 0;
    double seconds = 0;
    kavrin::SetModalDialogHandlerForTesting([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        if (!preview)
            return 0;
        QElapsedTimer timer;
        timer.start();
        preview->updatePreview();
        seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        pages = preview->pageCount();
        return 0;
    });
    kavrin::CPrintCommands printing;
    printing.OnFilePrintPreview(nullptr, doc, QStringLiteral("table.str"));
    const double after = ResidentMegabytes();

    std::printf("preview_pages %d\n", pages);
    std::printf("preview_seconds %.3f\n", seconds);
    std::printf("preview_open_mb %.1f\n", PeakResidentMegabytes() - loaded);
    std::printf("preview_closed_mb %.1f\n", after - loaded);
    return pages > 0 ? 0 : 1;
}
