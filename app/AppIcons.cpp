#include "AppIcons.h"

#include <QtGlobal>

// The resources are linked in from a static library; they register here.
static void InitBundledResources() { Q_INIT_RESOURCE(kavrinstredit); }

namespace kavrin {

void LoadBundledResources() { ::InitBundledResources(); }

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/kavrinstredit.svg")); }

QIcon DocumentIcon() { return QIcon(QStringLiteral(":/icons/kavrinstr-document.svg")); }

QIcon ThemeIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}

} // namespace kavrin
