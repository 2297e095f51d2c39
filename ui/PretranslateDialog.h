#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace kavrin {

// Edit, Pre-translate... (IDD_PRETRANSLATE): every untranslated string with
// an exact match in the translation memory takes it; optionally also the
// best fuzzy match from a chosen score.
class CPretranslateDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultFuzzyScore = 85;

    explicit CPretranslateDialog(QWidget* parent = nullptr);

    // 100: exact matches only.
    [[nodiscard]] int MinScore() const;

private:
    QCheckBox* m_fuzzy = nullptr;
    QSpinBox* m_score = nullptr;
};

} // namespace kavrin
