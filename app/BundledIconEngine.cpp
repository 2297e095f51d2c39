#include "BundledIconEngine.h"

#include <QSize>

#include <utility>

namespace kavrin {

CBundledIconEngine::CBundledIconEngine(QString name, QList<int> sizes)
    : m_name(std::move(name)), m_sizes(std::move(sizes))
{
}

const QIcon& CBundledIconEngine::Loaded()
{
    if (!m_loaded) {
        m_loaded.emplace();
        for (int size : m_sizes)
            m_loaded->addFile(QStringLiteral(":/icons/png/%1-%2.png").arg(m_name).arg(size), QSize(size, size));
    }
    return *m_loaded;
}

void CBundledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize CBundledIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Loaded().actualSize(size, mode, state);
}

QPixmap CBundledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // size is in device pixels already: no second scaling by the screen's ratio.
    return Loaded().pixmap(size, 1.0, mode, state);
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
