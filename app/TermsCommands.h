#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QAction;
class QMainWindow;

namespace kavrin {

class CDockSwitch;
class CKavrinStrEditView;
class COpenStringFile;
class CTermsDock;

// The glossary in the window: the Terms dock (View, Terms; hidden at the
// first start, the choice kept in the profile) with the glossary's terms
// that stand in the shown string's original; Ctrl+Shift+1 ... 9 and a
// double click put a term's translation at the text box's cursor as typing.
// The keys are matched on the key with its modifiers, whatever text the
// keyboard makes of Shift and the digit ("!" for Shift+1 on many).
class CTermsCommands : public QObject {
    Q_OBJECT
public:
    static constexpr int kNumberedTerms = 9;

    CTermsCommands(QMainWindow& frame, COpenStringFile& file, CKavrinStrEditView& form);

    // View, Terms: checked while the dock is shown.
    void SetAction(QAction* viewTerms);
    void RestoreFromProfile();
    void OnViewTerms();
    // Term number (from 0) into the text box.
    void Take(int number);

    [[nodiscard]] CTermsDock& Dock() const { return *m_dock; }

private:
    void Refresh();

    COpenStringFile& m_file;
    CKavrinStrEditView& m_form;
    CTermsDock* m_dock = nullptr;
    CDockSwitch* m_switch = nullptr;
    std::optional<std::uint32_t> m_shown; // the string the dock shows the terms of
};

} // namespace kavrin
