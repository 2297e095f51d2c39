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
#include "TimingReporter.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "SampleTable.h"
#include "StringFinder.h"
#include "StringListModel.h"
#include "StringTextEdit.h"
#include "TableEdits.h"
#include "TableHistory.h"

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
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
    QApplication application(argc, argv);
    CLI::App app("Measures the string list's filter, Find Next and Replace All.", "kavrin_list_bench");
    std::size_t large = 1'000'000;
    std::size_t small = 30'000;
    app.add_option("--strings", large, "strings in the large table (filter_ms_1m, find_ms_1m)")->capture_default_str();
    app.add_option("--small", small, "strings in the small table (replace_all_ms_30k)")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    Window large1m(large);
    Window small30k(small);
    const QString letter = HalfTheTableLetter(large1m.doc);
    RegisterFilter(large1m.doc, letter, "filter_letter_1m");
    RegisterFilter(large1m.doc, QStringLiteral("sword"), "filter_word_1m");
    RegisterFilter(large1m.doc, QStringLiteral("dragonfly"), "filter_nothing_1m");
    RegisterFind(large1m);
    RegisterReplaceAll(small30k);

    int benchArgc = 1;
    benchmark::Initialize(&benchArgc, argv);
    kavrin::bench::TimingReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    double filter = 0;
    for (const char* name : {"filter_letter_1m", "filter_word_1m", "filter_nothing_1m"})
        filter = times.Seconds(name) < 0 || filter < 0 ? -1 : std::max(filter, times.Seconds(name));
    PrintFigure("filter_ms_1m", filter);
    PrintFigure("find_ms_1m", times.Seconds("find_next_1m"));
    PrintFigure("replace_all_ms_30k", times.Seconds("replace_all_30k"));
    return 0;
}
