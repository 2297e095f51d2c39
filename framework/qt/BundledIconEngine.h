#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

namespace kavrin {

// An icon of image files in the resources, one file to each size, that reads
// a file only when a pixmap of its size is first wanted: the toolbar's first
// paint needs one size of each of its icons, and reading images is what icons
// cost at start-up. A file named *.pixels holds the pixels themselves
// (IconPixels.h), which need no image reader at all; any other is read as
// PNG, never probed: a probe loads every image format plugin there is and
// asks each whether it reads the file. Drawing and the other modes are left
// to a plain QIcon of the files read so far.
class CBundledIconEngine final : public QIconEngine {
public:
    // The files pathPattern.arg(WIDTH), one for each of sizes (their width
    // and height, ascending).
    CBundledIconEngine(QString pathPattern, QList<QSize> sizes);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return m_sizes.isEmpty(); }
    QString key() const override { return QStringLiteral("CBundledIconEngine"); }
    QIconEngine* clone() const override { return new CBundledIconEngine(*this); }

private:
    CBundledIconEngine(const CBundledIconEngine& other) = default;
    // The size of the file drawn at that many pixels, chosen as a QIcon of
    // all the files would: the smallest that covers as many pixels, or the
    // largest there is.
    [[nodiscard]] QSize FileSizeFor(const QSize& pixels) const;
    // The files read so far, with the one for that many pixels among them.
    const QIcon& LoadedFor(const QSize& pixels);

    QString m_pathPattern;
    QList<QSize> m_sizes;
    QList<QSize> m_read; // the sizes whose files are in m_loaded
    QIcon m_loaded;
};

} // namespace kavrin
