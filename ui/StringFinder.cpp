/*
 * Runs the find, replace and go-to-pair commands against the document's table and shows their
 * results in the form. Finding and replacing start with Ready, which checks the query and settles
 * unapplied text, so that the text box and the stored record agree before positions are compared.
 * Two kinds of offset meet here: the cursor and ShownMatch count characters as shown, while
 * replacing works on the stored bytes, with StoredOffset and ShownOffset converting between them.
 * Changes are first planned against the table, may be refused, and only then are pushed to the
 * history.
 */
#include "StringFinder.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "PairQuery.h"
#include "RecordText.h"
#include "SearchMessages.h"
#include "StringTextEdit.h"
#include "TableEdits.h"
#include "TableHistory.h"
#include "TextSearch.h"

#include <QLocale>
#include <QTextCursor>

namespace kavrin {

CStringFinder::CStringFinder(CKavrinStrEditDoc& document, CTableHistory& history, CKavrinStrEditView& form,
                             QObject* parent)
    : QObject(parent), m_document(document), m_history(history), m_form(form)
{
}

void CStringFinder::SetQuery(const QString& text, SearchOptions options)
{
    // The code page is read here once; the query has to be set again to follow a change of it.
    m_query = CTextQuery(text.toStdU16String(), options, m_document.GetCodePage());
}

bool CStringFinder::Ready()
{
    // A query can be invalid without an error to report; the command then ends silently.
    if (!m_query.Valid()) {
        if (m_query.Error())
            emit report(RegexErrorText(*m_query.Error()));
        return false;
    }
    // The other methods dereference CurrentPosition without a check of their own, and rely on this
    // one having passed.
    if (!m_form.CurrentPosition()) {
        NotFound();
        return false;
    }
    if (!m_form.SettleBeforeCommand())
        return false;
    // Text discarded goes from the box too: what is searched and selected
    // there is the stored text.
    if (m_form.HoldsUnappliedText())
        m_form.ShowString(*m_form.CurrentPosition(), true);
    return true;
}

void CStringFinder::NotFound()
{
    emit report(tr("Cannot find \"%1\".").arg(QString::fromStdU16String(m_query.Text())));
}

// Needs a shown string, which Ready has made sure of. A negative from is raised to 0, as the cast
// to an unsigned type would turn it into a huge offset.
std::optional<ShownMatch> CStringFinder::MatchInShown(int from, bool backwards) const
{
    const std::uint32_t shown = *m_form.CurrentPosition();
    return m_query.FindIn(TextOf(m_document.m_records[shown]), static_cast<std::size_t>(std::max(from, 0)), backwards);
}

void CStringFinder::Select(const ShownMatch& match)
{
    m_form.SelectText(static_cast<int>(match.start), static_cast<int>(match.length));
}

bool CStringFinder::FindNext(bool backwards)
{
    if (!Ready())
        return false;
    const QTextCursor cursor = m_form.TextBox()->textCursor();
    // Starting beyond the selection keeps the match selected last from being found again. An empty
    // match exactly at from is turned down as well, since selecting it would leave the cursor
    // where it is and the next search would stop there again.
    const int from = backwards ? cursor.selectionStart() : cursor.selectionEnd();
    // A match of its own is found again only when it is the only one.
    if (const std::optional<ShownMatch> here = MatchInShown(from, backwards);
        here && (here->length > 0 || static_cast<int>(here->start) != from)) {
        Select(*here);
        return true;
    }
    const std::uint32_t shown = *m_form.CurrentPosition();
    // Only whole records are tested here; where in the text the match lies is worked out below.
    // The search can come round to the shown string itself, whose match then lies on the other
    // side of the cursor.
    const std::optional<std::size_t> found = FindRecord(
        m_document.Table(), shown, backwards, [this](const StringRecord& record) { return m_query.Matches(record); });
    if (!found) {
        NotFound();
        return false;
    }
    const auto position = static_cast<std::uint32_t>(*found);
    const std::string_view text = TextOf(m_document.m_records[position]);
    // Going backwards, the search starts at the end of the text. FindIn counts shown characters,
    // so the size in bytes is converted first.
    const std::size_t start = backwards ? ShownOffset(text, text.size()) : 0;
    const std::optional<ShownMatch> match = m_query.FindIn(text, start, backwards);
    if (!match || (position != shown && !m_form.ShowString(position, true))) {
        NotFound();
        return false;
    }
    Select(*match);
    emit report(QString());
    return true;
}

bool CStringFinder::SelectionIsMatch() const
{
    const QTextCursor cursor = m_form.TextBox()->textCursor();
    if (!cursor.hasSelection())
        return false;
    // Searches forward from the start of the selection and demands the same start and length. For
    // the query "sword", a selection of just "swo" has length 3 against 5 and does not count.
    const std::optional<ShownMatch> match = MatchInShown(cursor.selectionStart(), false);
    return match && static_cast<int>(match->start) == cursor.selectionStart()
           && static_cast<int>(match->length) == cursor.selectionEnd() - cursor.selectionStart();
}

void CStringFinder::Replace()
{
    if (!Ready())
        return;
    // Without a match selected nothing is replaced: the command only moves on to the next match,
    // so that the user sees it before it changes.
    if (SelectionIsMatch()) {
        const std::uint32_t shown = *m_form.CurrentPosition();
        const std::string_view stored = TextOf(m_document.m_records[shown]);
        const QTextCursor cursor = m_form.TextBox()->textCursor();
        const std::size_t begin = StoredOffset(stored, static_cast<std::size_t>(cursor.selectionStart()));
        const std::size_t end = StoredOffset(stored, static_cast<std::size_t>(cursor.selectionEnd()));
        // The one match, replaced as Replace All would replace it.
        const TextReplacement replaced = m_query.ReplaceIn(stored.substr(begin, end - begin), m_strReplacement);
        // Joins the bytes before the match, the replacement and the bytes after it: in "an old
        // sword" with begin 3 and end 6, "new" gives "an new sword". The result is a string of its
        // own, since stored is only a view.
        std::string text = std::string(stored.substr(0, begin)) + replaced.bytes + std::string(stored.substr(end));
        if (!replaced.error.empty()) {
            AfxMessageBox(QString::fromStdString(replaced.error), MB_OK, 0);
            return;
        }
        // The plan can refuse the new text; nothing has been changed by then, so returning is
        // enough.
        PlannedEdit planned = PlanReplaceText(m_document.Table(), shown, text);
        if (!planned) {
            AfxMessageBox(MessageText(planned.refusal()), MB_OK, 0);
            return;
        }
        // The form is told as for any edit from elsewhere and shows the new text.
        m_history.Push(planned.TakeEdit(), tr("Replace"), nullptr);
        const int after = cursor.selectionStart() + static_cast<int>(ShownOffset(replaced.bytes, replaced.bytes.size()));
        m_form.SelectText(after, 0);
    }
    FindNext(false);
}

void CStringFinder::ReplaceAll()
{
    if (!Ready())
        return;
    // Works out every new text before the table is touched, so a refusal leaves all strings as
    // they were.
    ReplaceAllPlan plan = PlanReplaceAll(
        m_document.Table(), [this](const StringRecord& record) { return m_query.ReplaceIn(TextOf(record), m_strReplacement); });
    if (!plan.refusal.empty()) {
        emit report(QString::fromStdString(plan.refusal));
        return;
    }
    if (plan.occurrences == 0) {
        NotFound();
        return;
    }
    const QLocale locale;
    const QString strings = plan.strings == 1
                                ? tr("1 string")
                                : tr("%1 strings").arg(locale.toString(static_cast<qulonglong>(plan.strings)));
    // A plan can count occurrences and still hold no edit; then no undo step is made, but the
    // count is reported all the same.
    if (plan.edit)
        m_history.Push(std::move(*plan.edit), tr("Replace All (%1)").arg(strings), nullptr);
    const QString occurrences =
        plan.occurrences == 1 ? tr("1 occurrence")
                              : tr("%1 occurrences").arg(locale.toString(static_cast<qulonglong>(plan.occurrences)));
    emit report(tr("Replaced %1 in %2.").arg(occurrences, strings));
}

std::optional<QString> CStringFinder::GoToPair(const QString& text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    const std::optional<PairQuery> query =
        ParsePairQuery(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
    if (!query)
        return NotAPairText();
    const std::optional<std::size_t> found = FindPair(m_document.Table(), *query);
    if (!found)
        return tr("No string has %1.").arg(QString::fromStdString(DescribePairQuery(*query)));
    // Ready is not called here, so the question about unapplied text is left to ShowString. Its
    // result is not looked at: a cancel is no error to report.
    m_form.ShowString(static_cast<std::uint32_t>(*found));
    return std::nullopt;
}

} // namespace kavrin
