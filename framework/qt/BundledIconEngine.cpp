#include "BundledIconEngine.h"

#include "IconPixels.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <utility>

namespace kavrin {

namespace {

const QString kPixelsSuffix = QStringLiteral(".pixels");

// A file of pixels (IconPixels.h) is taken as it is; any other is read as
// PNG, never probed.
QPixmap ReadImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (path.endsWith(kPixelsSuffix))
        return QPixmap::fromImage(ImageOfPixels(file.readAll()));
    QImageReader reader(&file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

CBundledIconEngine::CBundledIconEngine(QString pathPattern, QList<QSize> sizes)
    : m_pathPattern(std::move(pathPattern)), m_sizes(std::move(sizes))
{
}

// The list must not be empty, as last() needs an element; both callers test that first.
QSize CBundledIconEngine::FileSizeFor(const QSize& pixels) const
{
    const auto area = [](const QSize& size) { return qint64{size.width()} * size.height(); };
    // With squares of 16, 24 and 32, a request for 20x20 (400 pixels) takes 24x24 (576), while
    // 40x40 (1600) finds none and falls back to 32x32. The first match is the smallest only
    // because the list ascends.
    const auto covering = std::find_if(m_sizes.begin(), m_sizes.end(),
                                       [&](const QSize& size) { return area(size) >= area(pixels); });
    return covering != m_sizes.end() ? *covering : m_sizes.last();
}

const QIcon& CBundledIconEngine::LoadedFor(const QSize& pixels)
{
    if (m_sizes.isEmpty())
        return m_loaded;
    const QSize size = FileSizeFor(pixels);
    if (!m_read.contains(size)) {
        m_read.append(size);
        const QPixmap image = ReadImage(m_pathPattern.arg(size.width()));
        if (!image.isNull())
            m_loaded.addPixmap(image);
    }
    return m_loaded;
}

void CBundledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // rect is in logical units: at a ratio of 2, a 16x16 rect asks for the 32x32 file.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    LoadedFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize CBundledIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // The file's size, scaled down to fit but never up: known without reading it.
    if (m_sizes.isEmpty())
        return {};
    QSize actual = FileSizeFor(size);
    // A 32x32 file wanted at 24x40 is reported as 24x24.
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap CBundledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // size is in device pixels already: no second scaling by the screen's ratio.
    return LoadedFor(size).pixmap(size, 1.0, mode, state);
}

QList<QSize> CBundledIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The files are the normal, "off" images; the other modes are made from them.
    return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
}

} // namespace kavrin
