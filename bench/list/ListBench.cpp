// kavrin_list_bench: the string list's filter, Find Next and Replace All on
// large tables, through the editor's own classes (headless). Prints one
// "NAME VALUE" line per figure; bench/run adds them to its figures.
//
//   filter_ms_1m        from setting the filter text to the list holding the
//                       result, the slowest of a one-letter query (the letter
//                       nearest to matching half the strings), a word and a
//                       word that matches nothing
//   find_ms_1m          Find Next from position 0 to the one match, near the end
//   replace_all_ms_30k  Replace All of a common word, the list attached
//   replace_all_ms_1m, undo_replace_all_ms_1m
//                       Replace All of "the" (about two strings in five) on
//                       the 1,000,000-string table with the string list
//                       shown, and its Undo
//   edit_rss_ratio_1m   (--edit-rss FILE, in a process of its own) what File,
//                       Open of FILE, Replace All of "the", its Undo, Replace
//                       All again and Save add to the resident memory at
//                       their peak, over the file's size
//   original_open_ratio_1m
//                       File, Open Original of a 1,000,000-string original
//                       beside a file of as many strings, half of them
//                       translated, until every state is known, over File,
//                       Open of that original in the editor
#include "ProcessMemory.h"
#include "TimingReporter.h"

#include "DocManager.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "OpenStringFile.h"
#include "RecentFileList.h"
#include "SampleTable.h"
#include "StringFinder.h"
#include "StringListModel.h"
#include "StringTextEdit.h"
#include "TableEdits.h"
#include "TableHistory.h"
#include "TranslationOriginal.h"

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QTableView>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

using namespace kavrin;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20261218;
constexpr const char* kRareWord = "Quetzalcoatl";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Register(const std::string& name, std::function<void(benchmark::State&)> run, int iterations)
{
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

// The letter whose strings come nearest to half the table.
QString HalfTheTableLetter(CKavrinStrEditDoc& doc)
{
    CStringListModel model(doc);
    model.SetBackgroundScanSize(SIZE_MAX);
    QString best;
    int bestDistance = INT_MAX;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        model.SetFilter(QString(QLatin1Char(letter)), {});
        const int distance = std::abs(model.rowCount() - static_cast<int>(doc.m_nStringCount / 2));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = QString(QLatin1Char(letter));
        }
    }
    return best;
}

void RegisterFilter(CKavrinStrEditDoc& doc, const QString& query, const std::string& name)
{
    Register(name, [&doc, query](benchmark::State& state) {
        CStringListModel model(doc);
        for (auto _ : state) {
            model.SetFilter(QString(), {});
            const auto start = Clock::now();
            model.SetFilter(query, {});
            while (model.Searching())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            state.SetIterationTime(SecondsSince(start));
        }
        state.SetLabel(std::to_string(model.rowCount()) + " rows");
    }, 10);
}

struct Window {
    explicit Window(std::size_t strings)
    {
        FillSampleTable(doc, {strings, kSeed, std::nullopt});
        doc.AddView(&form);
        form.OnInitialUpdate();
    }
    ~Window() { doc.RemoveView(&form); }
    CKavrinStrEditDoc doc;
    CKavrinStrEditView form;
    CTableHistory history{doc};
};

// On the heap, as the editor's window holds it: where the query every
// string is tested with lies beside the scan's own stack frames, the scan
// can take a fifth longer or not, as the layout falls.
std::unique_ptr<CStringFinder> MakeFinder(Window& window)
{
    return std::make_unique<CStringFinder>(window.doc, window.history, window.form);
}

void RegisterFind(Window& window)
{
    Register("find_next_1m", [&window](benchmark::State& state) {
        const std::size_t target = window.doc.m_nStringCount - 5;
        window.doc.Apply(PlanReplaceText(window.doc.Table(), target, std::string("A ") + kRareWord + ".").TakeEdit());
        const auto finder = MakeFinder(window);
        finder->SetQuery(QString::fromLatin1(kRareWord), {});
        for (auto _ : state) {
            window.form.ShowString(0, true);
            const auto start = Clock::now();
            finder->FindNext(false);
            state.SetIterationTime(SecondsSince(start));
            if (window.form.CurrentPosition() != target)
                state.SkipWithError("Find Next did not find the word");
        }
    }, 20);
}

void RegisterReplaceAll(Window& window)
{
    Register("replace_all_30k", [&window](benchmark::State& state) {
        const CStringTable original = window.doc.Table();
        CStringListModel list(window.doc);
        const auto finder = MakeFinder(window);
        finder->SetQuery(QStringLiteral("the"), {true, true, false});
        finder->SetReplacement(QStringLiteral("THE"));
        QString report;
        QObject::connect(finder.get(), &CStringFinder::report, [&report](const QString& text) { report = text; });
        for (auto _ : state) {
            window.doc.LoadTable(original);
            window.form.OnInitialUpdate();
            list.OnInitialUpdate();
            const auto start = Clock::now();
            finder->ReplaceAll();
            state.SetIterationTime(SecondsSince(start));
        }
        state.SetLabel(report.toStdString());
    }, 20);
}

