/*
 * Lays a string table out into pages for a paint device and prints a range of them. Print first
 * has Paginate walk the strings and keep just where each page begins; then, for each page,
 * PageLines lays out that page's strings again and PaintPage draws them. Both passes take their
 * sizes from Measure and their line breaks from WrappedText, so page starts hold only for the
 * device and the document contents they were computed with. Progress is asked in both phases and
 * can stop either.
 */
#include "TablePrinter.h"

#include "CodePage.h"
#include "KavrinStrEditDoc.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace kavrin {

namespace {
// The lay-out tells its progress once per this many strings.
constexpr std::size_t PROGRESS_STRINGS = 4096;

// Without a progress function the answer is to go on.
bool Tell(const CTablePrinter::Progress& progress, CTablePrinter::Stage stage, std::size_t done, std::size_t total)
{
    return !progress || progress(stage, done, total);
}

bool IsPrintableAscii(const QString& text)
{
    // Other characters may come from a fallback font or break the line, so the widest-character
    // estimate in WrappedText would not hold for them. An empty text passes and takes the short
    // way as one blank line.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}
} // namespace

QString ListingText(std::string_view bytes, CodePage page)
{
    QString text = QString::fromStdU16String(page.DecodeToUtf16(bytes));
    // Replaces the CR LF pair alone; a single CR or LF stays as decoded.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return text;
}

// What both passes must agree on to break lines and pages alike, in units of the device measured.
struct CTablePrinter::Geometry {
    QFont font;
    QRectF page;        // the printable area in device pixels
    qreal lineHeight = 0;
    qreal ascent = 0;
    qreal widestChar = 0;
    qreal columnX[4] = {};
    qreal textWidth = 0;
    qreal bodyTop = 0;  // below the heading and the column titles
    std::size_t linesPerPage = 1;
};

CTablePrinter::CTablePrinter(const CKavrinStrEditDoc& document, QString documentTitle)
    : m_document(document), m_title(std::move(documentTitle))
{
}

CTablePrinter::Geometry CTablePrinter::Measure(QPaintDevice& device) const
{
    Geometry g;
    // The application's font at the device's resolution, as a painter on it starts with.
    g.font = QFont(QGuiApplication::font(), &device);
    g.page = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const QFontMetricsF metrics(g.font, &device);
    g.lineHeight = metrics.lineSpacing();
    g.ascent = metrics.ascent();
    g.widestChar = metrics.maxWidth();
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    // Ten digits have room for 4294967295, the greatest 32-bit number; a longer translated title
    // widens the columns instead.
    const qreal numberWidth = std::max(metrics.horizontalAdvance(tr("String Index")),
                                       metrics.horizontalAdvance(QStringLiteral("0000000000")));
    g.columnX[0] = g.page.left();
    for (int i = 1; i < 4; ++i)
        g.columnX[i] = g.columnX[i - 1] + numberWidth + gap;
    // On a very narrow page the rest of the width could be nothing or negative, so the text column
    // keeps at least a number column's width.
    g.textWidth = std::max<qreal>(g.page.right() - g.columnX[3], numberWidth);
    // Three line heights: the heading takes the first, the titles run from 1.5 to 2.5, and
    // PaintPage draws its rule at 2.75.
    g.bodyTop = g.page.top() + 3 * g.lineHeight;
    // The cast drops a partly fitting line: with a page height of 1000 and lines of 20, the body
    // starts at 60 and holds 47.
    const auto fit = static_cast<std::size_t>((g.page.bottom() - g.bodyTop) / g.lineHeight);
    // With 0 lines a page, the loop in Paginate would place nothing and never end.
    g.linesPerPage = std::max<std::size_t>(fit, 1);
    return g;
}

std::vector<QString> CTablePrinter::WrappedText(const QString& text, QPaintDevice& device, const Geometry& g) const
{
    // Most texts are short plain text that fits even at the font's widest
    // character: they need no lay-out, which is what makes a table of a
    // million strings quick to paginate.
    if (IsPrintableAscii(text) && static_cast<qreal>(text.size()) * g.widestChar <= g.textWidth)
        return {text};
    std::vector<QString> lines;
    QTextLayout layout(text, g.font, &device);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's extent is read and before the next createLine,
        // which starts where this line ends.
        line.setLineWidth(g.textWidth);
        lines.push_back(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (lines.empty())
        lines.emplace_back(); // an empty text still has its line
    return lines;
}

std::optional<std::vector<CTablePrinter::PageStart>> CTablePrinter::Paginate(QPaintDevice& device,
                                                                             const Progress& progress) const
{
    const Geometry g = Measure(device);
    const auto& records = m_document.m_records;
    // The first page exists even for an empty table; Print relies on this when it subtracts 1 from
    // the page count.
    std::vector<PageStart> pages{PageStart{}};
    std::size_t used = 0; // lines on the current page
    for (std::size_t i = 0; i < records.size(); ++i) {
        // For 10000 strings this asks at 0, 4096 and 8192, so a print can be cancelled before the
        // first string is laid out.
        if (i % PROGRESS_STRINGS == 0 && !Tell(progress, Stage::layingOut, i, records.size()))
            return std::nullopt;
        const QString text = ListingText(TextOf(records[i]), m_document.GetCodePage());
        const std::size_t lines = WrappedText(text, device, g).size();
        std::size_t placed = 0;
        while (lines - placed > g.linesPerPage - used) {
            placed += g.linesPerPage - used;
            pages.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(placed)});
            used = 0;
        }
        used += lines - placed;
    }
    if (!Tell(progress, Stage::layingOut, records.size(), records.size()))
        return std::nullopt;
    pages.shrink_to_fit();
    return pages;
}

