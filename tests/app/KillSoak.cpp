// The real editor killed at a random moment, again and again: a driver
// process runs the window through random edits, undos, redos and typing,
// telling each step before it starts and once it is done; it is killed with
// SIGKILL, and the next start recovers the journal it left. The table must
// be the one after the last step the driver finished, or after the one in
// flight, as a model of the same steps gives it; the text box's unapplied
// text one it held in the last two seconds; and a clean save or a discard
// after the recovery leaves nothing in the recovery folder.
//
//   kill_soak [--rounds N] [--seed S]     the soak (20 rounds by default)
//   kill_soak --drive FILE SEED           the driver, as the soak runs it
#include "AppHarness.h"

#include "DocManager.h"
#include "JournalFile.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "SampleTable.h"
#include "StringTextEdit.h"
#include "TableEdits.h"
#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>
#include <sstream>

using namespace kavrin;
using kavrin::test::AppHarness;

namespace {

// One step the driver takes, as it tells it: the string it works on and the
// text it types (ASCII, so the box's text is the string's bytes).
struct Step {
    std::string kind; // goto type apply insert append remove undo redo
    std::uint32_t position = 0;
    std::string text;
    qint64 doneMs = -1; // when the soak heard it was done; -1 while in flight
    std::size_t count = 0; // the strings the driver's table held after it
};

std::string RandomWord(std::mt19937& random)
{
    std::string word;
    for (std::size_t i = 0, n = 1 + random() % 8; i < n; ++i)
        word += static_cast<char>('a' + random() % 26);
    return word;
}

void Tell(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int Drive(const QString& file, unsigned seed)
{
    AppHarness harness;
    if (!harness.Start({file}))
        return 2;
    CMainFrame& frame = harness.frame();
    CKavrinStrEditView& view = *frame.GetActiveView();
    std::mt19937 random(seed);
    bool typed = false;
    // While the box has typing of its own to undo, Edit, Undo and Redo work
    // on the box, not on the table: the driver leaves them alone then.
    bool boxTyping = false;
    for (int n = 0;; ++n) {
        const auto count = static_cast<std::uint32_t>(harness.app().GetDocument().m_records.size());
        Step step;
        step.position = view.CurrentPosition().value_or(0);
        const unsigned pick = random() % 10;
        if (typed)
            step.kind = pick < 4 ? "type" : pick < 7 ? "apply" : pick < 9 ? "insert" : "append";
        else if (boxTyping)
            step.kind = pick < 4 ? "goto" : pick < 8 ? "type" : "remove";
        else
            step.kind = pick < 2 ? "goto" : pick < 5 ? "type" : pick < 6 ? "remove" : pick < 8 ? "undo" : "redo";
        if (step.kind == "goto")
            step.position = count == 0 ? 0 : count - 1 - random() % std::min<std::uint32_t>(count, 15);
        if (step.kind == "type")
            step.text = RandomWord(random);
        Tell("begin " + step.kind + " " + std::to_string(step.position) + " " + (step.text.empty() ? "-" : step.text));
        if (step.kind == "goto")
            view.ShowString(step.position);
        else if (step.kind == "type")
            kavrin::test::TypeIntoTextBox(harness, QString::fromStdString(step.text));
        else if (step.kind == "undo" || step.kind == "redo")
            frame.findChild<QAction*>(step.kind == "undo" ? "ID_EDIT_UNDO" : "ID_EDIT_REDO")->trigger();
        else
            frame.findChild<QPushButton*>(step.kind == "apply"    ? "IDC_APPLY"
                                          : step.kind == "insert" ? "IDC_INSERT"
                                          : step.kind == "append" ? "IDC_APPEND"
                                                                  : "IDC_REMOVE")
                ->click();
        typed = view.HoldsUnappliedText();
        boxTyping = step.kind == "type" || (boxTyping && typed);
        Tell("done " + std::to_string(harness.app().GetDocument().m_records.size()));
        // Now and then the typist stops to think, long enough for the
        // typing to be written.
        QTest::qWait(step.kind == "type" && random() % 6 == 0 ? 2300 : static_cast<int>(random() % 25));
    }
}

// The table and the text box as the steps leave them.
class Model {
public:
    explicit Model(const std::filesystem::path& file) { m_doc.OnOpenDocument(file); }

    void Take(const Step& step)
    {
        const CStringTable& table = m_doc.Table();
        if (step.kind == "type") {
            m_unapplied = step.text;
            return;
        }
        if (step.kind == "apply" || step.kind == "insert" || step.kind == "append") {
            PlannedEdit plan = step.kind == "apply"    ? PlanReplaceText(table, step.position, m_unapplied.value_or(""))
                               : step.kind == "insert" ? PlanInsertString(table, step.position, m_unapplied.value_or(""))
                                                       : PlanAppendString(table, step.position, m_unapplied.value_or(""));
            if (plan) {
                Push(plan.TakeEdit());
                m_unapplied.reset();
            }
            return;
        }
        m_unapplied.reset();
        if (step.kind == "remove") {
            if (PlannedEdit plan = PlanRemoveString(table, step.position))
                Push(plan.TakeEdit());
        } else if (step.kind == "undo" && !m_undo.empty()) {
            m_redo.push_back(m_doc.Apply(std::move(m_undo.back())));
            m_undo.pop_back();
        } else if (step.kind == "redo" && !m_redo.empty()) {
            m_undo.push_back(m_doc.Apply(std::move(m_redo.back())));
            m_redo.pop_back();
        }
    }
    [[nodiscard]] const CStringTable& Table() const { return m_doc.Table(); }
    [[nodiscard]] const std::optional<std::string>& Unapplied() const { return m_unapplied; }

private:
    void Push(TableEdit edit)
    {
        m_undo.push_back(m_doc.Apply(std::move(edit)));
        m_redo.clear();
    }

    CKavrinStrEditDoc m_doc;
    std::vector<TableEdit> m_undo;
    std::vector<TableEdit> m_redo;
    std::optional<std::string> m_unapplied;
};

std::vector<Step> ReadSteps(QProcess& driver, QElapsedTimer& clock, std::vector<Step> steps)
{
    while (driver.canReadLine()) {
        const std::string line = driver.readLine().trimmed().toStdString();
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "begin") {
            Step step;
            in >> step.kind >> step.position >> step.text;
            if (step.text == "-")
                step.text.clear();
            steps.push_back(step);
        } else if (word == "done" && !steps.empty()) {
            steps.back().doneMs = clock.elapsed();
            in >> steps.back().count;
        }
    }
    return steps;
}

bool Fail(int round, const std::string& why)
{
    std::cerr << "kill_soak: round " << round << ": " << why << "\n";
    return false;
}

// The window of the last two seconds (and a half, for the machine's load):
// the unapplied texts the recovered box may hold.
bool TypedTextFits(const std::vector<Step>& steps, std::filesystem::path file, qint64 killedMs,
                   const std::optional<QString>& recovered)
{
    constexpr qint64 kWindowMs = 2500;
    Model model(file);
    std::vector<std::optional<std::string>> allowed;
    std::vector<std::string> typedInWindow;
    for (const Step& step : steps) {
        const bool inWindow = step.doneMs < 0 || step.doneMs >= killedMs - kWindowMs;
        if (inWindow && allowed.empty())
            allowed.push_back(model.Unapplied()); // the state the window began with
        model.Take(step);
        if (inWindow) {
            allowed.push_back(model.Unapplied());
            if (step.kind == "type")
                typedInWindow.push_back(step.text);
        }
    }
    if (allowed.empty())
        allowed.push_back(model.Unapplied());
    if (!recovered)
        return std::find(allowed.begin(), allowed.end(), std::nullopt) != allowed.end();
    const std::string text = recovered->toStdString();
    for (const std::optional<std::string>& one : allowed)
        if (one == text)
            return true;
    // Typing is written as it goes: a part of a word typed in the window.
    for (const std::string& word : typedInWindow)
        if (!text.empty() && word.starts_with(text))
            return true;
    return false;
}

bool SoakRound(int round, const QString& self, std::mt19937& random)
{
    kavrin::test::TempDir dir;
    const std::filesystem::path file = dir / "game.str";
    {
        CKavrinStrEditDoc sample;
        FillSampleTable(sample, {40, static_cast<std::uint64_t>(round) + 1, 10});
        if (!sample.OnSaveDocument(file))
            return Fail(round, "cannot write the sample");
    }
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString((dir / "state").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    std::filesystem::create_directory(dir / "runtime");
    std::filesystem::permissions(dir / "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((dir / "runtime").string()));

    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(self, {QStringLiteral("--drive"), kavrin::test::Path(file), QString::number(random())});
    if (!driver.waitForStarted())
        return Fail(round, "the driver does not start");
    QElapsedTimer clock;
    clock.start();
    std::vector<Step> steps;
    // Killed a random while after its window is up.
    while (steps.empty() && driver.waitForReadyRead(20000))
        steps = ReadSteps(driver, clock, steps);
    const qint64 runFor = clock.elapsed() + 100 + static_cast<qint64>(random() % 3000);
    while (clock.elapsed() < runFor && driver.state() == QProcess::Running) {
        driver.waitForReadyRead(static_cast<int>(std::max<qint64>(1, runFor - clock.elapsed())));
        steps = ReadSteps(driver, clock, steps);
    }
    ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
    const qint64 killedMs = clock.elapsed();
    driver.waitForFinished();
    steps = ReadSteps(driver, clock, steps);
    if (steps.empty())
        return Fail(round, "the driver took no step");

    // The tables the recovery may give: after the last finished step, and
    // after the one in flight.
    Model model(file);
    std::vector<CStringTable> allowed{model.Table()};
    for (const Step& step : steps) {
        model.Take(step);
        if (step.doneMs < 0)
            allowed.push_back(model.Table());
        else
            allowed.back() = model.Table();
    }

    AppHarness recovered;
    recovered.answers = {SaveAnswer::save}; // Recover
    if (!recovered.Start({kavrin::test::Path(file)}))
        return Fail(round, "the recovering editor does not start");
    if (recovered.questions.size() > 1)
        return Fail(round, "more than one question: " + recovered.questions.join('\n').toStdString());
    const CStringTable& table = recovered.app().GetDocument().Table();
    if (std::find(allowed.begin(), allowed.end(), table) == allowed.end() && std::getenv("KILL_SOAK_VERBOSE")) {
        Model each(file);
        std::cerr << "state 0 " << (each.Table() == table) << "\n";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            each.Take(steps[i]);
            std::cerr << i + 1 << " driver " << steps[i].count << " " << steps[i].kind << " " << steps[i].position << " " << steps[i].text << " "
                      << (each.Table() == table ? "MATCH" : "") << " count " << each.Table().Count() << "\n";
        }
        std::cerr << "recovered count " << table.Count() << "\n";
    }
    if (std::find(allowed.begin(), allowed.end(), table) == allowed.end())
        return Fail(round, "the recovered table is not the one after the last step (" + std::to_string(steps.size())
                               + " steps, last " + steps.back().kind + ")");
    CKavrinStrEditView& view = *recovered.frame().GetActiveView();
    const std::optional<QString> box =
        view.HoldsUnappliedText() ? std::optional<QString>(view.TextBox()->toPlainText()) : std::nullopt;
    if (!TypedTextFits(steps, file, killedMs, box))
        return Fail(round, "the recovered box holds \"" + box.value_or("(nothing unapplied)").toStdString()
                               + "\", not a text of the last two seconds");

    // Nothing is left behind after a clean save or a discard.
    CDocManager& documents = recovered.app().GetDocManager();
    recovered.answers = {SaveAnswer::discard, SaveAnswer::discard};
    const bool ended = round % 2 == 0 ? documents.OnFileSave() : documents.OnFileNew();
    if (!ended)
        return Fail(round, "the recovered document could not be saved or closed");
    std::error_code error;
    if (!std::filesystem::is_empty(RecoveryFolder(), error))
        return Fail(round, std::string("the recovery folder is not empty after ") + (round % 2 == 0 ? "a save" : "a discard"));
    if (std::getenv("KILL_SOAK_VERBOSE"))
        std::cout << "round " << round << ": " << steps.size() << " steps, last " << steps.back().kind
                  << (steps.back().doneMs < 0 ? " in flight" : " done") << ", recovered"
                  << (box ? " with typed text" : "") << std::endl;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--drive"))
        return Drive(args[2], args[3].toUInt());
    int rounds = 20;
    unsigned seed = std::random_device{}();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--rounds"))
            rounds = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--seed"))
            seed = args[i + 1].toUInt();
    }
    std::cout << "kill_soak: " << rounds << " rounds, seed " << seed << std::endl;
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round)
        if (!SoakRound(round, QCoreApplication::applicationFilePath(), random))
            return 1;
    std::cout << "kill_soak: " << rounds << " kills, every recovery as the steps left it" << std::endl;
    return 0;
}
