/*
 * Keeps a byte of flags for each string, in the order of the table. A check of all strings runs
 * beside the window and leaves its result in m_finished until TakeCheckOfAll turns it into marks.
 * From then on edits and session changes set kDue on strings, and RecheckDue settles these at once
 * or through StartRecheck. Both background tasks read the document's own table, not a copy, so
 * OnDocumentWillChange has to come before any change to it. m_nDue is the number of bytes with
 * kDue set.
 */
#include "MisspelledMarks.h"

#include "KavrinStrEditDoc.h"
#include "SpellingSession.h"
#include "TranslationOriginal.h"

#include <algorithm>
#include <numeric>

namespace kavrin {

namespace {

// What a check beside the window found: the misspelt strings among those it
// was given, or nothing when the dictionary could not be opened there.
struct Found {
    std::optional<std::vector<std::uint32_t>> misspelled;
};

} // namespace

CMisspelledMarks::CMisspelledMarks(CKavrinStrEditDoc& document, const CTranslationOriginal& original, QObject* parent)
    : QObject(parent), m_document(document), m_original(original)
{
    m_document.AddView(this);
}

CMisspelledMarks::~CMisspelledMarks()
{
    // Both tasks read the table and report to this object, so they are stopped before anything
    // else goes.
    m_all.Cancel();
    m_recheck.Cancel();
    m_document.RemoveView(this);
}

void CMisspelledMarks::SetSession(CSpellingSession* session)
{
    m_session = session;
    connect(session, &CSpellingSession::changed, this, &CMisspelledMarks::OnSessionChanged);
}

bool CMisspelledMarks::Spellable(std::size_t position) const
{
    const CTranslationStates* states = m_original.States();
    // Without an original, or past the end of its states, a string counts as translated and is
    // checked.
    return !states || position >= states->size() || states->State(position) != TranslationState::untranslated;
}

std::vector<std::uint32_t> CMisspelledMarks::SpellablePositions(const std::vector<std::uint32_t>& of) const
{
    std::vector<std::uint32_t> spellable;
    spellable.reserve(of.size());
    std::copy_if(of.begin(), of.end(), std::back_inserter(spellable),
                 [this](std::uint32_t position) { return Spellable(position); });
    return spellable;
}

bool CMisspelledMarks::SameDictionary() const
{
    // An empty optional equals no string, so a session without a dictionary counts as one with
    // another dictionary.
    return m_session && m_session->Dictionary() == m_strDictionary;
}

void CMisspelledMarks::StartCheckOfAll()
{
    // An earlier result not yet taken is dropped, even when no new check can start.
    m_finished.reset();
    if (!m_session || !m_session->Dictionary())
        return;
    std::vector<std::uint32_t> all(m_document.Table().size());
    std::iota(all.begin(), all.end(), 0u);
    auto positions = std::make_shared<const std::vector<std::uint32_t>>(SpellablePositions(all));
    // With 10 strings of which 3 are untranslated, 7 are checked, the progress is measured against
    // 7, and passedOver becomes 3.
    m_nAllCount = positions->size();
    // A new counter for each check, which the work holds too, so that no two checks count into the
    // same one.
    m_nAllDone = std::make_shared<std::atomic<std::size_t>>(0);
    // The table is read beside the window until the work ends: an edit
    // stops it first (OnDocumentWillChange).
    const CStringTable* table = &m_document.Table();
    // The dictionary's name travels with the report, so the result stays tied to the dictionary it
    // was made with even if the session takes another meanwhile.
    m_all.Start<Found>(
        [table, page = m_document.GetCodePage(), positions, open = m_session->WorkerHandles(),
         done = m_nAllDone](std::stop_token stop) -> std::optional<Found> {
            Found found{FindMisspelledStrings(*table, page, *positions, open, stop, done.get())};
            // A stopped search may have seen only some of the strings, so what it found is not
            // reported.
            if (stop.stop_requested())
                return std::nullopt;
            return found;
        },
        [this, dictionary = *m_session->Dictionary(), checked = positions->size(),
         passedOver = all.size() - positions->size()](Found found) {
            if (found.misspelled)
                m_finished = Finished{dictionary, checked, passedOver, std::move(*found.misspelled)};
        });
}

double CMisspelledMarks::ShareChecked() const
{
    // Before the first check, or when no string is to be checked, there is nothing to divide by;
    // otherwise 150 of 600 strings done gives 0.25.
    if (!m_nAllDone || m_nAllCount == 0)
        return 0;
    return std::min(1.0, static_cast<double>(m_nAllDone->load()) / static_cast<double>(m_nAllCount));
}

void CMisspelledMarks::StopCheckOfAll()
{
    m_all.Cancel();
    m_finished.reset();
}

std::optional<CMisspelledMarks::CheckOfAll> CMisspelledMarks::TakeCheckOfAll()
{
    if (!m_finished)
        return std::nullopt;
    Finished finished = std::move(*m_finished);
    m_finished.reset();
    // A recheck of the old marks is overtaken: its report would write over the new ones.
    m_recheck.Cancel();
    m_marks.assign(m_document.Table().size(), 0);
    // The positions still fit the table, since an edit after the check would have reset
    // m_finished.
    for (const std::uint32_t position : finished.misspelled)
        m_marks[position] = kMisspelled;
    m_nDue = 0;
    m_bChecked = true;
    m_strDictionary = std::move(finished.dictionary);
    // Opened now rather than at the first edit the marks follow.
    if (m_session)
        static_cast<void>(m_session->Handle());
    emit changed();
    return CheckOfAll{finished.checked, finished.misspelled.size(), finished.passedOver};
}

void CMisspelledMarks::Clear()
{
    m_all.Cancel();
    m_recheck.Cancel();
    m_finished.reset();
    const bool had = m_bChecked;
    m_marks.clear();
    m_nDue = 0;
    m_bChecked = false;
    m_strDictionary.clear();
    if (had)
        emit changed();
}

void CMisspelledMarks::OnSessionChanged()
{
    if (!m_bChecked)
        return;
    if (!SameDictionary()) {
        Clear();
        return;
    }
    // A word added or ignored: the strings marked for it are checked anew.
    for (std::size_t position = 0; position < m_marks.size(); ++position)
        if (m_marks[position] & kMisspelled)
            MarkDue(position);
    RecheckDue();
    emit changed();
}

void CMisspelledMarks::MarkDue(std::size_t position)
{
    // A string already due is passed over, so that m_nDue counts it once.
    if (position >= m_marks.size() || (m_marks[position] & kDue))
        return;
    // The old verdict stays beside the new flag: a misspelt string goes from 1 to 3 and remains
    // Marked until it is checked again.
    m_marks[position] |= kDue;
    ++m_nDue;
}

void CMisspelledMarks::OnDocumentWillChange()
{
    // The work beside the window reads the table: it stops before the table
    // changes; the strings it was to check anew stay due.
    m_all.Cancel();
    m_finished.reset();
    m_recheck.Cancel();
}

void CMisspelledMarks::OnUpdate(CView*, UpdateHint hint)
{
    if (!m_bChecked)
        return;
    // A save shows the same table afresh: the marks stay. In another code
    // page the texts read otherwise: every one is checked anew.
    m_marks.resize(m_document.Table().size(), 0);
    if (hint == UpdateHint::textsDecodedAnew)
        for (std::size_t position = 0; position < m_marks.size(); ++position)
            MarkDue(position);
    // This also takes up again the strings whose recheck was stopped before the change.
    RecheckDue();
}

void CMisspelledMarks::OnTableChanged(const TableChanges& changes)
{
    if (!m_bChecked)
        return;
    // Each position is read against the marks as the changes before it left them. From A, B, C an
    // insertion at 1 gives A, new, B, C, and a removal at 2 then takes out B.
    for (const TableChange& change : changes.changes) {
        switch (change.kind) {
        case TableChange::Kind::recordInserted:
            // A position equal to the size is allowed: the record was added at the end.
            if (change.position <= m_marks.size()) {
                m_marks.insert(m_marks.begin() + static_cast<std::ptrdiff_t>(change.position), 0);
                MarkDue(change.position);
            }
            break;
        case TableChange::Kind::recordRemoved:
            if (change.position < m_marks.size()) {
                // A due string leaves the count as it goes, or m_nDue would be higher than the
                // number of flags set.
                if (m_marks[change.position] & kDue)
                    --m_nDue;
                m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(change.position));
            }
            break;
        case TableChange::Kind::textReplaced: MarkDue(change.position); break;
        }
    }
    // The marks must be no longer than the table, because RecheckDue reads the table at their
    // positions.
    m_marks.resize(m_document.Table().size(), 0);
    RecheckDue();
}

