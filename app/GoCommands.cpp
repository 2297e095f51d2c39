/*
 * Walks the form from string to string by the states that the open original gives them. A command
 * first makes sure through StatesReady that there are states, then hands Walk a test for one
 * position; Walk settles the form's text, searches from the current string and shows what it
 * finds. The states belong to m_original and are fetched anew for each test, never kept here.
 */
#include "GoCommands.h"

#include "FormStatusFields.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "OriginalPanel.h"
#include "TextSearch.h"
#include "TranslationOriginal.h"

namespace kavrin {

CGoCommands::CGoCommands(QObject& parent, CKavrinStrEditView& form, CTranslationOriginal& original,
                         CFormStatusFields& statusFields)
    : QObject(&parent), m_form(form), m_original(original), m_statusFields(statusFields)
{
}

bool CGoCommands::Untranslated(std::size_t at) const
{
    const CTranslationStates* states = m_original.States();
    // The positions come from the document's string count, the states from the original, so a
    // position past the end of the states counts as no match instead of being read.
    return states && at < states->size() && states->State(at) == TranslationState::untranslated;
}

bool CGoCommands::Flagged(std::size_t at) const
{
    const CTranslationStates* states = m_original.States();
    return states && at < states->size() && states->Warnings(at) != 0;
}

void CGoCommands::Report(const QString& text, bool mustBeSeen)
{
    if (!m_statusFields.ShowReport(text) && mustBeSeen)
        AfxMessageBox(text);
}

bool CGoCommands::StatesReady()
{
    // Asked before States(), so that a missing original and one still being worked on get
    // different messages.
    if (!m_original.IsOpen() && !m_original.Reading()) {
        Report(tr("No original is open."), true);
        return false;
    }
    if (!m_original.States()) {
        Report(tr("The strings are still being checked against the original."), true);
        return false;
    }
    return true;
}

void CGoCommands::Walk(const std::function<bool(std::size_t position)>& test, bool backwards, bool settled,
                       const QString& none)
{
    if (!m_form.CurrentPosition())
        return;
    if (!settled && !m_form.SettleBeforeCommand())
        return;
    // An Apply while settling may have changed the states: the search
    // starts from what they are now.
    const std::size_t count = m_form.GetDocument()->m_nStringCount;
    // The position is read again here because settling may have moved the form.
    const std::optional<FoundPosition> found = FindPosition(count, *m_form.CurrentPosition(), backwards, test);
    if (!found) {
        Report(none, true);
        return;
    }
    m_form.ShowString(static_cast<std::uint32_t>(found->position), true);
    if (found->wrapped)
        Report(backwards ? tr("Went round from the first string to the last.")
                         : tr("Went round from the last string to the first."),
               false);
}

void CGoCommands::OnNextUntranslated(bool backwards)
{
    if (!StatesReady())
        return;
    Walk([this](std::size_t at) { return Untranslated(at); }, backwards, false, tr("No string is untranslated."));
}

void CGoCommands::OnNextWarning(bool backwards)
{
    if (!StatesReady())
        return;
    // States may be there before the warnings are known; walking then could report that no string
    // has any.
    if (!m_original.WarningsKnown()) {
        Report(tr("The strings are still being checked against the original."), true);
        return;
    }
    Walk([this](std::size_t at) { return Flagged(at); }, backwards, false, tr("No string has warnings."));
}

void CGoCommands::OnApplyAndNext()
{
    if (!m_form.CurrentPosition())
        return;
    // A refused Apply leaves the form on its string.
    if (!m_form.ApplyText())
        return;
    // The text is already applied here. While an original is being read, this branch is skipped
    // and StatesReady reports the wait, leaving the form where it is.
    if (!m_original.IsOpen() && !m_original.Reading()) {
        m_form.OnNext();
        return;
    }
    if (!StatesReady())
        return;
    // Passes true for settled, since ApplyText has just dealt with the form's text.
    Walk([this](std::size_t at) { return Untranslated(at); }, false, true, tr("No string is left untranslated."));
}

void CGoCommands::OnCopyOriginal()
{
    switch (m_form.OriginalPanel()->CopyOriginal()) {
    case COriginalPanel::Copy::copied:
    case COriginalPanel::Copy::noString: return;
    case COriginalPanel::Copy::noOriginal: Report(tr("No original is open."), true); return;
    case COriginalPanel::Copy::notYetKnown:
        Report(tr("The strings are still being checked against the original."), true);
        return;
    case COriginalPanel::Copy::notInOriginal: Report(tr("The original has no string with this key."), true); return;
    }
}

} // namespace kavrin
