/*
 * Fills the translation memory from a pair of string files or from a TMX file, writes it out as
 * TMX, and drops what came from one file. Each job asks for its files first, then hands the memory
 * work to RunWithProgress as a lambda that fills the job's locals, and reports from those locals
 * afterwards. Units are stored with the path of the file they came from, put in one form by
 * Canonical, and a removal looks them up by that same form. The memory can be null inside the
 * work, so each lambda tests it.
 */
#include "MemoryToolCommand.h"

#include "Export.h"
#include "FileDialogs.h"
#include "LanguageChoice.h"
#include "MemoryDialog.h"
#include "MemoryProgress.h"
#include "MemoryService.h"
#include "MemoryTmx.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "PathText.h"
#include "StringFileRead.h"
#include "TranslationPairs.h"

#include <QCoreApplication>

#include <chrono>
#include <filesystem>

namespace kavrin {

namespace {

// No object of it is made: it only gives the free functions here a tr with a context of its own.
// Renaming it would detach translations filed under that context.
class CMemoryToolCommand {
    Q_DECLARE_TR_FUNCTIONS(CMemoryToolCommand)
};

// A function rather than a constant, so that the filter text is translated at the time of the
// call.
DocumentFileType TmxType() { return {CMemoryToolCommand::tr("TMX files (*.tmx)"), QStringLiteral(".tmx")}; }

QString Count(std::size_t count) { return QString::fromStdString(exchange::GroupedCount(count)); }

// Makes the path absolute, then resolves links and dot parts as far as the path exists: with b a
// plain folder, /a/b/../c.tmx becomes /a/c.tmx. Adding, importing and removing must all go through
// here, or a removal would not match the stored origin. If resolving fails the text is empty.
std::string Canonical(const QString& path)
{
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(ToPath(path)), ignored).string();
}

// The message of a result that is not ok or cancelled, or empty.
QString Trouble(const memory::MemoryResult& result)
{
    // An empty text alone does not prove success, since it also stands for a cancelled run.
    return result.ok() || result.kind == memory::MemoryResult::Kind::cancelled ? QString()
                                                                                : QString::fromStdString(result.message);
}

void Refresh(CMemoryDialog& dialog, CMemoryService& service)
{
    memory::MemoryStats stats;
    // The posted work writes to a local by reference, so Finish has to come before stats is read
    // and before this function returns. Without a memory the default counts are shown.
    service.Post([&stats](memory::CTranslationMemory* memory) {
        if (memory)
            memory->Stats(stats);
    });
    service.Finish();
    dialog.ShowStats(stats);
}

void AddFiles(QWidget* parent, CMemoryService& service, const std::function<CodePage(const QString&)>& codePageOf)
{
    CMemoryFilesDialog choose(codePageOf, parent);
    if (RunModalDialog(choose) != QDialog::Accepted)
        return;
    // Both files are read before any work starts, so an unreadable one ends the job with the
    // memory untouched. If both fail, only the original's message is shown.
    const StringFileRead original = ReadStringFile(ToPath(choose.Original()));
    const StringFileRead translation = ReadStringFile(ToPath(choose.Translation()));
    for (const StringFileRead* read : {&original, &translation})
        if (!read->result) {
            AfxMessageBox(QString::fromStdString(read->result.message()));
            return;
        }
    // The translation and its page go first, the original and its page second. The origin is the
    // translation's path, so that is the file to pick when these units are to be removed again.
    const std::vector<memory::UnitToAdd> units = memory::UnitsOfTranslation(
        {translation.table, choose.TranslationPage(), original.table, choose.OriginalPage()},
        Canonical(choose.Translation()));
    // The dialog is not asked for languages: they follow from the translation's code page and the
    // user's language.
    const FileLanguages languages = DefaultLanguages(choose.TranslationPage(), CLanguageChoice::UserLanguage());
    memory::AddCounts counts;
    memory::MemoryResult result;
    // The lambda fills counts and result by reference and they are read right below, so the work
    // must be over when RunWithProgress returns.
    RunWithProgress(parent, service, CMemoryToolCommand::tr("Adding the translation to the memory..."),
                    [&](memory::CTranslationMemory* memory, const memory::Progress& progress) {
                        if (memory)
                            result = memory->Add(languages, units, &counts, progress);
                    });
    // A failure shows its message, a success the counts, and a cancelled run nothing.
    if (const QString trouble = Trouble(result); !trouble.isEmpty())
        AfxMessageBox(trouble);
    else if (result.ok())
        AfxMessageBox(CMemoryToolCommand::tr("Added %1 units to the memory (%2 there already).")
                          .arg(Count(counts.added), Count(counts.updated)));
}

void ImportTmx(QWidget* parent, CMemoryService& service)
{
    const QString file = PromptForOpenFileName(parent, TmxType(), CMemoryToolCommand::tr("Import TMX"));
    if (file.isEmpty())
        return;
    const exchange::TmxRead read = exchange::ReadTmxFile(ToPath(file));
    if (!read.ok()) {
        AfxMessageBox(QString::fromStdString(read.error));
        return;
    }
    // The import is all or nothing: one unit with a problem stops the whole file before the memory
    // is touched. Only the first problem is spelled out, the rest are just counted.
    if (!read.problems.empty()) {
        const exchange::EntryProblem& first = read.problems.front();
        AfxMessageBox(CMemoryToolCommand::tr("Nothing was imported: %1 units cannot be taken as they stand, the first "
                                             "at line %2: %3.")
                          .arg(Count(read.problems.size()))
                          .arg(first.line)
                          .arg(QString::fromStdString(first.reason)));
        return;
    }
    // Taken once, in seconds, so that the whole import is given the same time.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::vector<memory::MemoryUnit> units = memory::UnitsFromTmx(read.units, Canonical(file), now);
    memory::AddCounts counts;
    memory::MemoryResult result;
    RunWithProgress(parent, service, CMemoryToolCommand::tr("Importing the TMX file..."),
                    [&](memory::CTranslationMemory* memory, const memory::Progress& progress) {
                        if (memory)
                            result = memory->Import(units, &counts, progress);
                    });
    if (const QString trouble = Trouble(result); !trouble.isEmpty())
        AfxMessageBox(trouble);
    else if (result.ok())
        AfxMessageBox(CMemoryToolCommand::tr("Imported %1 units (%2 there already).")
                          .arg(Count(counts.added), Count(counts.updated)));
}

void ExportTmx(QWidget* parent, CMemoryService& service)
{
    const QString file = PromptForSaveFileName(parent, QStringLiteral("memory.tmx"), TmxType());
    if (file.isEmpty())
        return;
    std::vector<memory::MemoryUnit> units;
    memory::MemoryResult result;
    // Only the gathering of units runs behind the progress. The file is written afterwards from
    // the local copy, with a failure message of its own.
    RunWithProgress(parent, service, CMemoryToolCommand::tr("Exporting the memory..."),
                    [&](memory::CTranslationMemory* memory, const memory::Progress&) {
                        if (memory)
                            result = memory->Units(std::nullopt, units);
                    });
    if (const QString trouble = Trouble(result); !trouble.isEmpty()) {
        AfxMessageBox(trouble);
        return;
    }
    if (const Result written = exchange::WriteTmxFile(ToPath(file), memory::TmxOfUnits(units)); !written)
        AfxMessageBox(QString::fromStdString(written.message()));
    else
        AfxMessageBox(CMemoryToolCommand::tr("Exported %1 units.").arg(Count(units.size())));
}

void RemoveFile(QWidget* parent, CMemoryService& service)
{
    // Any file type can be picked, because an origin may be a string file or a TMX file.
    const QString file = PromptForOpenFileName(parent, {CMemoryToolCommand::tr("All files (*)"), {}},
                                               CMemoryToolCommand::tr("Remove What Came From a File"));
    if (file.isEmpty())
        return;
    std::size_t removed = 0;
    memory::MemoryResult result;
    const std::string path = Canonical(file);
    RunWithProgress(parent, service, CMemoryToolCommand::tr("Removing what came from the file..."),
                    [&](memory::CTranslationMemory* memory, const memory::Progress&) {
                        if (memory)
                            result = memory->RemoveOrigin(path, &removed);
                    });
    if (const QString trouble = Trouble(result); !trouble.isEmpty())
        AfxMessageBox(trouble);
    else if (result.ok())
        AfxMessageBox(CMemoryToolCommand::tr("Removed %1 units left with no other origin.").arg(Count(removed)));
}

} // namespace

void OnToolsMemory(QWidget* parent, CMemoryService& service, const std::function<CodePage(const QString&)>& codePageOf)
{
    // The buttons' work needs the dialog as parent, yet has to be passed to its constructor. The
    // lambdas therefore hold a reference to this pointer and read it when a button is pressed, by
    // which time it is set.
    CMemoryDialog* shown = nullptr;
    // Wraps a job so that the counts are read anew after it, even if it was cancelled or failed.
    // What it captures by reference lives on this stack frame, which outlasts the modal dialog.
    const auto then = [&shown, &service](auto work) {
        return [&shown, &service, work] {
            work();
            Refresh(*shown, service);
        };
    };
    CMemoryDialog dialog(QString::fromStdString(service.Path()),
                         {then([&] { AddFiles(shown, service, codePageOf); }), then([&] { ImportTmx(shown, service); }),
                          then([&] { ExportTmx(shown, service); }), then([&] { RemoveFile(shown, service); })},
                         parent);
    shown = &dialog;
    Refresh(dialog, service);
    RunModalDialog(dialog);
}

} // namespace kavrin
