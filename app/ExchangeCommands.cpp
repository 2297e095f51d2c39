/*
 * Runs the export and import commands between the dialogs and the exchange library. Both begin in
 * StartExchange, which settles the form, asks for the choices and finds the format, and both give
 * up quietly when it returns none, since any message has been shown by then. Export then checks
 * the languages and writes the file. Import first makes a plan, lets the user look at its
 * problems, and only then turns it into one edit on the undo history.
 */
#include "ExchangeCommands.h"

#include "ExchangeDialog.h"
#include "ExchangeFiles.h"
#include "File.h"
#include "Format.h"
#include "ImportErrorsDialog.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "LanguageChoice.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "ModalDialog.h"
#include "PathText.h"
#include "StringKey.h"
#include "TableEdits.h"
#include "TableHistory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <filesystem>

namespace kavrin {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "PO, XLIFF or CSV" with the words of the user's language between them.
QString Alternatives(const std::vector<std::string>& choices)
{
    return Text(exchange::Alternatives(choices, QCoreApplication::translate("ExchangeCommands", ", ", "between two choices").toStdString(),
                                     QCoreApplication::translate("ExchangeCommands", " or ", "before the last choice").toStdString()));
}

const exchange::Format* FormatOf(const ExchangeChoices& choices)
{
    // A format chosen in the dialog wins over the file's name, which is looked at only when none
    // was chosen.
    if (choices.format)
        return choices.format;
    if (const exchange::Format* format = exchange::FormatOfPath(ToPath(choices.file)))
        return format;
    // The three texts go into one arg() call, which replaces all markers in a single pass: a file
    // name that itself contains "%2" stays as it is.
    AfxMessageBox(QCoreApplication::translate("ExchangeCommands", "Cannot tell the format of %1 from its name: choose %2, or name it %3.")
                      .arg(Text(DisplayName(ToPath(choices.file))),
                           Alternatives(exchange::EachFormat(&exchange::Format::title)),
                           Alternatives(exchange::SuggestedExtensions())));
    return nullptr;
}

// The original-language file, when one is chosen. It is read in the open
// document's code page: the dialogs offer no choice of its own.
std::optional<exchange::OriginalFile> Original(const QString& path, const CKavrinStrEditDoc& doc)
{
    if (path.isEmpty())
        return std::nullopt;
    // The path is only passed on here; the file has not been opened yet.
    return exchange::OriginalFile{ToPath(path), doc.GetCodePage()};
}

std::optional<ExchangeChoices> AskChoices(CExchangeDialog::Kind kind, QWidget* parent, const ExchangeChoices& initial)
{
    CExchangeDialog dialog(kind, parent, initial);
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choices();
}

// What export and import both start with: the form's unapplied text settled,
// the dialog's choices and the format they name. None after a cancel or a
// message that says why not.
struct ExchangeStart {
    ExchangeChoices choices;
    // Bound only after StartExchange has ruled out a null pointer, so callers need no check of
    // their own.
    const exchange::Format& format;
};

std::optional<ExchangeStart> StartExchange(CExchangeDialog::Kind kind, QWidget* parent, const CKavrinStrEditDoc& doc,
                                           CKavrinStrEditView& view, const ExchangeChoices& initial = {})
{
    // The order matters: without a loaded document nothing is asked, and the form is settled
    // before the dialog opens, so that the table already holds what the user applied.
    if (!doc.m_bLoaded || !view.SettleBeforeCommand())
        return std::nullopt;
    std::optional<ExchangeChoices> choices = AskChoices(kind, parent, initial);
    if (!choices)
        return std::nullopt;
    const exchange::Format* format = FormatOf(*choices);
    if (!format)
        return std::nullopt;
    return ExchangeStart{std::move(*choices), *format};
}

// The languages the Export dialog gives, as tags in the case BCP 47 writes
// them; none after a message that says what is wrong with them.
std::optional<FileLanguages> LanguagesOf(const ExchangeChoices& choices)
{
    // Trimmed first, so that a field holding only blanks counts as empty and gets the message
    // below.
    const QString source = choices.sourceLanguage.trimmed();
    const QString target = choices.targetLanguage.trimmed();
    if (source.isEmpty() || target.isEmpty()) {
        AfxMessageBox(QCoreApplication::translate("ExchangeCommands", "Give the language of the original and the language of the translation, such as "
                                  "en and de."));
        return std::nullopt;
    }
    FileLanguages languages;
    // Pairs each given text with the field its tag goes to, so that both pass the same check. The
    // first bad one ends the loop with its message; with both wrong, only the source is reported.
    for (const auto& [given, tag] : {std::pair{&source, &languages.source}, std::pair{&target, &languages.target}}) {
        const std::optional<std::string> normal = NormalLanguageTag(given->toStdString());
        if (!normal) {
            AfxMessageBox(QCoreApplication::translate("ExchangeCommands", "\"%1\" is no language tag: give one such as en, de or pt-BR.").arg(*given));
            return std::nullopt;
        }
        *tag = *normal;
    }
    return languages;
}

// Turns the plan's messages into lines for the problem dialog, errors first and then warnings,
// whatever their order in the file. The positions belong to the table as passed in, so the lines
// must be used before the import changes it.
std::vector<ImportProblemLine> ProblemLines(const exchange::ImportPlan& plan, const std::string& name,
                                           const CStringTable& table)
{
    // Built once for all lines, so that each message needs only a lookup.
    const CStringKeys keys(table);
    std::vector<ImportProblemLine> lines;
    auto add = [&](const exchange::ImportMessage& message, bool warning) {
        // A message whose key cannot be parsed, or is not in the table, still gets its line, but
        // with no position to show in the form.
        const std::optional<StringKey> key = ParseKey(message.key);
        lines.push_back({Text(exchange::MessageLine(name, message) + (warning ? " (warning)" : "")), warning,
                         key ? keys.Find(*key) : std::nullopt});
    };
    for (const exchange::ImportMessage& error : plan.errors)
        add(error, false);
    for (const exchange::ImportMessage& warning : plan.warnings)
        add(warning, true);
    return lines;
}

} // namespace

