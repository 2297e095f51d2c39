#include "AppIcons.h"

#include "BundledIconEngine.h"

#include <QtGlobal>

#include <initializer_list>

// The resources are linked in from a static library; they register here.
static void InitBundledResources()
{
    Q_INIT_RESOURCE(kavrinstredit);
    Q_INIT_RESOURCE(icon_pixels);
}

namespace kavrin {

namespace {
// The bundled icon of that name in the sizes pre-rendered from its SVG
// (res/icons/png, made by scripts/render-icons), each turned into its pixels
// by the build (kavrin-icon-pixels): the editor reads no SVG, which would
// load the SVG icon engine at every start, and no PNG, whose reader looks
// through the image format plugins first.
QIcon BundledIcon(const QString& name, std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    return QIcon(new CBundledIconEngine(QStringLiteral(":/icons/pixels/") + name + QStringLiteral("-%1.pixels"), sizes));
}

QIcon LargeBundledIcon(const QString& name) { return BundledIcon(name, {16, 24, 32, 48, 64, 128, 256}); }
} // namespace

void LoadBundledResources() { ::InitBundledResources(); }

QIcon ProgramIcon() { return LargeBundledIcon(QStringLiteral("kavrinstredit")); }

QIcon DocumentIcon() { return LargeBundledIcon(QStringLiteral("kavrinstr-document")); }

QIcon ActionIcon(const QString& name) { return QIcon::fromTheme(name, BundledIcon(name, {16, 24, 32, 48})); }

} // namespace kavrin
