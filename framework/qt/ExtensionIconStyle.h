#pragma once

#include <QProxyStyle>

namespace kavrin {

// Qt's own styles, with the arrows of the menu bar's and the toolbars'
// extension buttons read from the same files in a cheaper way. Qt's styles
// read those files as the first menu bar is made, and each read has every
// image format plugin loaded and asked whether it reads PNG: the dearest
// single step before the window shows. Here they are read as PNG, and only
// when an arrow is drawn (CBundledIconEngine).
class CExtensionIconStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit CExtensionIconStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Puts the style in front of the application's style when that is one of
    // Qt's own (Fusion, Windows); any other style is left as it is.
    static void UseForApplication();
};

} // namespace kavrin
