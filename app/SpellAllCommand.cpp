/*
 * Checks the spelling of all strings and waits for the result behind a progress window.
 * StartCheckOfAll sets the marks to work, the callbacks given to WaitWithProgress tell it whether
 * the check still runs and how far it is, and TakeCheckOfAll collects the counts. The summary ends
 * in the status fields or, when misspelled words were found, in a question.
 */
#include "SpellAllCommand.h"

#include "Export.h"
#include "FormStatusFields.h"
#include "MessageBox.h"
#include "MisspelledMarks.h"
#include "WindowBars.h"
#include "WorkProgress.h"

#include <QCoreApplication>

namespace kavrin {

namespace {

class CSpellAllCommand {
    Q_DECLARE_TR_FUNCTIONS(CSpellAllCommand)
};

QString Count(std::size_t count) { return QString::fromStdString(exchange::GroupedCount(count)); }

} // namespace

void OnToolsSpellAll(QWidget* parent, CMisspelledMarks& marks, CWindowBars& bars, const QString& dictionary)
{
    marks.StartCheckOfAll();
    const bool cancelled = WaitWithProgress(
        parent, CSpellAllCommand::tr("Checking the spelling of every string..."),
        QStringLiteral("IDD_SPELLING_PROGRESS"), [&marks] { return marks.CheckingAll(); },
        [&marks] { return marks.ShareChecked(); }, [&marks] { marks.StopCheckOfAll(); });
    if (cancelled) {
        marks.StopCheckOfAll();
        return;
    }
    // Empty when there is no finished check to collect; the command then ends without a summary.
    const std::optional<CMisspelledMarks::CheckOfAll> done = marks.TakeCheckOfAll();
    if (!done)
        return;
    QString summary = CSpellAllCommand::tr("Strings checked for spelling in %1: %2; with a misspelled word: %3.")
                          .arg(dictionary, Count(done->checked), Count(done->misspelled));
    // With 40 strings passed over, a second sentence ending in "(40)" explains why the number
    // checked is lower than the table's.
    if (done->passedOver > 0)
        summary += QLatin1Char(' ')
                   + CSpellAllCommand::tr("Untranslated strings are not checked (%1).").arg(Count(done->passedOver));
    if (done->misspelled == 0) {
        bars.StatusFields().Tell(summary);
        return;
    }
    const QString question = CSpellAllCommand::tr("Show them in the string list?");
    if (AfxMessageBox(summary + QStringLiteral("\n\n") + question, MB_YESNO) == IDYES)
        bars.ShowFiltered(QStringLiteral("is:misspelled"));
}

} // namespace kavrin
