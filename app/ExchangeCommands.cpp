#include "ExchangeCommands.h"

#include "ExchangeDialog.h"
#include "Export.h"
#include "File.h"
#include "Format.h"
#include "Import.h"
#include "ImportErrorsDialog.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "PathText.h"
#include "StringKey.h"
#include "TableEdits.h"
#include "TableHistory.h"
#include "WholeFile.h"

#include <QObject>

#include <filesystem>
#include <memory>

namespace kavrin {

namespace {


QString Text(const std::string& text) { return QString::fromStdString(text); }

std::optional<exchange::Format> FormatOf(const ExchangeChoices& choices)
{
    if (choices.format)
        return choices.format;
    if (const std::optional<exchange::Format> format = exchange::FormatFromPath(ToPath(choices.file)))
        return format;
    AfxMessageBox(QObject::tr("Cannot tell the format of %1 from its name: choose PO, XLIFF or CSV, or name it .po, "
                              ".xlf or .csv.")
                      .arg(Text(DisplayName(ToPath(choices.file)))));
    return std::nullopt;
}

// The original-language file, read when one is chosen; false after telling
// why it cannot be.
bool ReadOriginal(const QString& path, std::unique_ptr<CKavrinStrEditDoc>& original)
{
    if (path.isEmpty())
        return true;
    original = std::make_unique<CKavrinStrEditDoc>();
    if (const Result read = original->OnOpenDocument(ToPath(path)); !read) {
        AfxMessageBox(Text(read.message()));
        return false;
    }
    return true;
}

// The original is read in the open document's code page: the dialogs offer
// no choice of its own.
std::optional<exchange::CodedTable> Coded(const std::unique_ptr<CKavrinStrEditDoc>& original,
                                          const CKavrinStrEditDoc& doc)
{
    if (!original)
        return std::nullopt;
    return exchange::CodedTable{original->Table(), doc.GetCodePage()};
}

std::optional<ExchangeChoices> AskChoices(CExchangeDialog::Kind kind, QWidget* parent)
{
    CExchangeDialog dialog(kind, parent);
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choices();
}

// What export and import both start with: the form's unapplied text settled,
// the dialog's choices, the format they name and the original-language file
// when one is chosen. None after a cancel or a message that says why not.
struct ExchangeStart {
    ExchangeChoices choices;
    exchange::Format format;
    std::unique_ptr<CKavrinStrEditDoc> original;
};

std::optional<ExchangeStart> StartExchange(CExchangeDialog::Kind kind, QWidget* parent, const CKavrinStrEditDoc& doc,
                                           CKavrinStrEditView& view)
{
    if (!doc.m_bLoaded || !view.SettleUnappliedText())
        return std::nullopt;
    std::optional<ExchangeChoices> choices = AskChoices(kind, parent);
    if (!choices)
        return std::nullopt;
    const std::optional<exchange::Format> format = FormatOf(*choices);
    std::unique_ptr<CKavrinStrEditDoc> original;
    if (!format || !ReadOriginal(choices->source, original))
        return std::nullopt;
    return ExchangeStart{std::move(*choices), *format, std::move(original)};
}

std::vector<ImportProblemLine> ProblemLines(const exchange::ImportPlan& plan, const std::string& name,
                                           const CStringTable& table)
{
    const CStringKeys keys(table);
    std::vector<ImportProblemLine> lines;
    auto add = [&](const exchange::ImportMessage& message, const char* suffix) {
        const std::optional<StringKey> key = ParseKey(message.key);
        lines.push_back({Text(exchange::MessageLine(name, message) + suffix), key ? keys.Find(*key) : std::nullopt});
    };
    for (const exchange::ImportMessage& error : plan.errors)
        add(error, "");
    for (const exchange::ImportMessage& warning : plan.warnings)
        add(warning, " (warning)");
    return lines;
}

} // namespace

void OnFileExport(QWidget* parent, const CKavrinStrEditDoc& doc, CKavrinStrEditView& view)
{
    std::optional<ExchangeStart> start = StartExchange(CExchangeDialog::Kind::exportTexts, parent, doc, view);
    if (!start)
        return;
    const ExchangeChoices& choices = start->choices;
    const exchange::Format format = start->format;
    const std::unique_ptr<CKavrinStrEditDoc>& original = start->original;

    exchange::ExportSettings settings;
    settings.format = format;
    settings.projectId = doc.GetPathName().empty() ? std::string("Untitled") : doc.GetPathName().filename().string();
    settings.sourceLanguage = choices.sourceLanguage.toStdString();
    settings.targetLanguage = choices.targetLanguage.toStdString();
    const std::optional<exchange::CodedTable> source = Coded(original, doc);
    const exchange::ExportResult result =
        exchange::BuildExport({doc.Table(), doc.GetCodePage()}, source ? &*source : nullptr, settings);
    const exchange::WrittenFile written = exchange::WriteCatalogue(format, result.catalogue);
    const Result saved =
        written.ok() ? WriteWholeFile(ToPath(choices.file), written.bytes) : Result::Error(written.error);
    if (!saved) {
        AfxMessageBox(Text(saved.message()));
        return;
    }
    AfxMessageBox(Text(exchange::ExportSummaryLine(result)) + (saved.warning().empty() ? QString()
                                                                : u'\n' + Text(saved.warning())));
}

void OnFileImport(QWidget* parent, CKavrinStrEditDoc& doc, CTableHistory& history, CKavrinStrEditView& view)
{
    std::optional<ExchangeStart> start = StartExchange(CExchangeDialog::Kind::importTexts, parent, doc, view);
    if (!start)
        return;
    const ExchangeChoices& choices = start->choices;
    const exchange::Format format = start->format;
    const std::unique_ptr<CKavrinStrEditDoc>& original = start->original;
    std::string bytes;
    if (const Result read = ReadWholeFile(ToPath(choices.file), bytes); !read) {
        AfxMessageBox(Text(read.message()));
        return;
    }
    const std::string name = DisplayName(ToPath(choices.file));
    const exchange::TranslationRead translation = exchange::ReadTranslation(format, bytes, name);
    if (!translation.ok()) {
        AfxMessageBox(Text(translation.error));
        return;
    }
    const std::optional<exchange::CodedTable> source = Coded(original, doc);
    exchange::ImportPlan plan = exchange::PlanImport({doc.Table(), doc.GetCodePage()}, translation.translation,
                                                     source ? &*source : nullptr,
                                                     {choices.ignoreSource, choices.includeFuzzy});
    const QString summary = Text(exchange::ImportSummaryLine(plan));
    if (!plan.errors.empty() || !plan.warnings.empty()) {
        CImportErrorsDialog problems(summary, ProblemLines(plan, name, doc.Table()), plan.Imported() > 0,
                                     [&view](std::size_t index) { view.ShowString(static_cast<std::uint32_t>(index)); }, parent);
        if (RunModalDialog(problems) != QDialog::Accepted)
            return;
    }
    const std::size_t imported = plan.Imported();
    if (imported > 0) {
        PlannedEdit planned = PlanReplaceTexts(doc.Table(), std::move(plan.edit.replacements));
        if (!planned) {
            AfxMessageBox(Text(planned.message()));
            return;
        }
        const QString step = imported == 1 ? QObject::tr("Import (1 string)")
                                           : QObject::tr("Import (%1 strings)").arg(Text(exchange::GroupedCount(imported)));
        history.Push(planned.TakeEdit(), step, nullptr);
    }
    AfxMessageBox(summary);
}

} // namespace kavrin
