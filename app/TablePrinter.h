#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

#include <vector>

class QPainter;
class QPrinter;

namespace kavrin {

class CKavrinStrEditDoc;

// The printed listing of the string table: one line per string with its
// position, Array ID, String Index and text, under a heading with the
// document's name and the page number. A text too long for the line goes on
// in further lines under the text column; nothing is cut.
class CTablePrinter {
public:
    CTablePrinter(const CKavrinStrEditDoc& document, QString documentTitle);

    // Prints the pages the printer's page range asks for (all by default).
    // False when the printer could not be started.
    bool Print(QPrinter& printer) const;

    // One printed line: the three number columns are empty on the further
    // lines of a long text.
    struct Line {
        QString position;
        QString arrayId;
        QString stringIndex;
        QString text;
    };
    struct Layout {
        std::vector<Line> lines;
        // Index into lines of the first line of each page.
        std::vector<std::size_t> pageStarts;
    };
    // The listing laid out for painter's device.
    [[nodiscard]] Layout LayOut(QPainter& painter) const;

private:
    struct Geometry;
    [[nodiscard]] Geometry Measure(QPainter& painter) const;
    void PaintPage(QPainter& painter, const Geometry& geometry, const Layout& layout, std::size_t page) const;

    const CKavrinStrEditDoc& m_document;
    QString m_title;
};

// A text as the listing prints it: decoded from the code page, each line
// break shown as the file writes it, backslash and n.
QString ListingText(std::string_view bytes);

} // namespace kavrin