std::vector<CTablePrinter::Line> CTablePrinter::PageLines(QPaintDevice& device, const std::vector<PageStart>& pages,
                                                          std::size_t page) const
{
    const Geometry g = Measure(device);
    const auto& records = m_document.m_records;
    std::vector<Line> lines;
    // at() throws for a page out of range, which covers the unchecked index in the next line.
    std::size_t skip = pages.at(page).line;
    for (std::size_t i = pages[page].record; i < records.size() && lines.size() < g.linesPerPage; ++i, skip = 0) {
        const StringRecord& record = records[i];
        const QString text = ListingText(TextOf(record), m_document.GetCodePage());
        const std::vector<QString> texts = WrappedText(text, device, g);
        for (std::size_t n = skip; n < texts.size() && lines.size() < g.linesPerPage; ++n) {
            Line line{{}, {}, {}, texts[n]};
            if (n == 0)
                line = {QString::number(i), QString::number(record.nArrayId), QString::number(record.nStringIndex),
                        texts[n]};
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void CTablePrinter::PaintPage(QPainter& painter, const Geometry& g, const std::vector<Line>& lines, std::size_t page,
                              std::size_t pageCount) const
{
    const QString pageText = tr("Page %1 of %2").arg(page + 1).arg(pageCount);
    const QRectF heading(g.page.left(), g.page.top(), g.page.width(), g.lineHeight);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignTop, m_title);
    painter.drawText(heading, Qt::AlignRight | Qt::AlignTop, pageText);

    const qreal titlesY = g.page.top() + 1.5 * g.lineHeight;
    const QString titles[4] = {tr("Position"), tr("Array ID"), tr("String Index"), tr("Text")};
    for (int i = 0; i < 4; ++i)
        painter.drawText(QPointF(g.columnX[i], titlesY + g.ascent), titles[i]);
    const qreal ruleY = titlesY + g.lineHeight + 0.25 * g.lineHeight;
    painter.drawLine(QPointF(g.page.left(), ruleY), QPointF(g.page.right(), ruleY));

    // drawText at a point takes the baseline, hence the ascent below the top of the line.
    qreal y = g.bodyTop + g.ascent;
    for (const Line& line : lines) {
        painter.drawText(QPointF(g.columnX[0], y), line.position);
        painter.drawText(QPointF(g.columnX[1], y), line.arrayId);
        painter.drawText(QPointF(g.columnX[2], y), line.stringIndex);
        painter.drawText(QPointF(g.columnX[3], y), line.text);
        y += g.lineHeight;
    }
}

CTablePrinter::Outcome CTablePrinter::Print(QPrinter& printer, Target target, const Progress& progress) const
{
    // Laid out before the job starts: a print cancelled now leaves nothing
    // behind at all.
    const std::optional<std::vector<PageStart>> pages = Paginate(printer, progress);
    if (!pages)
        return Outcome::cancelled;
    const std::size_t pageCount = pages->size();
    std::size_t first = 0;
    std::size_t last = pageCount - 1;
    // Printer pages count from 1, and a fromPage of 0 means no range. Of 10 pages, 3 to 20 gives
    // indexes 2 to 9, and 15 to 20 gives the last page alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::min<std::size_t>(static_cast<std::size_t>(printer.fromPage()) - 1, last);
        last = std::min<std::size_t>(static_cast<std::size_t>(std::max(printer.toPage(), printer.fromPage())) - 1, last);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::failed;
    const Geometry geometry = Measure(printer);
    painter.setFont(geometry.font);
    for (std::size_t page = first; page <= last; ++page) {
        if (!Tell(progress, Stage::printing, page - first, last - first + 1)) {
            if (target == Target::printer)
                printer.abort();
            painter.end();
            return Outcome::cancelled;
        }
        // Beginning the painter has already opened the first page; a newPage here would put out a
        // blank one.
        if (page != first)
            printer.newPage();
        // The number and count are those of the whole listing, so a range starting at the third of
        // 10 pages still says Page 3 of 10.
        PaintPage(painter, geometry, PageLines(printer, *pages, page), page, pageCount);
    }
    // The answer is ignored, as every page asked for has been painted by now.
    Tell(progress, Stage::printing, last - first + 1, last - first + 1);
    return painter.end() ? Outcome::printed : Outcome::failed;
}

} // namespace kavrin
