#pragma once

#include <QByteArray>
#include <QImage>

namespace kavrin {

// An image as the bundled icons are kept for the program to show: its width
// and height (32 bits each, little-endian) and then its rows of
// premultiplied ARGB32 pixels in the byte order of the machine that built
// them. Reading one takes no image reader: Qt's looks through every image
// format plugin installed before it reads its first image, which a program
// showing its toolbar pays at every start.
[[nodiscard]] QByteArray PixelsOf(const QImage& image);
// The image those bytes hold; a null image where they are not such bytes.
[[nodiscard]] QImage ImageOfPixels(const QByteArray& pixels);

} // namespace kavrin