void OnFileExport(QWidget* parent, const CKavrinStrEditDoc& doc, CLanguageChoice& languages, CKavrinStrEditView& view)
{
    // Kept as a copy from before the dialog: it fills in the language fields and is compared with
    // the answer afterwards.
    const FileLanguages current = languages.Current();
    ExchangeChoices initial;
    initial.sourceLanguage = QString::fromStdString(current.source);
    initial.targetLanguage = QString::fromStdString(current.target);
    const std::optional<ExchangeStart> start =
        StartExchange(CExchangeDialog::Kind::exportTexts, parent, doc, view, initial);
    if (!start)
        return;
    const ExchangeChoices& choices = start->choices;
    const std::optional<FileLanguages> given = LanguagesOf(choices);
    if (!given)
        return;
    // Languages left as they were stay the defaults, which follow the code page.
    if (*given != current)
        languages.Choose(given);
    // The empty third field leaves the settings at their defaults; the lines below fill them in.
    exchange::ExportRequest request{ToPath(choices.file), Original(choices.source, doc), {}, doc.GetPathName()};
    // The file name without its folder, such as "app.str"; a document not saved yet has no path
    // and goes out as "Untitled".
    request.settings.projectId =
        doc.GetPathName().empty() ? std::string("Untitled") : doc.GetPathName().filename().string();
    request.settings.sourceLanguage = given->source;
    request.settings.targetLanguage = given->target;
    request.settings.separator = choices.separator;
    request.settings.keepIdentical = choices.keepIdentical;
    const exchange::FileExport done =
        exchange::ExportToFile({doc.Table(), doc.GetCodePage()}, start->format, request);
    // The languages were passed on before the export ran, so a failure here does not take them
    // back.
    if (!done.result) {
        AfxMessageBox(Text(done.result.message()));
        return;
    }
    // A successful export may still carry a warning, which goes on a line of its own below the
    // summary.
    AfxMessageBox(Text(exchange::ExportSummaryLine(done.exported))
                  + (done.result.warning().empty() ? QString() : u'\n' + Text(done.result.warning())));
}

std::vector<std::uint32_t> OnFileImport(QWidget* parent, CKavrinStrEditDoc& doc, CTableHistory& history,
                                        CKavrinStrEditView& view)
{
    const std::optional<ExchangeStart> start = StartExchange(CExchangeDialog::Kind::importTexts, parent, doc, view);
    if (!start)
        return {};
    const ExchangeChoices& choices = start->choices;
    const exchange::ImportRequest request{ToPath(choices.file), Original(choices.source, doc),
                                          {choices.ignoreSource, choices.includeFuzzy}};
    // Only plans: the table stays untouched until the edit is pushed onto the history, so the
    // returns before that need nothing undone.
    exchange::FileImportPlan fromFile =
        exchange::PlanImportFromFile({doc.Table(), doc.GetCodePage()}, start->format, request);
    if (!fromFile.result) {
        AfxMessageBox(Text(fromFile.result.message()));
        return {};
    }
    exchange::ImportPlan& plan = fromFile.plan;
    // Made now, while the plan is whole, though shown last: the replacements are moved out of the
    // plan further down.
    const QString summary = Text(exchange::ImportSummaryLine(plan));
    if (!plan.errors.empty() || !plan.warnings.empty()) {
        // The lines name the file without its folder, so that the reasons stay in sight.
        const QString fileName = QFileInfo(choices.file).fileName();
        CImportErrorsDialog problems(fileName, {plan.errors.size(), plan.warnings.size(), plan.Imported()},
                                     ProblemLines(plan, fileName.toStdString(), doc.Table()),
                                     [&view](std::size_t index) { view.ShowString(static_cast<std::uint32_t>(index)); },
                                     parent);
        // Anything but accepting ends the import with an empty result and an unchanged table.
        if (RunModalDialog(problems) != QDialog::Accepted)
            return {};
    }
    // Counted, like the positions below, before the replacements are moved away.
    const std::size_t imported = plan.Imported();
    std::vector<std::uint32_t> changed;
    for (const BatchText replacement : plan.edit.replacements)
        changed.push_back(static_cast<std::uint32_t>(replacement.position));
    // With nothing to import, no empty step is added to the history; the summary is still shown.
    if (imported > 0) {
        // All replacements become a single edit, so that one undo takes back the whole import. A
        // refusal drops the batch as a whole.
        PlannedEdit planned = PlanReplaceBatch(doc.Table(), std::move(plan.edit.replacements));
        if (!planned) {
            AfxMessageBox(MessageText(planned.refusal()));
            return {};
        }
        const QString step = imported == 1 ? QCoreApplication::translate("ExchangeCommands", "Import (1 string)")
                                           : QCoreApplication::translate("ExchangeCommands", "Import (%1 strings)").arg(Text(exchange::GroupedCount(imported)));
        // Read before TakeEdit() hands the edit over to the history.
        const auto last = static_cast<std::uint32_t>(planned.index());
        history.Push(planned.TakeEdit(), step, nullptr);
        // The form shows the last string the import changed.
        view.ShowString(last, true);
    }
    AfxMessageBox(summary);
    return changed;
}

} // namespace kavrin
