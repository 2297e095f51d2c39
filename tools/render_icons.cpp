// kavrin-render-icons: renders the bundled SVG icons into the PNG sizes the
// editor loads, so that its start-up needs no SVG renderer.
// Usage: kavrin-render-icons OUTPUT_DIR SIZES SVG...   (SIZES: "16,24,32")
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // The application object comes first: painting needs it, and arguments() reads the command
    // line from it.
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Four entries at least: the program's name, the directory, the sizes and one SVG.
    if (args.size() < 4) {
        std::fputs("usage: kavrin-render-icons OUTPUT_DIR SIZES SVG...\n", stderr);
        return 2;
    }
    const QString outputDir = args.at(1);
    QList<int> sizes;
    for (const QString& size : args.at(2).split(u',')) {
        bool ok = false;
        sizes.append(size.toInt(&ok));
        // An empty part fails too, so "16,,32" is refused before any icon is written.
        if (!ok || sizes.last() <= 0) {
            std::fprintf(stderr, "kavrin-render-icons: \"%s\" is not a size.\n", qPrintable(size));
            return 2;
        }
    }
    for (const QString& svg : args.mid(3)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "kavrin-render-icons: cannot read %s.\n", qPrintable(svg));
            return 1;
        }
        for (int size : sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, which would show wherever the icon draws
            // nothing.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            // Painting must have ended before the image is saved.
            painter.end();
            // With "icons", "res/open.svg" and 24 this gives "icons/open-24.png". Only the last
            // suffix is dropped, so "a.b.svg" becomes "a.b-24.png".
            const QString png = QStringLiteral("%1/%2-%3.png").arg(outputDir, QFileInfo(svg).completeBaseName()).arg(size);
            if (!image.save(png, "PNG")) {
                std::fprintf(stderr, "kavrin-render-icons: cannot write %s.\n", qPrintable(png));
                return 1;
            }
        }
    }
    return 0;
}