void CMisspelledMarks::RecheckDue()
{
    if (m_nDue == 0)
        return;
    // A check beside the window leaves its strings due until it reports:
    // they are among these.
    m_recheck.Cancel();
    if (!SameDictionary()) {
        Clear();
        return;
    }
    std::vector<std::uint32_t> due;
    due.reserve(m_nDue);
    for (std::size_t position = 0; position < m_marks.size(); ++position)
        if (m_marks[position] & kDue)
            due.push_back(static_cast<std::uint32_t>(position));
    // With the limit at 1000, 1000 due strings are checked here and 1001 go to the thread, as does
    // any number when the session gives no handle.
    if (due.size() > m_nWindowRechecks || !m_session->Handle()) {
        StartRecheck(std::move(due));
        return;
    }
    CSpeller& speller = *m_session->Handle();
    const CStringTable& table = m_document.Table();
    // The byte is replaced, not added to, which clears kDue along with the old verdict. An
    // untranslated string ends at 0 without being looked at.
    for (const std::uint32_t position : due)
        m_marks[position] = Spellable(position)
                                && HasMisspelledWord(speller, m_document.GetCodePage(), TextOf(table[position]))
                                ? kMisspelled
                                : 0;
    m_nDue = 0;
}

void CMisspelledMarks::StartRecheck(std::vector<std::uint32_t> due)
{
    auto spellable = std::make_shared<const std::vector<std::uint32_t>>(SpellablePositions(due));
    auto positions = std::make_shared<const std::vector<std::uint32_t>>(std::move(due));
    const CStringTable* table = &m_document.Table();
    m_recheck.Start<Found>(
        [table, page = m_document.GetCodePage(), spellable,
         open = m_session->WorkerHandles()](std::stop_token stop) -> std::optional<Found> {
            Found found{FindMisspelledStrings(*table, page, *spellable, open, stop)};
            if (stop.stop_requested())
                return std::nullopt;
            return found;
        },
        [this, positions](Found found) {
            if (!found.misspelled) {
                Clear(); // the dictionary cannot be opened any more
                return;
            }
            // Every due string is cleared first, not only the spellable ones, so that a string
            // that went back to untranslated loses its old mark and its kDue.
            for (const std::uint32_t position : *positions)
                m_marks[position] = 0;
            for (const std::uint32_t position : *found.misspelled)
                m_marks[position] = kMisspelled;
            // No other string can be due by now: whatever marks one calls RecheckDue next, which
            // cancels this work and starts over with all of them.
            m_nDue = 0;
            emit changed();
        });
}

} // namespace kavrin
