/*
 * Turns an image into a flat byte array and back. Both directions use the same pixel format and an
 * eight-byte header, and the reader accepts an array only when its length matches the sides in
 * that header exactly. A null image is written as a header of zero sides, which reads back as a
 * null image.
 */
#include "IconPixels.h"

#include <QtEndian>

#include <cstring>

namespace kavrin {

namespace {
constexpr qsizetype kHeaderBytes = 8;
constexpr qsizetype kPixelBytes = 4;
// Larger sides are no icon.
constexpr quint32 kMostSide = 4096;
} // namespace

QByteArray PixelsOf(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(kHeaderBytes, '\0');
    qToLittleEndian(static_cast<quint32>(pixels.width()), bytes.data());
    qToLittleEndian(static_cast<quint32>(pixels.height()), bytes.data() + 4);
    for (int row = 0; row < pixels.height(); ++row)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)), pixels.width() * kPixelBytes);
    return bytes;
}

QImage ImageOfPixels(const QByteArray& pixels)
{
    if (pixels.size() < kHeaderBytes)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(pixels.constData());
    const quint32 height = qFromLittleEndian<quint32>(pixels.constData() + 4);
    // The sides are bounded before they are multiplied, and the product is taken in qsizetype. A
    // 16 by 16 icon must have 8 + 16 * 16 * 4 = 1032 bytes.
    if (width == 0 || height == 0 || width > kMostSide || height > kMostSide
        || pixels.size() != kHeaderBytes + qsizetype{width} * height * kPixelBytes)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype{width} * kPixelBytes;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(image.scanLine(row), pixels.constData() + kHeaderBytes + row * rowBytes, rowBytes);
    return image;
}

} // namespace kavrin
