#pragma once

#include <QIcon>
#include <QString>

namespace kavrin {

// The program's icon (the window and the About box) and the icon of its
// documents, both from the bundled resources.
QIcon ProgramIcon();
QIcon DocumentIcon();

// The icon of that name (a name of the freedesktop icon naming scheme) from
// the desktop's icon theme, as the desktop's other programs show it; the
// bundled icon of that name where the theme has none.
QIcon ActionIcon(const QString& name);

} // namespace kavrin

namespace kavrin {
// Makes the bundled icons and desktop templates available (once is enough).
void LoadBundledResources();
} // namespace kavrin
