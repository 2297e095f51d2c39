#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

namespace kavrin {

// A bundled icon that reads one of its PNG files only when a pixmap of that
// file's size is first wanted: the toolbar's first paint needs one size of
// each of its icons, and reading images is what icons cost at start-up. The
// files are read as PNG, never probed, so that no image format plugin is
// loaded for them. Drawing and the other modes are left to a plain QIcon of
// the files read so far.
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
    // The size of the file drawn at that many pixels: the smallest as large
    // as that, or the largest there is.
    [[nodiscard]] int FileSizeFor(const QSize& pixels) const;
    // The files read so far, with the one for that many pixels among them.
    const QIcon& LoadedFor(const QSize& pixels);

    QString m_name;
    QList<int> m_sizes;
    QList<int> m_read; // the sizes whose files are in m_loaded
    QIcon m_loaded;
};

} // namespace kavrin
