/*
 * Draws an icon from PNG files of several sizes, reading each at its first use. Painting and
 * pixmap requests go to LoadedFor, which lets FileSizeFor pick a size and adds that file to
 * m_loaded, the QIcon that does the drawing. m_read records which sizes have been tried.
 */
#include "BundledIconEngine.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

QPixmap ReadPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

CBundledIconEngine::CBundledIconEngine(QString name, QList<int> sizes)
    : m_name(std::move(name)), m_sizes(std::move(sizes))
{
}

int CBundledIconEngine::FileSizeFor(const QSize& pixels) const
{
    // The shorter side decides: with files of 16, 24, 32 and 48, a request for 40 x 30 wants 30
    // and gets 32, and one for 64 x 64 gets 48. m_sizes must not be empty here; the callers check
    // that first.
    const int wanted = std::min(pixels.width(), pixels.height());
    const auto larger = std::find_if(m_sizes.begin(), m_sizes.end(), [&](int size) { return size >= wanted; });
    return larger != m_sizes.end() ? *larger : m_sizes.last();
}

const QIcon& CBundledIconEngine::LoadedFor(const QSize& pixels)
{
    if (m_sizes.isEmpty())
        return m_loaded;
    const int size = FileSizeFor(pixels);
    if (!m_read.contains(size)) {
        // Noted before the read, so that a file that fails to load is tried once and not at every
        // paint.
        m_read.append(size);
        const QPixmap image = ReadPng(QStringLiteral(":/icons/png/%1-%2.png").arg(m_name).arg(size));
        if (!image.isNull())
            m_loaded.addPixmap(image);
    }
    return m_loaded;
}

void CBundledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // rect is in logical pixels: at a ratio of 2, a 16 x 16 rect needs the file for 32.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    LoadedFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize CBundledIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Square files, scaled down to fit but never up: known without reading one.
    if (m_sizes.isEmpty())
        return {};
    // A request for 20 x 40 gives 20 x 20.
    const int side = std::min({size.width(), size.height(), FileSizeFor(size)});
    return {side, side};
}

QPixmap CBundledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // size is in device pixels already: no second scaling by the screen's ratio.
    return LoadedFor(size).pixmap(size, 1.0, mode, state);
}

QList<QSize> CBundledIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The files are the normal, "off" images; the other modes are made from them.
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (int size : m_sizes)
            sizes.append(QSize(size, size));
    return sizes;
}

} // namespace kavrin
