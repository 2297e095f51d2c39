#pragma once

#include "CodePage.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace kavrin {

// The bar above the form that says which code page the texts of a file just
// opened look like, when that is not the one they are shown in: "The texts
// look like Cyrillic (Windows-1251)." with Switch and Dismiss. Dismiss hides
// it; Switch asks for the switch, which hides it once made. It never switches
// by itself.
class CCodePageGuessBar : public QFrame {
    Q_OBJECT
public:
    explicit CCodePageGuessBar(QWidget* parent = nullptr);

    void ShowGuess(CodePage guess);
    [[nodiscard]] QString Text() const;

signals:
    void switchChosen();

private:
    QLabel* m_text = nullptr;
    QPushButton* m_switch = nullptr;
    QPushButton* m_dismiss = nullptr;
};

} // namespace kavrin
