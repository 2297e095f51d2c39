#pragma once

#include <QDialog>

namespace kavrin {

// "About KavrinStrEdit": the program icon, its name and version, and OK.
// Enter, Escape and the close box close it as OK does.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

} // namespace kavrin
