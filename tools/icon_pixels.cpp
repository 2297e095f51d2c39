// kavrin-icon-pixels: turns the bundled icons' PNG sizes into the files of
// pixels the editor shows (IconPixels.h), NAME.png into OUTPUT_DIR/NAME.pixels.
// Usage: kavrin-icon-pixels OUTPUT_DIR PNG...
#include "IconPixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: kavrin-icon-pixels OUTPUT_DIR PNG...\n", stderr);
        return 2;
    }
    const QDir output(args.at(1));
    for (const QString& png : args.mid(2)) {
        const QImage image(png, "png");
        if (image.isNull()) {
            std::fprintf(stderr, "kavrin-icon-pixels: cannot read %s.\n", qPrintable(png));
            return 1;
        }
        QSaveFile file(output.filePath(QFileInfo(png).completeBaseName() + QStringLiteral(".pixels")));
        if (!file.open(QIODevice::WriteOnly) || file.write(kavrin::PixelsOf(image)) < 0 || !file.commit()) {
            std::fprintf(stderr, "kavrin-icon-pixels: cannot write %s.\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
