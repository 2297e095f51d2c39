#pragma once

#include <QSpinBox>

namespace kavrin {

// The position chooser. Its index box takes any number that is typed into
// it: refusing a position beyond the last string key by key would drop the
// digit just typed and so choose another string (350 would become 35). Such a
// position is brought to the last one when it is taken, as GoTo does.
class CIndexSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    // The typed digits without the locale's thousands separators.
    [[nodiscard]] QString Digits(const QString& text) const;
};

} // namespace kavrin
