#pragma once

#include <QCoreApplication>

#include "CodePage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace kavrin {

class CKavrinStrEditDoc;

// The printed listing of the string table: one line per string with its
// position, Array ID, String Index and text, under a heading with the
// document's name and the page number. A text too long for the line goes on
// in further lines under the text column; nothing is cut.
//
// Only where each page begins is kept (a few bytes a page); a page's lines
// are laid out when it is painted, so a table of a million strings prints in
// bounded memory.
class CTablePrinter {
    Q_DECLARE_TR_FUNCTIONS(CTablePrinter)

public:
    CTablePrinter(const CKavrinStrEditDoc& document, QString documentTitle);

    enum class Stage { layingOut, printing };
    // Told how far the print has come: done of total strings while the pages
    // are laid out, done of total pages while they are printed. Returning
    // false stops the print.
    using Progress = std::function<bool(Stage stage, std::size_t done, std::size_t total)>;

    // A printer's job is abandoned when it is cancelled; a preview keeps the
    // pages it has been given so far.
    enum class Target { printer, preview };
    enum class Outcome { printed, cancelled, failed };
    // Prints the pages the printer's page range asks for (all by default).
    // failed: the printer could not be started. cancelled: progress stopped
    // it.
    Outcome Print(QPrinter& printer, Target target = Target::printer, const Progress& progress = {}) const;

    // One printed line: the three number columns are empty on the further
    // lines of a long text.
    struct Line {
        QString position;
        QString arrayId;
        QString stringIndex;
        QString text;
    };
    // Where a page begins: the string, and how many of its lines went on
    // earlier pages.
    struct PageStart {
        std::uint32_t record = 0;
        std::uint32_t line = 0;
    };
    // The listing's pages for the device (the printer or its preview), or
    // none when progress stopped the lay-out.
    [[nodiscard]] std::optional<std::vector<PageStart>> Paginate(QPaintDevice& device,
                                                                 const Progress& progress = {}) const;
    // The lines of one of those pages.
    [[nodiscard]] std::vector<Line> PageLines(QPaintDevice& device, const std::vector<PageStart>& pages,
                                              std::size_t page) const;

private:
    struct Geometry;
    [[nodiscard]] Geometry Measure(QPaintDevice& device) const;
    [[nodiscard]] std::vector<QString> WrappedText(const QString& text, QPaintDevice& device,
                                                   const Geometry& geometry) const;
    void PaintPage(QPainter& painter, const Geometry& geometry, const std::vector<Line>& lines, std::size_t page,
                   std::size_t pageCount) const;

    const CKavrinStrEditDoc& m_document;
    QString m_title;
};

// A text as the listing prints it: decoded from the file's code page, each
// line break shown as the file writes it, backslash and n.
QString ListingText(std::string_view bytes, CodePage page);

} // namespace kavrin
