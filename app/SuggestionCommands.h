#pragma once

#include "MemoryUnit.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;

namespace kavrin {

class CDockSwitch;
class CFormStatusFields;
class CKavrinStrEditView;
class CMemoryService;
class COpenStringFile;
class CSuggestionsDock;

// The translation memory in the window: the Suggestions dock (View,
// Suggestions; hidden at the first start, the choice kept in the profile),
// looked up for the shown string's original text while an original is
// open; Ctrl+1 ... Ctrl+9 and a double click put a suggestion into the text
// box as typing; every Apply of a text that differs from its original's
// teaches the memory the pair. What the memory cannot do is said once in
// the status bar, or in a message box while the bar is hidden; a damaged
// memory may be moved aside for a new one.
class CSuggestionCommands : public QObject {
    Q_OBJECT
public:
    // Fuzzy suggestions from this score on, unless the profile says
    // otherwise ("Settings/Suggestion Score").
    static constexpr int kDefaultMinScore = 70;

    CSuggestionCommands(QMainWindow& frame, COpenStringFile& file, CKavrinStrEditView& form,
                        CFormStatusFields& status);
    ~CSuggestionCommands() override;

    // View, Suggestions: checked while the dock is shown.
    void SetAction(QAction* viewSuggestions);
    void RestoreFromProfile();
    void OnViewSuggestions();
    // Suggestion number (from 0) into the text box.
    void Take(int number);
    // Teaches the memory the texts of these strings that differ from their
    // originals' (after an import).
    void Learn(const std::vector<std::uint32_t>& positions);

    [[nodiscard]] CSuggestionsDock& Dock() const { return *m_dock; }
    [[nodiscard]] CMemoryService& Memory() const { return *m_memory; }

private:
    void Refresh();
    // What the memory learns from the string at position: none for one
    // that is untranslated or not in the original.
    [[nodiscard]] std::optional<memory::UnitToAdd> UnitAt(std::uint32_t position, const std::string& path,
                                                          const std::function<std::string(std::uint32_t)>& keyOf) const;
    void Say(const QString& message, bool damaged);
    // The original's text of the string at position as the memory holds
    // texts, or none.
    [[nodiscard]] std::optional<std::string> OriginalOf(std::uint32_t position) const;
    [[nodiscard]] memory::LanguagePair Languages() const;

    QMainWindow& m_frame;
    COpenStringFile& m_file;
    CKavrinStrEditView& m_form;
    CFormStatusFields& m_status;
    CMemoryService* m_memory = nullptr;
    CSuggestionsDock* m_dock = nullptr;
    CDockSwitch* m_switch = nullptr;
    std::optional<std::uint32_t> m_looked; // the string the dock shows suggestions for
    bool m_bSaid = false;                  // a problem of the memory was said
};

} // namespace kavrin
