#include "TablePrinter.h"

#include "CodePage.h"
#include "KavrinStrEditDoc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace kavrin {

QString ListingText(std::string_view bytes)
{
    QString text = QString::fromStdU16String(DecodeCodePageToUtf16(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return text;
}

struct CTablePrinter::Geometry {
    QRectF page;        // the printable area in device pixels
    qreal lineHeight = 0;
    qreal columnX[4] = {};
    qreal textWidth = 0;
    qreal bodyTop = 0;  // below the heading and the column titles
    std::size_t linesPerPage = 1;
};

CTablePrinter::CTablePrinter(const CKavrinStrEditDoc& document, QString documentTitle)
    : m_document(document), m_title(std::move(documentTitle))
{
}

CTablePrinter::Geometry CTablePrinter::Measure(QPainter& painter) const
{
    Geometry g;
    g.page = QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
    const QFontMetricsF metrics(painter.font(), painter.device());
    g.lineHeight = metrics.lineSpacing();
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    const qreal numberWidth = std::max(metrics.horizontalAdvance(QStringLiteral("String Index")),
                                       metrics.horizontalAdvance(QStringLiteral("0000000000")));
    g.columnX[0] = g.page.left();
    for (int i = 1; i < 4; ++i)
        g.columnX[i] = g.columnX[i - 1] + numberWidth + gap;
    g.textWidth = std::max<qreal>(g.page.right() - g.columnX[3], numberWidth);
    g.bodyTop = g.page.top() + 3 * g.lineHeight;
    const auto fit = static_cast<std::size_t>((g.page.bottom() - g.bodyTop) / g.lineHeight);
    g.linesPerPage = std::max<std::size_t>(fit, 1);
    return g;
}

CTablePrinter::Layout CTablePrinter::LayOut(QPainter& painter) const
{
    const Geometry g = Measure(painter);
    Layout layout;
    const auto& records = m_document.m_records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StringRecord& record = records[i];
        Line first{QString::number(i), QString::number(record.nArrayId), QString::number(record.nStringIndex), {}};
        const QString text = ListingText(TextOf(record));
        QTextLayout textLayout(text, painter.font(), painter.device());
        textLayout.beginLayout();
        bool firstLine = true;
        for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
            line.setLineWidth(g.textWidth);
            Line printed = firstLine ? first : Line{};
            printed.text = text.mid(line.textStart(), line.textLength());
            layout.lines.push_back(std::move(printed));
            firstLine = false;
        }
        textLayout.endLayout();
        if (firstLine)
            layout.lines.push_back(std::move(first)); // an empty text
    }
    for (std::size_t start = 0; start < std::max<std::size_t>(layout.lines.size(), 1); start += g.linesPerPage)
        layout.pageStarts.push_back(start);
    return layout;
}

void CTablePrinter::PaintPage(QPainter& painter, const Geometry& g, const Layout& layout, std::size_t page) const
{
    const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
    const QString pageText = QStringLiteral("Page %1 of %2").arg(page + 1).arg(layout.pageStarts.size());
    const QRectF heading(g.page.left(), g.page.top(), g.page.width(), g.lineHeight);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignTop, m_title);
    painter.drawText(heading, Qt::AlignRight | Qt::AlignTop, pageText);

    const qreal titlesY = g.page.top() + 1.5 * g.lineHeight;
    const QString titles[4] = {QStringLiteral("Position"), QStringLiteral("Array ID"), QStringLiteral("String Index"),
                               QStringLiteral("Text")};
    for (int i = 0; i < 4; ++i)
        painter.drawText(QPointF(g.columnX[i], titlesY + ascent), titles[i]);
    const qreal ruleY = titlesY + g.lineHeight + 0.25 * g.lineHeight;
    painter.drawLine(QPointF(g.page.left(), ruleY), QPointF(g.page.right(), ruleY));

    const std::size_t begin = layout.pageStarts[page];
    const std::size_t end = std::min(begin + g.linesPerPage, layout.lines.size());
    qreal y = g.bodyTop + ascent;
    for (std::size_t i = begin; i < end; ++i, y += g.lineHeight) {
        const Line& line = layout.lines[i];
        painter.drawText(QPointF(g.columnX[0], y), line.position);
        painter.drawText(QPointF(g.columnX[1], y), line.arrayId);
        painter.drawText(QPointF(g.columnX[2], y), line.stringIndex);
        painter.drawText(QPointF(g.columnX[3], y), line.text);
    }
}

bool CTablePrinter::Print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const Geometry geometry = Measure(painter);
    const Layout layout = LayOut(painter);
    const std::size_t pageCount = layout.pageStarts.size();
    std::size_t first = 0;
    std::size_t last = pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::min<std::size_t>(static_cast<std::size_t>(printer.fromPage()) - 1, last);
        last = std::min<std::size_t>(static_cast<std::size_t>(std::max(printer.toPage(), printer.fromPage())) - 1, last);
    }
    for (std::size_t page = first; page <= last; ++page) {
        if (page != first)
            printer.newPage();
        PaintPage(painter, geometry, layout, page);
    }
    return painter.end();
}

} // namespace kavrin
