#pragma once

#include "BackgroundTask.h"
#include "CodePage.h"
#include "TableView.h"
#include "TranslationStates.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace kavrin {

class CKavrinStrEditDoc;

// The original-language file of the open file, read once and never changed,
// and where every string of the open table stands against it: the
// original's string with its key, the state, the checks that flag it. A view
// of the document that follows every edit, undo and import, so that the
// states follow the strings (and a renumbered string its new key). It is
// the first view the document tells of an edit: every view after it reads
// the states the edit left. A large original is read, and every state of a
// large table worked out, on threads beside the window's; until then the
// states are not known. The checks' marks follow the states: the states are
// known first, the warnings once every string has been checked.
class CTranslationOriginal : public QObject, public CTableView {
    Q_OBJECT
public:
    // Originals of at least this many bytes are read beside the window, and
    // tables of at least this many strings assessed beside it.
    static constexpr std::uintmax_t kBackgroundBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kBackgroundStrings = 100'000;

    explicit CTranslationOriginal(CKavrinStrEditDoc& document, QObject* parent = nullptr);
    ~CTranslationOriginal() override;

    // Reads path, its texts in page, as the original of the open file, in
    // place of any other: opened() follows once it is read (at once for a
    // small file), or failed() with the message that says why not, and the
    // original before it stays closed.
    void Open(const QString& path, CodePage page);
    void Close();

    // An original is open (read); Reading(): one is being read.
    [[nodiscard]] bool IsOpen() const { return m_original != nullptr; }
    [[nodiscard]] bool Reading() const { return m_open.Running() || m_bOpenDue; }
    [[nodiscard]] const QString& Path() const { return m_strPath; }
    [[nodiscard]] CodePage Page() const { return m_page; }
    [[nodiscard]] const COriginalTable* Original() const { return m_original.get(); }
    // Every state, once known; none while they are worked out or no original is open.
    [[nodiscard]] const CTranslationStates* States() const { return m_states ? &*m_states : nullptr; }
    // The states are known, and so are the checks' marks of every string.
    [[nodiscard]] bool WarningsKnown() const { return m_states && m_states->WarningsKnown(); }
    // The positions whose state or warnings the last edit changed.
    [[nodiscard]] const std::vector<std::size_t>& LastChanged() const { return m_lastChanged; }
    // The original's text of the string at position as the text box shows
    // it, or none when the original has no string with its key (or the
    // states are not known yet).
    [[nodiscard]] std::optional<std::u16string> OriginalText(std::size_t position) const;

    // What the consistency check says of the string at position were its
    // text this (as the text box shows it): none while the states are not
    // known, or when it agrees with the other translations of its original's
    // text.
    [[nodiscard]] std::optional<Finding> InconsistencyOf(std::size_t position, std::u16string_view text) const;

    [[nodiscard]] const CheckSettings& Settings() const { return m_settings; }
    // The glossary the glossary check looks at; none: that check does not run.
    [[nodiscard]] const std::shared_ptr<const CGlossaryTerms>& Terms() const { return m_terms; }
    // Other terms: every string is checked anew.
    void SetTerms(std::shared_ptr<const CGlossaryTerms> terms);
    // Other settings: every state is worked out anew.
    void SetSettings(const CheckSettings& settings);
    // Tests: how large an original or a table must be for the work beside the window.
    void SetBackgroundSizes(std::uintmax_t bytes, std::size_t strings);

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;
    void OnDocumentWillChange() override;

signals:
    // A large original is being read beside the window.
    void reading();
    // The original is read; its states follow (statesKnown).
    void opened();
    void failed(const QString& message);
    void closed();
    // Every state is known anew (after the original was read, another code
    // page or other settings); the warnings follow (warningsKnown).
    void statesKnown();
    // Every string's checks are done.
    void warningsKnown();

private:
    // Reads the original and works out the states beside the window.
    void StartOpening();
    // The states anew, then the checks.
    void Reassess();
    void StartChecks();
    [[nodiscard]] bool Small() const;
    [[nodiscard]] TranslationInput Input() const;

    CKavrinStrEditDoc& m_document;
    QString m_strPath;
    CodePage m_page;
    std::shared_ptr<const COriginalTable> m_original;
    std::optional<CTranslationStates> m_states;
    std::vector<std::size_t> m_lastChanged;
    CheckSettings m_settings;
    std::shared_ptr<const CGlossaryTerms> m_terms;
    CBackgroundTask m_open;   // the original read, its states worked out
    CBackgroundTask m_assess; // the states worked out anew
    CBackgroundTask m_check;  // every string checked
    // Work an edit stopped, to be started again on the edited table.
    bool m_bOpenDue = false;
    bool m_bAssessDue = false;
    bool m_bCheckDue = false;
    std::uintmax_t m_nBackgroundBytes = kBackgroundBytes;
    std::size_t m_nBackgroundStrings = kBackgroundStrings;
};

} // namespace kavrin
