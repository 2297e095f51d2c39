#pragma once

#include <QIcon>
#include <QString>

namespace kavrin {

// The program's icon (the window and the About box) and the icon of its
// documents, both from the bundled resources.
QIcon ProgramIcon();
QIcon DocumentIcon();

// The desktop theme's icon of that name, or the bundled one where the theme
// has none (or there is no theme at all).
QIcon ThemeIcon(const QString& name);

} // namespace kavrin

namespace kavrin {
// Makes the bundled icons and desktop templates available (once is enough).
void LoadBundledResources();
} // namespace kavrin