// The string list as the window shows it, beside the form.
struct ShownList {
    explicit ShownList(CKavrinStrEditDoc& doc) : model(doc)
    {
        view.setModel(&model);
        view.resize(600, 800);
        view.show();
        model.OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    CStringListModel model;
    QTableView view;
};

// Each iteration replaces all and undoes it, the list shown; the counter
// "undo" is the undo's time.
void RegisterReplaceAllAndUndo(Window& window)
{
    benchmark::RegisterBenchmark("replace_all_1m", [&window](benchmark::State& state) {
        ShownList list(window.doc);
        const auto finder = MakeFinder(window);
        finder->SetQuery(QStringLiteral("the"), {true, true, false});
        finder->SetReplacement(QStringLiteral("THE"));
        QString report;
        QObject::connect(finder.get(), &CStringFinder::report, [&report](const QString& text) { report = text; });
        double undoSeconds = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            finder->ReplaceAll();
            QCoreApplication::processEvents();
            state.SetIterationTime(SecondsSince(start));
            if (!window.history.CanUndo()) {
                state.SkipWithError("Replace All replaced nothing");
                break;
            }
            start = Clock::now();
            window.history.Undo();
            QCoreApplication::processEvents();
            undoSeconds += SecondsSince(start);
        }
        state.counters["undo"] = benchmark::Counter(undoSeconds, benchmark::Counter::kAvgIterations);
        state.SetLabel(report.toStdString());
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

// The open file as the editor holds it: its document, original and
// history, the document commands, the form and the string list.
struct EditorFile {
    EditorFile()
    {
        file.Document().AddView(&form);
        form.SetUndoHistory(&file.History());
        form.SetOriginal(&file.Original());
        list.SetOriginal(&file.Original());
    }
    ~EditorFile() { file.Document().RemoveView(&form); }
    // File, Open as the editor carries it out, up to the window showing the file.
    bool Open(const std::filesystem::path& path)
    {
        if (!manager.OpenDocumentFile(QString::fromStdString(path.string())))
            return false;
        form.OnInitialUpdate();
        list.OnInitialUpdate();
        return true;
    }

    COpenStringFile file;
    CRecentFileList recent;
    CDocManager manager{file, recent, DocumentFileType{QStringLiteral("Kavrin String File (*.str)"), QStringLiteral(".str")}};
    CKavrinStrEditView form;
    CStringListModel list{file.Document()};
};

// The large table saved as the original, and a copy of it with every other
// text translated as the file the original is opened beside.
struct OriginalFiles {
    std::filesystem::path original;
    std::filesystem::path translation;
};

OriginalFiles WriteOriginalFiles(const CKavrinStrEditDoc& doc, const std::filesystem::path& workDir)
{
    const OriginalFiles files{workDir / "original-open-1m.str", workDir / "translation-open-1m.str"};
    CKavrinStrEditDoc original;
    original.LoadTable(doc.Table());
    std::vector<StringRecord> records(doc.Table().begin(), doc.Table().end());
    for (std::size_t i = 0; i < records.size(); i += 2)
        SetRecordText(records[i], "\xDC" "bersetzt: " + std::string(TextOf(records[i])));
    CKavrinStrEditDoc translation;
    translation.LoadTable(CStringTable(std::move(records)));
    if (!original.OnSaveDocument(files.original) || !translation.OnSaveDocument(files.translation))
        throw std::runtime_error("the original and its translation were not written");
    return files;
}

// Each iteration opens the original beside the translation, and opens the
// original in the editor as a file of its own, one after the other, so that
// what else the machine is doing weighs on both alike; the counter "ratio"
// is the one's time over the other's.
void RegisterOriginalOpen(const OriginalFiles& files)
{
    benchmark::RegisterBenchmark("original_open_1m", [files](benchmark::State& state) {
        EditorFile translating;
        EditorFile plain;
        if (!translating.Open(files.translation)) {
            state.SkipWithError("the translation was not opened");
            return;
        }
        CTranslationOriginal& original = translating.file.Original();
        double openSeconds = 0;
        double loadSeconds = 0;
        for (auto _ : state) {
            plain.manager.OnFileNew();
            auto start = Clock::now();
            if (!plain.Open(files.original)) {
                state.SkipWithError("the original was not opened as a file");
                return;
            }
            loadSeconds += SecondsSince(start);
            original.Close();
            start = Clock::now();
            original.Open(QString::fromStdString(files.original.string()), CodePage::Windows1252());
            while (!original.States()) {
                if (!original.IsOpen() && !original.Reading()) {
                    state.SkipWithError("the original was not opened");
                    return;
                }
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            const double seconds = SecondsSince(start);
            openSeconds += seconds;
            state.SetIterationTime(seconds);
        }
        if (loadSeconds > 0)
            state.counters["ratio"] = openSeconds / loadSeconds;
    })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// File, Open, Replace All of "the", Undo, Replace All and Save as the editor
// carries them out, the list shown; what they add to the resident memory at
// their peak, over the file's size.
double EditMemoryRatio(const std::filesystem::path& path, const std::filesystem::path& workDir)
{
    const std::size_t before = kavrin::bench::StatusBytes("VmRSS:");
    EditorFile editor;
    if (!editor.Open(path))
        throw std::runtime_error("the file was not opened");
    QTableView view;
    view.setModel(&editor.list);
    view.show();
    QCoreApplication::processEvents();
    CStringFinder finder(editor.file.Document(), editor.file.History(), editor.form);
    finder.SetQuery(QStringLiteral("the"), {true, true, false});
    finder.SetReplacement(QStringLiteral("THE"));
    finder.ReplaceAll();
    QCoreApplication::processEvents();
    editor.file.History().Undo();
    QCoreApplication::processEvents();
    finder.ReplaceAll();
    QCoreApplication::processEvents();
    if (!editor.file.Document().OnSaveDocument(workDir / "edit-rss-saved.str"))
        throw std::runtime_error("the file was not saved");
    QCoreApplication::processEvents();
    return static_cast<double>(kavrin::bench::StatusBytes("VmHWM:") - before) / static_cast<double>(std::filesystem::file_size(path));
}

void PrintFigure(const char* name, double seconds)
{
    if (seconds < 0)
        std::printf("%s failed\n", name);
    else
        std::printf("%s %.3f\n", name, seconds * 1000);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The document commands keep their recent files in a profile of the
    // bench's own, not the user's.
    const std::filesystem::path profile = std::filesystem::temp_directory_path() / "kavrin-list-bench-profile";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(profile.string()));
    QApplication application(argc, argv);
    CLI::App app("Measures the string list's filter, Find Next and Replace All.", "kavrin_list_bench");
    std::size_t large = 1'000'000;
    std::size_t small = 30'000;
    app.add_option("--strings", large, "strings in the large table (filter_ms_1m, find_ms_1m)")->capture_default_str();
    app.add_option("--small", small, "strings in the small table (replace_all_ms_30k)")->capture_default_str();
    std::filesystem::path workDir = std::filesystem::temp_directory_path();
    app.add_option("--work", workDir, "folder for the original of original_open_ratio_1m")->capture_default_str();
    std::string only;
    app.add_option("--filter", only, "run only the benchmarks whose name matches this regular expression");
    std::filesystem::path editRssOf;
    app.add_option("--edit-rss", editRssOf, "only open this file, edit and save it, and print edit_rss_ratio_1m")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    if (!editRssOf.empty()) {
        std::printf("edit_rss_ratio_1m %.3f\n", EditMemoryRatio(editRssOf, workDir));
        return 0;
    }

    Window large1m(large);
    Window small30k(small);
    const QString letter = HalfTheTableLetter(large1m.doc);
    RegisterFilter(large1m.doc, letter, "filter_letter_1m");
    RegisterFilter(large1m.doc, QStringLiteral("sword"), "filter_word_1m");
    RegisterFilter(large1m.doc, QStringLiteral("dragonfly"), "filter_nothing_1m");
    RegisterFind(large1m);
    RegisterReplaceAll(small30k);
    RegisterReplaceAllAndUndo(large1m);
    RegisterOriginalOpen(WriteOriginalFiles(large1m.doc, workDir));

    std::string filterFlag = "--benchmark_filter=" + only;
    std::vector<char*> benchArgs = {argv[0]};
    if (!only.empty())
        benchArgs.push_back(filterFlag.data());
    int benchArgc = static_cast<int>(benchArgs.size());
    benchmark::Initialize(&benchArgc, benchArgs.data());
    kavrin::bench::TimingReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    double filter = 0;
    for (const char* name : {"filter_letter_1m", "filter_word_1m", "filter_nothing_1m"})
        filter = times.Seconds(name) < 0 || filter < 0 ? -1 : std::max(filter, times.Seconds(name));
    PrintFigure("filter_ms_1m", filter);
    PrintFigure("find_ms_1m", times.Seconds("find_next_1m"));
    PrintFigure("replace_all_ms_30k", times.Seconds("replace_all_30k"));
    PrintFigure("replace_all_ms_1m", times.Seconds("replace_all_1m"));
    PrintFigure("undo_replace_all_ms_1m", times.Seconds("replace_all_1m/undo"));
    const double ratio = times.Seconds("original_open_1m/ratio");
    if (ratio < 0)
        std::printf("original_open_ratio_1m failed\n");
    else
        std::printf("original_open_ratio_1m %.3f\n", ratio);
    return 0;
}
