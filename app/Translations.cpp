/*
 * Loads the program's translator and then Qt's for the system locale and installs each one that
 * loads; both are static because installTranslator does not take ownership of them.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavrin {

void LoadTranslations()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the loads, so a translation that is not found is not looked for again by later
    // calls.
    loaded = true;
    const QLocale locale = QLocale::system();
    // Built into the program by qt_add_translations.
    static QTranslator ours;
    if (ours.load(locale, QStringLiteral("kavrinstredit"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&ours);
    // Qt's own, from the distribution (qt6-translations-l10n).
    static QTranslator qt;
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

} // namespace kavrin
