#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTimer;
class QVBoxLayout;

namespace kavrin {

class CKavrinStrEditView;
class CStringTextEdit;
class CTranslationOriginal;

// What the form shows of the original while one is open: the read-only box
// IDC_ORIGINAL_TEXT, labelled "Original", above the text box with the
// original's text of the shown string ("Not in the original" in grey where
// its key is not there), and under the text box IDC_CHECK_RESULTS with what
// the checks find in the text box's text (hidden when they find nothing),
// checked a moment after typing stops. Without an original neither exists
// and the form is as it always was.
class COriginalPanel : public QObject {
    Q_OBJECT
public:
    // The typing pause after which the text box's text is checked.
    static constexpr int kCheckDelayMs = 150;

    COriginalPanel(CKavrinStrEditView& form, QVBoxLayout& layout, CStringTextEdit& textBox,
                   CTranslationOriginal& original);
    ~COriginalPanel() override;

    // What Copy Original did.
    enum class Copy { copied, noOriginal, notYetKnown, notInOriginal, noString };
    // Puts the original's text of the shown string into the text box as
    // typing does (an Undo takes it back).
    Copy CopyOriginal();

    // The text selected in the original box (line breaks as '\n'); empty
    // without a selection or an original.
    [[nodiscard]] QString SelectedText() const;

    // The findings under the text box, one a line; empty when there are none.
    [[nodiscard]] QString CheckResults() const;

private:
    void Build();
    void Remove();
    void ShowString(std::optional<std::uint32_t> position);
    void RunChecks();
    [[nodiscard]] std::optional<std::uint32_t> Shown() const;

    CKavrinStrEditView& m_form;
    QVBoxLayout& m_layout;
    CStringTextEdit& m_textBox;
    CTranslationOriginal& m_original;
    QPointer<QLabel> m_label;
    QPointer<QPlainTextEdit> m_box;
    QPointer<QLabel> m_results;
    QTimer* m_checkTimer = nullptr;
};

} // namespace kavrin
