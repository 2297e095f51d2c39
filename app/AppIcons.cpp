#include "AppIcons.h"

#include <QSize>
#include <QtGlobal>

#include <initializer_list>

// The resources are linked in from a static library; they register here.
static void InitBundledResources() { Q_INIT_RESOURCE(kavrinstredit); }

namespace kavrin {

namespace {
// The bundled icon of that name in the sizes pre-rendered from its SVG
// (res/icons/png, made by scripts/render-icons): PNG is read by Qt itself,
// where an SVG would load the SVG renderer at every start.
QIcon BundledIcon(const QString& name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/png/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

QIcon LargeBundledIcon(const QString& name) { return BundledIcon(name, {16, 24, 32, 48, 64, 128, 256}); }
} // namespace

void LoadBundledResources() { ::InitBundledResources(); }

QIcon ProgramIcon() { return LargeBundledIcon(QStringLiteral("kavrinstredit")); }

QIcon DocumentIcon() { return LargeBundledIcon(QStringLiteral("kavrinstr-document")); }

QIcon ThemeIcon(const QString& name) { return QIcon::fromTheme(name, BundledIcon(name, {16, 24, 32, 48})); }

} // namespace kavrin
