/*
 * Works out which added strings an Insert or Remove would renumber, and tells the user before it
 * happens. Update plans both edits at the current string without applying them and writes the
 * outcome into the buttons' tips. Confirm runs on the edit actually planned and may stop it with a
 * question. Both count through RenumberingOf, so the tips and the question agree for the same edit
 * and table.
 */
#include "RenumberingPreview.h"

#include "Export.h"
#include "MessageText.h"
#include "Profile.h"
#include "Renumbering.h"
#include "SavePrompt.h"
#include "StringKey.h"
#include "TableEdits.h"
#include "Identifiers.h"

#include <QObject>
#include <QPushButton>
#include <QSettings>

namespace kavrin {

namespace {
const QString kAskKey = QStringLiteral("Settings/AskBeforeRenumbering");

QString Count(std::size_t count) { return QString::fromStdString(exchange::GroupedCount(count)); }
QString Key(Identifier pair) { return QString::fromStdString(FormatKey({pair})); }

// "Renumbers @59649:68 ... @59651:1092 to @59649:100 ... @59651:1124": the
// pairs that change and what they become.
QString RangeText(const std::vector<Renumbered>& renumbered)
{
    if (renumbered.empty())
        return CRenumberingPreview::tr("Renumbers no string");
    if (renumbered.size() == 1)
        return CRenumberingPreview::tr("Renumbers %1 to %2").arg(Key(renumbered.front().from), Key(renumbered.front().to));
    // Only the two ends are named, in the order of the list, so a long run of pairs still fits one
    // tool tip.
    return CRenumberingPreview::tr("Renumbers %1 ... %2 to %3 ... %4")
        .arg(Key(renumbered.front().from), Key(renumbered.back().from), Key(renumbered.front().to),
             Key(renumbered.back().to));
}

// What the button would do at cur: the pairs it renumbers, or, where the
// edit would be refused, why (the click then gives the refusal's message).
void Describe(QPushButton& button, const QString& edit, const CStringTable& table, EditKind kind, std::size_t cur)
{
    // The text plays no part in the pairs an edit gives.
    const PlannedEdit planned = PlanEdit(table, kind, cur, {});
    // A refused edit renumbers nothing, so the status tip is emptied and the tool tip alone
    // carries the reason.
    if (!planned) {
        button.setStatusTip({});
        button.setToolTip(table.Count() >= MAX_STRINGS
                              ? CRenumberingPreview::tr("The table is full: a table of %1 strings or more takes no further string.")
                                    .arg(Count(MAX_STRINGS))
                              : MessageText(planned.refusal()));
        return;
    }
    const std::vector<Renumbered> renumbered = RenumberingOf(table, planned.edit());
    button.setStatusTip(CRenumberingPreview::StatusText(edit, renumbered.size()));
    button.setToolTip(RangeText(renumbered));
}
} // namespace

// A profile without the key counts as true, so the question is asked until it is switched off.
bool CRenumberingPreview::AskBeforeRenumbering() { return OpenProfile()->value(kAskKey, true).toBool(); }

void CRenumberingPreview::SetAskBeforeRenumbering(bool ask) { OpenProfile()->setValue(kAskKey, ask); }

QString CRenumberingPreview::StatusText(const QString& edit, std::size_t count)
{
    if (count == 0)
        return {};
    // Singular and plural are two whole sentences, so each can be translated by itself.
    return (count == 1 ? tr("%1 renumbers %2 added string") : tr("%1 renumbers %2 added strings")).arg(edit, Count(count));
}

void CRenumberingPreview::Update(const CStringTable& table, std::size_t cur)
{
    // The range test must come first, as it guards table[cur]. At a game string neither button
    // gets a tip.
    if (cur >= table.Count() || IsGameString(table[cur])) {
        Clear();
        return;
    }
    Describe(m_insert, tr("Insert"), table, EditKind::insert, cur);
    Describe(m_remove, tr("Remove"), table, EditKind::remove, cur);
}

void CRenumberingPreview::Clear()
{
    for (QPushButton* button : {&m_insert, &m_remove}) {
        button->setStatusTip({});
        button->setToolTip({});
    }
}

bool CRenumberingPreview::Confirm(const CStringTable& table, const TableEdit& edit, QWidget* parent)
{
    // Nothing is counted when the question would not be asked anyway.
    if (m_asked || !AskBeforeRenumbering())
        return true;
    const std::size_t count = RenumberingOf(table, edit).size();
    // An edit that renumbers nothing passes without using up the session's one question.
    if (count == 0)
        return true;
    bool dontAsk = false;
    const QuestionButtons buttons{.keep = tr("&Go On"),
                                  .cancel = tr("Cancel"),
                                  .checkBox = tr("Don't ask again"),
                                  .checked = &dontAsk};
    const SaveAnswer answer = AskQuestion(
        tr("This edit gives %1 added strings new identifiers. Go on?").arg(Count(count)), buttons, parent);
    // Stored whatever the answer: ticking the box and then cancelling stops this edit, but later
    // ones go through unasked.
    if (dontAsk)
        SetAskBeforeRenumbering(false);
    if (answer != SaveAnswer::save)
        return false;
    // Set only after a yes, so a cancelled edit leaves the question to be asked again at the next
    // one.
    m_asked = true;
    return true;
}

} // namespace kavrin
