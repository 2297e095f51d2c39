#pragma once

#include "BackgroundTask.h"
#include "MisspelledStrings.h"
#include "TableView.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

class CKavrinStrEditDoc;
class CSpellingSession;
class CTranslationOriginal;

// The strings of the open file with a misspelt word, as the check of every
// string's spelling found them with one dictionary: "is:misspelled" in the
// string list's filter. A string whose text is still its original's is not
// checked: it is not in the target language yet. Once made, the marks
// follow the strings: an edited or added string is checked anew (a few at
// once with the window's handle, many on a thread beside the window), a
// removed string's mark goes with it, and the others move with their
// records; the texts read in another code page are all checked anew. A
// word added to the user's word list or ignored is passed over in the
// marked strings at once; another dictionary drops the marks (the strings
// are then not checked). A view of the document told of an edit after the
// original and before the string list, so that it reads the states the edit
// left and the list the marks.
class CMisspelledMarks : public QObject, public CTableView {
    Q_OBJECT
public:
    // Up to this many strings an edit touched are checked anew at once.
    static constexpr std::size_t kWindowRechecks = 1000;

    CMisspelledMarks(CKavrinStrEditDoc& document, const CTranslationOriginal& original, QObject* parent = nullptr);
    ~CMisspelledMarks() override;

    // The session whose dictionary the strings are checked with; set once.
    void SetSession(CSpellingSession* session);

    // Every string has been checked (with Dictionary()).
    [[nodiscard]] bool Checked() const { return m_bChecked; }
    [[nodiscard]] const std::string& Dictionary() const { return m_strDictionary; }
    [[nodiscard]] bool Marked(std::size_t position) const
    {
        return position < m_marks.size() && (m_marks[position] & kMisspelled) != 0;
    }

    // The check of every string with the session's dictionary, beside the
    // window; the marks stay as they were until it is taken.
    void StartCheckOfAll();
    // True until the check has ended, been stopped, or an edit stopped it.
    [[nodiscard]] bool CheckingAll() const { return m_all.Running(); }
    // How far it is, from 0 to 1.
    [[nodiscard]] double ShareChecked() const;
    // Stops it: the marks stay as they were.
    void StopCheckOfAll();
    // The finished check's marks in place of the old ones: how many strings
    // it checked, how many of them misspell a word, and how many it passed
    // over as untranslated. None when it did not finish (stopped, or an edit
    // stopped it).
    struct CheckOfAll {
        std::size_t checked = 0;
        std::size_t misspelled = 0;
        std::size_t passedOver = 0;
    };
    [[nodiscard]] std::optional<CheckOfAll> TakeCheckOfAll();

    // A new or newly read document: no string is checked.
    void Clear();
    // Tests: how many strings an edit may touch for them to be checked at once.
    void SetWindowRechecks(std::size_t strings) { m_nWindowRechecks = strings; }

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;
    void OnDocumentWillChange() override;

signals:
    // The marks changed other than by an edit: a check finished or was
    // dropped, strings were checked anew beside the window.
    void changed();

private:
    static constexpr std::uint8_t kMisspelled = 1;
    static constexpr std::uint8_t kDue = 2; // to be checked anew

    struct Finished {
        std::string dictionary;
        std::size_t checked = 0;
        std::size_t passedOver = 0;
        std::vector<std::uint32_t> misspelled;
    };

    // A string's text is in the target language: not still its original's.
    [[nodiscard]] bool Spellable(std::size_t position) const;
    [[nodiscard]] std::vector<std::uint32_t> SpellablePositions(const std::vector<std::uint32_t>& of) const;
    // The session checks with the dictionary the marks were made with.
    [[nodiscard]] bool SameDictionary() const;
    void OnSessionChanged();
    void MarkDue(std::size_t position);
    // Checks the strings marked due: at once, or beside the window.
    void RecheckDue();
    void StartRecheck(std::vector<std::uint32_t> due);

    CKavrinStrEditDoc& m_document;
    const CTranslationOriginal& m_original;
    QPointer<CSpellingSession> m_session;
    std::vector<std::uint8_t> m_marks; // by position
    std::size_t m_nDue = 0;
    bool m_bChecked = false;
    std::string m_strDictionary;
    CBackgroundTask m_all;     // every string checked
    CBackgroundTask m_recheck; // the strings due checked anew
    std::shared_ptr<std::atomic<std::size_t>> m_nAllDone;
    std::size_t m_nAllCount = 0;
    std::optional<Finished> m_finished;
    std::size_t m_nWindowRechecks = kWindowRechecks;
};

} // namespace kavrin
