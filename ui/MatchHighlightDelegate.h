#pragma once

#include <QStyledItemDelegate>

namespace kavrin {

// Draws a cell's text with the places the filter matched marked, as the
// find bars of text editors mark them: the spans come from the model's
// CStringListModel::MatchesRole.
class CMatchHighlightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kavrin
