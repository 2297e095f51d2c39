// The real program started where there is no display: --help and --version
// answer, every other start says why it cannot open a window and ends with
// status 1, never with an abort.
#include "TestFiles.h"

#include <QProcess>
#include <QtTest>

using kavrin::test::TempDir;

namespace {

// The initial values describe a run that did not end by itself, so when RunProgram gives up early
// the first check on status already fails.
struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// The program in the tests' private home, without DISPLAY, WAYLAND_DISPLAY,
// QT_QPA_PLATFORM and a session type, plus the given variables.
Run RunProgram(const QStringList& args, const QStringList& variables, const QString& runtimeDir)
{
    // The changes go into a copy of the environment that is handed to the child alone; the test
    // process keeps its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    // A Wayland client without WAYLAND_DISPLAY still tries the default socket in XDG_RUNTIME_DIR,
    // so removing the variable is not enough on a desktop that runs Wayland. An empty directory of
    // the test's own closes that way too.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // Each entry is split at its first '=' only: "QT_QPA_PLATFORM=wayland;xcb" gives that name and
    // "wayland;xcb", and a further '=' would stay in the value. This comes after the removal
    // above, so a row can put DISPLAY back with a value of its own.
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KAVRINSTREDIT), args);
    Run run;
    // False on a time-out of 60 seconds and also when the program could not be started; both
    // return the initial values of Run.
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void textSwitchesAnswer_data();
    void textSwitchesAnswer();
    void otherStartsSayWhyAndEnd_data();
    void otherStartsSayWhyAndEnd();
};

void NoDisplayTest::textSwitchesAnswer_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out"); // a part of standard output
    QTest::newRow("--help") << QStringList{"--help"} << QStringLiteral("--print-to <PRINTER>");
    QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("kavrinstredit 1.0\n");
    // A Qt option stands before the switch here, so the switch must be answered wherever it comes
    // in the arguments.
    QTest::newRow("--version on the offscreen platform")
        << QStringList{"-platform", "offscreen", "--version"} << QStringLiteral("kavrinstredit 1.0\n");
}

void NoDisplayTest::textSwitchesAnswer()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    TempDir runtime;
    const Run run = RunProgram(args, {}, QString::fromStdString(runtime.path().string()));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    // Standard error need not be empty, but it may not speak of a display: these switches must be
    // answered without that complaint.
    QVERIFY2(!run.err.contains(QStringLiteral("display")), qPrintable(run.err));
}

void NoDisplayTest::otherStartsSayWhyAndEnd_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("reason"); // what the parentheses hold, or a part of it
    const QString noDisplay = QStringLiteral("DISPLAY is not set");
    QTest::newRow("no argument") << QStringList{} << QStringList{} << noDisplay;
    QTest::newRow("a file") << QStringList{"game.str"} << QStringList{} << noDisplay;
    QTest::newRow("--print") << QStringList{"--print", "game.str"} << QStringList{} << noDisplay;
    QTest::newRow("xcb chosen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << noDisplay;
    QTest::newRow("wayland chosen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland"}
                                    << QStringLiteral("WAYLAND_DISPLAY is not set");
    // Qt reads the semicolon as a list of platforms to try in turn, so the reason has to name the
    // variables of both.
    QTest::newRow("wayland, else xcb") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb"}
                                       << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    // Here DISPLAY is set but nothing is expected to answer at it, so the reason must show the
    // value and not call the variable unset.
    QTest::newRow("a display that is not there") << QStringList{} << QStringList{"DISPLAY=:977"}
                                                 << QStringLiteral(":977");
    QTest::newRow("a platform that is not there") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nosuch"}
                                                  << QStringLiteral("nosuch");
}

void NoDisplayTest::otherStartsSayWhyAndEnd()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, variables);
    QFETCH(QString, reason);
    TempDir dir;
    const Run run = RunProgram(args, variables, QString::fromStdString(dir.path().string()));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.code, 1);
    QCOMPARE(run.out, QString());
    const QString prefix = QStringLiteral("kavrinstredit: cannot open a display (");
    QVERIFY2(run.err.startsWith(prefix) && run.err.endsWith(QStringLiteral(").\n")), qPrintable(run.err));
    // Together with the check of the ending, one line break means that the message is all there is
    // on standard error; an extra line from the platform start-up would fail here.
    QVERIFY2(run.err.count(u'\n') == 1, qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // A reason that ends in " set" is the whole text between the parentheses and is compared
    // exactly. The check above is too weak for it, as "WAYLAND_DISPLAY is not set" also contains
    // "DISPLAY is not set". The rows with ":977" and "nosuch" give only a part and stop at that
    // check.
    if (reason.endsWith(QLatin1String(" set")))
        QCOMPARE(run.err, prefix + reason + QStringLiteral(").\n"));
}

QTEST_MAIN(NoDisplayTest)
#include "NoDisplayTest.moc"
