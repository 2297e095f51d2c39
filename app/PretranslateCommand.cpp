/*
 * Fills the untranslated strings of the open file from the translation memory, as one step of the
 * undo history. OnEditPretranslate checks that an original is open, lets the form settle, asks for
 * the lowest score and has LookUp search the memory behind a progress window. The plan that comes
 * back is made into edits, planned against the table and pushed on the history. The strings that
 * took a fuzzy match are counted apart, because they decide whether the closing summary is a plain
 * message or a question.
 */
#include "PretranslateCommand.h"

#include "Export.h"
#include "FormStatusFields.h"
#include "KavrinStrEditView.h"
#include "MemoryProgress.h"
#include "MemoryService.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "OpenStringFile.h"
#include "PretranslateDialog.h"
#include "TableEdits.h"
#include "TranslationPairs.h"
#include "WindowBars.h"

#include <QCoreApplication>

namespace kavrin {

namespace {

class CPretranslateCommand {
    Q_DECLARE_TR_FUNCTIONS(CPretranslateCommand)
};

QString Count(std::size_t count) { return QString::fromStdString(exchange::GroupedCount(count)); }

// The translations of strings from the memory, looked up on its thread
// while the window shows how far it is; none when the memory cannot be used
// or Cancel was pressed.
std::optional<memory::PretranslationPlan> LookUp(QWidget* parent, CMemoryService& service,
                                                 const std::vector<memory::UntranslatedString>& strings,
                                                 const memory::LanguagePair& languages, int minScore)
{
    // The callback writes both locals through references, so they may be read only after
    // RunWithProgress has returned.
    bool usable = true;
    memory::PretranslationPlan plan;
    RunWithProgress(parent, service,
                    CPretranslateCommand::tr("Looking up the untranslated strings in the translation memory..."),
                    [&](memory::CTranslationMemory* memory, const memory::Progress& progress) {
                        if (!memory)
                            usable = false;
                        else
                            plan = memory::LookUpTranslations(*memory, strings, languages, minScore, progress);
                    });
    // A memory that cannot be used and a cancelled lookup look the same to the caller, which ends
    // without a message of its own. Other failures stay in plan.result, for the caller to report.
    if (!usable || plan.result.kind == memory::MemoryResult::Kind::cancelled)
        return std::nullopt;
    return plan;
}

} // namespace

void OnEditPretranslate(QWidget* parent, COpenStringFile& file, CKavrinStrEditView& form, CMemoryService& memory,
                        CWindowBars& bars)
{
    CFormStatusFields& status = bars.StatusFields();
    CTranslationOriginal& original = file.Original();
    // The original's table is dereferenced further down, so a file without one is turned away
    // here.
    if (!original.IsOpen() || !original.States()) {
        status.Tell(CPretranslateCommand::tr("Pre-translation needs an original: open one with File, Open Original."));
        return;
    }
    // Asked before the dialog opens and before the table is read for the lookup; false ends the
    // command.
    if (!form.SettleBeforeCommand())
        return;
    CPretranslateDialog dialog(parent);
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return;
    CKavrinStrEditDoc& doc = file.Document();
    const COriginalTable& source = *original.Original();
    std::optional<memory::PretranslationPlan> plan =
        LookUp(parent, memory, memory::UntranslatedStrings({doc.Table(), doc.GetCodePage(), source.Table(), source.Page()}),
               file.Languages().Current(), dialog.MinScore());
    if (!plan)
        return;
    if (!plan->result.ok()) {
        status.Tell(QString::fromStdString(plan->result.message));
        return;
    }
    memory::MakeEdits(*plan, doc.GetCodePage());
    if (plan->edits.empty()) {
        status.Tell(CPretranslateCommand::tr("No untranslated string has a match in the translation memory."));
        return;
    }
    // Only plan->edits is moved away below; plan->strings and plan->several are still read for the
    // scores and the summary.
    const std::size_t strings = plan->strings.size();
    PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan->edits));
    if (!planned) {
        AfxMessageBox(QString::fromStdString(planned.message()));
        return;
    }
    const QString step = strings == 1 ? CPretranslateCommand::tr("Pre-translate (1 string)")
                                      : CPretranslateCommand::tr("Pre-translate (%1 strings)").arg(Count(strings));
    // The fuzzy ones are to be reviewed.
    std::vector<std::size_t> fuzzy;
    // Scores of 100, 85 and 100 at positions 3, 7 and 9 leave only position 7 in fuzzy, and one
    // string to review.
    for (const memory::Pretranslated& string : plan->strings)
        if (string.score < 100)
            fuzzy.push_back(string.position);
    // Counted now, since the next line moves the vector away.
    const std::size_t toReview = fuzzy.size();
    // Handed over before the push, so that the positions are already known when the edit reaches
    // the table.
    file.Pretranslated().ExpectPretranslation(std::move(fuzzy));
    file.History().Push(planned.TakeEdit(), step, nullptr);
    const QString summary =
        CPretranslateCommand::tr("Pre-translated %1 strings (%2 with several translations to choose from).")
            .arg(Count(strings), Count(plan->several));
    if (toReview == 0) {
        status.Tell(summary);
        return;
    }
    const QString question =
        CPretranslateCommand::tr("%1 of them took a fuzzy match and are to be reviewed. Show them in the string list?")
            .arg(Count(toReview));
    if (AfxMessageBox(summary + QStringLiteral("\n\n") + question, MB_YESNO) == IDYES)
        bars.ShowFiltered(QStringLiteral("is:pretranslated"));
}

} // namespace kavrin
