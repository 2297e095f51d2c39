/*
 * Paints a view cell with a background behind each span the model reports under MatchesRole, and
 * leaves a cell without spans to the base delegate. The style first draws the cell with its text
 * removed; the text is then laid out here as a single line and drawn into the style's own text
 * rectangle. Nothing is kept between calls, so each paint reads the spans from the model again.
 */
#include "MatchHighlightDelegate.h"

#include "StringListModel.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>
#include <QTextLayout>

namespace kavrin {

void CMatchHighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QVariantList spans = index.data(CStringListModel::MatchesRole).toList();
    if (spans.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Emptied so that the style does not draw the text a second time under the layout.
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(2, 0, -2, 0);
    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // A mark that reads on the row's own background, chosen or not.
    QColor mark = cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight);
    mark.setAlpha(selected ? 90 : 110);
    QTextCharFormat marked;
    marked.setBackground(mark);
    QList<QTextLayout::FormatRange> ranges;
    for (const QVariant& span : spans) {
        const QPoint at = span.toPoint();
        // A span travels as a QPoint with the start in x and the length in y: (3, 4) marks
        // characters 3 to 6.
        ranges.append({at.x(), at.y(), marked});
    }
    QTextLayout layout(text, cell.font);
    layout.setFormats(ranges);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6); // one line; the cell cuts it
    layout.endLayout();
    painter->save();
    // The line may be far wider than the cell; without the clip it would run over the neighbouring
    // cells.
    painter->setClipRect(room);
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.canConvert<QColor>() && !selected)
        painter->setPen(foreground.value<QColor>());
    const qreal top = room.top() + (room.height() - line.height()) / 2;
    layout.draw(painter, QPointF(room.left(), top));
    painter->restore();
}

} // namespace kavrin
