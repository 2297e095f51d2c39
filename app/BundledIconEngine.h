#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>

#include <optional>

namespace kavrin {

// A bundled icon that reads its PNG files only when it is first drawn or
// asked for a pixmap: the window's and the About box's icons, and the
// menus' ones, are not needed for the first sight of the window, and
// reading images is what icons cost at start-up. Drawing is left to a
// plain QIcon of those files.
class CBundledIconEngine final : public QIconEngine {
public:
    // The files ":/icons/png/NAME-SIZE.png", SIZE each of sizes (ascending).
    CBundledIconEngine(QString name, QList<int> sizes);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return m_sizes.isEmpty(); }
    QString key() const override { return QStringLiteral("CBundledIconEngine"); }
    QIconEngine* clone() const override { return new CBundledIconEngine(*this); }

private:
    CBundledIconEngine(const CBundledIconEngine& other) = default;
    const QIcon& Loaded();

    QString m_name;
    QList<int> m_sizes;
    std::optional<QIcon> m_loaded;
};

} // namespace kavrin
