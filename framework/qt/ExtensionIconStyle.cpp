/*
 * Puts a proxy in front of one of Qt's styles that supplies the icons of the two toolbar extension
 * buttons and leaves other icons to the base style. UseForApplication installs it; after that,
 * requests for standard icons reach standardIcon, which builds an icon from an image name chosen
 * by orientation and reading direction.
 */
#include "ExtensionIconStyle.h"

#include "BundledIconEngine.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace kavrin {

namespace {

const QString kImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

bool IsQtStyle(const QString& name) { return name == QLatin1String("fusion") || name == QLatin1String("windows"); }

bool RightToLeft(const QStyleOption* option, const QWidget* widget)
{
    // The option's direction wins over the widget's; with neither, the application's layout
    // direction counts.
    if (option)
        return option->direction == Qt::RightToLeft;
    return widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
}

} // namespace

CExtensionIconStyle::CExtensionIconStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QIcon CExtensionIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                        const QWidget* widget) const
{
    // The files and sizes Qt's common style uses for these two.
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: {
        const QString direction = RightToLeft(option, widget) ? QStringLiteral("h-rtl") : QStringLiteral("h");
        // The QIcon owns the engine and deletes it.
        return QIcon(new CBundledIconEngine(kImages + QStringLiteral("toolbar-ext-") + direction + QStringLiteral("-%1.png"),
                                            {{8, 5}, {16, 10}, {32, 20}}));
    }
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new CBundledIconEngine(kImages + QStringLiteral("toolbar-ext-v-%1.png"), {{5, 8}, {10, 16}, {20, 32}}));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void CExtensionIconStyle::UseForApplication()
{
    const QStyle* current = QApplication::style();
    // A second call finds its own proxy here and returns, so proxies don't stack.
    if (qobject_cast<const CExtensionIconStyle*>(current) || !IsQtStyle(current->name()))
        return;
    // The name must be read before setStyle, which deletes the old style.
    QApplication::setStyle(new CExtensionIconStyle(current->name()));
}

} // namespace kavrin
