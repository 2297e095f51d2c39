// Start-up: the command line, the first document, and the registration with the desktop.
#include "AppHarness.h"

#include "CommandLineInfo.h"
#include "DesktopRegistration.h"
#include "KavrinStrEditApp.h"
#include "KavrinStrEditDoc.h"
#include "MainFrame.h"
#include "ProgramInfo.h"
#include "RecentFileList.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;
using Shell = CCommandLineInfo::Shell;

// Qt Test keeps data columns in QVariant, so addColumn<Shell> and QFETCH need the enum known to
// the meta-type system. The macro has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(CCommandLineInfo::Shell)

namespace {

// What the text box held at its first paint.
class FirstTextBoxPaint : public QObject {
public:
    // Latches at the first matching paint, so that later repaints cannot overwrite text.
    bool painted = false;
    QString text;

protected:
    // Meant to be installed on qApp, where it sees the events of the program's objects. A
    // QPlainTextEdit paints in its viewport, a child widget, so the watched object is the viewport
    // and the box is its parent.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* box = viewport ? qobject_cast<QPlainTextEdit*>(viewport->parentWidget()) : nullptr;
        if (!painted && event->type() == QEvent::Paint && box && box->objectName() == QLatin1String("IDC_STRING_TEXT")) {
            painted = true;
            text = box->toPlainText();
        }
        // Returning false lets the event go on to its receiver; true would swallow it and nothing
        // would be painted.
        return false;
    }
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file; where the
    // difference matters the tests ask QFileInfo::exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// path's folders too.
void WriteFileAt(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    test::WriteBytes(path, bytes);
}

// Has to come before the three paths built from it, because the constants of one source file are
// initialised in the order they are defined. The paths are relative to a data folder and serve for
// the user's folder as well as for an installed prefix.
const QString kId = QString::fromLatin1(kDesktopId);
const QString kEntry = "applications/" + kId + ".desktop";
const QString kMimePackage = "mime/packages/" + kId + ".xml";
const QString kAppIcon = "icons/hicolor/scalable/apps/" + kId + ".svg";

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is read in the initialisers, before the body overwrites it. The name is kept
    // as a pointer, so it has to outlive the object; a literal does.
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_saved(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv()
    {
        // qgetenv gives an empty array for an unset variable and for an empty one, so m_was
        // decides whether the variable is put back or removed.
        if (m_was)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    QByteArray m_saved;
    bool m_was;
};
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and before each data row, so a row does not
    // start from the profile its predecessor left.
    void init() { test::ClearProfile(); }
    void commandLine_data();
    void commandLine();
    void noFileGivesAnUntitledDocument();
    void readableFileIsOpenAndFirstInTheRecentList();
    void unreadableFileEndsStartUp_data();
    void unreadableFileEndsStartUp();
    void desktopRegistrationIsWrittenOnceAndKeptCurrent();
    void desktopRegistrationFailsSilently();
    void installForAllUsersIsLeftToItsFiles_data();
    void installForAllUsersIsLeftToItsFiles();
    void everyStartRegisters_data();
    void everyStartRegisters();
    void execIsQuoted_data();
    void execIsQuoted();
};

void StartupTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Shell>("shell");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printer");
    QTest::newRow("nothing") << QStringList{} << Shell::fileNew << "" << "";
    QTest::newRow("a file") << QStringList{"a.str"} << Shell::fileOpen << "a.str" << "";
    QTest::newRow("print") << QStringList{"--print", "a.str"} << Shell::filePrint << "a.str" << "";
    QTest::newRow("print to") << QStringList{"--print-to", "Office", "a.str"} << Shell::filePrintTo << "a.str"
                              << "Office";
    QTest::newRow("help") << QStringList{"--help"} << Shell::help << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << Shell::version << "" << "";
    // In the rows that expect an error the last two columns are fillers: commandLine() returns
    // before it compares them.
    QTest::newRow("two files") << QStringList{"a.str", "b.str"} << Shell::error << "" << "";
    QTest::newRow("print without a file") << QStringList{"--print"} << Shell::error << "" << "";
    QTest::newRow("unknown switch") << QStringList{"--frobnicate"} << Shell::error << "" << "";
    // "--" ends the switches, so what follows is a file name even though it is spelled like one.
    QTest::newRow("a file named like a switch") << QStringList{"--", "--print"} << Shell::fileOpen << "--print" << "";
    QTest::newRow("a file and its original") << QStringList{"--source", "en.str", "de.str"} << Shell::fileOpen
                                             << "de.str" << "";
    QTest::newRow("an original without a file") << QStringList{"--source", "en.str"} << Shell::error << "" << "";
}

void StartupTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(Shell, shell);
    QFETCH(QString, file);
    QFETCH(QString, printer);
    // The program name goes first, as in the argument list a process receives.
    const CCommandLineInfo info = ParseCommandLine(QStringList{QStringLiteral("kavrinstredit")} + args);
    QCOMPARE(info.m_nShellCommand, shell);
    if (shell == Shell::error) {
        QVERIFY(!info.m_strMessage.isEmpty());
        return;
    }
    QCOMPARE(info.m_strFileName, file);
    QCOMPARE(info.m_strPrinterName, printer);
    // The source has no column of its own. Of the two rows with --source, the one without a second
    // file has already returned as an error, so "en.str" is right for the row that gets here.
    QCOMPARE(info.m_strSource, args.contains(QStringLiteral("--source")) ? QStringLiteral("en.str") : QString());
}

void StartupTest::noFileGivesAnUntitledDocument()
{
    AppHarness harness;
    QVERIFY(harness.Start());
    QVERIFY(harness.frame().isVisible());
    // "[*]" is Qt's place for the modified mark; windowTitle() returns it as it was set, whether
    // or not the mark is showing.
    QCOMPARE(harness.frame().windowTitle(), QStringLiteral("Untitled[*] - KavrinStrEdit"));
    QVERIFY(!harness.app().GetDocument().m_bLoaded);
    QVERIFY(harness.messages.isEmpty());
}

void StartupTest::readableFileIsOpenAndFirstInTheRecentList()
{
    TempDir dir;
    const auto file = dir / "game.str";
    test::WriteStringFile(file, {QStringLiteral("first"), QStringLiteral("second")});
    AppHarness harness;
    // The file is read while the window is built; the window comes up with
    // string 0 in its very first paint.
    FirstTextBoxPaint firstPaint;
    // Installed on the application before Start(), since the text box does not exist yet and a
    // filter added afterwards could miss its first paint.
    qApp->installEventFilter(&firstPaint);
    QVERIFY(harness.Start({Path(file)}));
    QVERIFY(harness.frame().isVisible());
    // Painting comes through the event loop, so this keeps the loop running until the paint has
    // happened or the wait times out.
    QTRY_VERIFY(firstPaint.painted);
    qApp->removeEventFilter(&firstPaint);
    QCOMPARE(firstPaint.text, QStringLiteral("first"));
    QCOMPARE(harness.frame().windowTitle(), QStringLiteral("game.str[*] - KavrinStrEdit"));
    QVERIFY(harness.app().GetDocument().m_bLoaded);
    QCOMPARE(harness.app().GetDocument().m_nStringCount, 2u);
    // value(0) gives an empty string for an empty list, so a missing entry shows up as a failed
    // comparison instead of an assertion.
    QCOMPARE(harness.app().GetRecentFiles().Files().value(0), Path(file));
}

void StartupTest::unreadableFileEndsStartUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.str" << "No such file or directory";
    // Opened without waiting for a writer, and refused.
    QTest::newRow("a FIFO") << "pipe.str" << "it is not a regular file";
}

void StartupTest::unreadableFileEndsStartUp()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    TempDir dir;
    // Made in both rows, though just one of them names it. A plain read-only open of a FIFO
    // without a writer would block, and the test would hang instead of failing.
    QVERIFY(::mkfifo((dir / "pipe.str").c_str(), 0644) == 0);
    AppHarness harness;
    QVERIFY(!harness.Start({Path(dir / name.toStdString())}));
    QCOMPARE(harness.app().ExitCode(), 1);
    // Exactly one message, which has to carry both the file's name and the reason.
    QCOMPARE(harness.messages.size(), 1);
    QVERIFY2(harness.messages[0].contains(name), qPrintable(harness.messages[0]));
    QVERIFY2(harness.messages[0].contains(reason), qPrintable(harness.messages[0]));
    QVERIFY(!harness.frame().isVisible());
    QCOMPARE(harness.app().GetRecentFiles().Size(), 0);
}

void StartupTest::desktopRegistrationIsWrittenOnceAndKeptCurrent()
{
    TempDir dir;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The registration below is called without a folder and finds it through this variable, so it
    // has to be set before the first call to keep the test out of the user's real data folder.
    qputenv("XDG_DATA_HOME", dir.path().string().c_str());
    const QString home = Path(dir.path());
    const QString mime = home + u'/' + kMimePackage;
    const QString entry = home + u'/' + kEntry;

    const QStringList first = CKavrinStrEditApp::RegisterShellFileTypes();
    // The entry, the MIME package, the program's icon and the document type's icon, each looked at
    // below.
    QCOMPARE(first.size(), 4);
    const QByteArray mimeText = Contents(mime);
    QVERIFY(mimeText.contains("<glob pattern=\"*.str\"/>"));
    QVERIFY(mimeText.contains("<comment>KavrinStr Document</comment>"));
    QVERIFY(mimeText.contains("KavrinStrEdit.Document"));
    const QByteArray entryText = Contents(entry);
    QVERIFY(entryText.contains("MimeType=application/x-kavrinstr;"));
    // The line breaks on both sides pin the whole line, so a longer icon name that merely begins
    // with kId would not pass.
    QVERIFY(entryText.contains("\nIcon=" + kId.toUtf8() + "\n"));
    // The expected line goes through QuoteDesktopExec itself, because the path of the test program
    // is not known beforehand; execIsQuoted() checks the quoting against fixed texts.
    const QByteArray exec = "Exec=" + QuoteDesktopExec(QCoreApplication::applicationFilePath()).toUtf8() + " %f\n";
    QVERIFY2(entryText.contains(exec), entryText.constData());
    QVERIFY(QFileInfo::exists(home + u'/' + kAppIcon));
    QVERIFY(QFileInfo::exists(home + "/icons/hicolor/scalable/mimetypes/application-x-kavrinstr.svg"));
    // This file is not among the four: update-mime-database makes it from the package, so it is
    // expected just where that tool is installed.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty())
        QVERIFY(QFileInfo::exists(home + "/mime/application/x-kavrinstr.xml"));

    // A second start finds everything current and writes nothing.
    const QDateTime stamp = QFileInfo(entry).lastModified();
    QCOMPARE(CKavrinStrEditApp::RegisterShellFileTypes(), QStringList());
    // A new QFileInfo is made on purpose, since an existing one may answer from its cache.
    QCOMPARE(QFileInfo(entry).lastModified(), stamp);

    // A changed file is put right, and only that one.
    QFile stale(entry);
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("[Desktop Entry]\nExec=elsewhere\n");
    stale.close();
    // The result names files relative to the data folder, which is why kEntry and not the full
    // path is expected.
    QCOMPARE(CKavrinStrEditApp::RegisterShellFileTypes(), QStringList{kEntry});
    QCOMPARE(Contents(entry), entryText);

    qputenv("XDG_DATA_HOME", saved);
}

void StartupTest::desktopRegistrationFailsSilently()
{
    TempDir dir;
    // A plain file stands where the data folder should be, so no folder can be made below it,
    // whatever rights the user running the test has.
    WriteFileAt(dir / "not-a-folder", "x");
    const QStringList written =
        RegisterWithDesktop({{QStringLiteral("applications/x.desktop"), "x"}}, Path(dir / "not-a-folder"));
    QCOMPARE(written, QStringList());
}

void StartupTest::installForAllUsersIsLeftToItsFiles_data()
{
    QTest::addColumn<bool>("prefixIsADataFolder");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("registered");
    // Both files have to be present, in a folder the desktop searches, for the installation to
    // count. Each of the other three rows breaks one of these conditions and expects the
    // registration to be written.
    const QStringList all{kEntry, kMimePackage};
    QTest::newRow("installed where the desktop looks") << true << all << false;
    QTest::newRow("a prefix the desktop does not look in") << false << all << true;
    QTest::newRow("the program alone, without its files") << true << QStringList{} << true;
    QTest::newRow("without the MIME package") << true << QStringList{kEntry} << true;
}

// Installed for all users, the program registers nothing for the user and
// takes away a registration an earlier start of another build left, which
// would stand in front of the installed entry.
void StartupTest::installForAllUsersIsLeftToItsFiles()
{
    QFETCH(bool, prefixIsADataFolder);
    QFETCH(QStringList, installed);
    QFETCH(bool, registered);
    TempDir dir;
    WriteFileAt(dir / "prefix/bin/kavrinstredit", "");
    for (const QString& file : installed)
        WriteFileAt(dir / "prefix/share" / file.toStdString(), "x");
    const QString home = Path(dir / "home");
    // Every row starts with an entry from another build: it has to be replaced when the program
    // registers, and removed when it does not.
    WriteFileAt(dir / "home" / kEntry.toStdString(), "[Desktop Entry]\nExec=another-build\n");
    // ScopedEnv restores both variables when the row ends, also when a failed check returns early.
    const ScopedEnv dataHome("XDG_DATA_HOME", home);
    const ScopedEnv dataDirs("XDG_DATA_DIRS", Path(dir / (prefixIsADataFolder ? "prefix/share" : "elsewhere")));

    const QStringList written = CKavrinStrEditApp::RegisterShellFileTypes(Path(dir / "prefix/bin/kavrinstredit"));
    if (registered) {
        // Four again: the entry left by the other build counts as stale and is written anew with
        // the rest.
        QCOMPARE(written.size(), 4);
        QVERIFY(Contents(home + u'/' + kEntry).contains("prefix/bin/kavrinstredit"));
    } else {
        QCOMPARE(written, QStringList());
        // The entry existed before the call and has to be gone; the other two did not exist and
        // must not have been made.
        for (const QString& file : {kEntry, kMimePackage, kAppIcon})
            QVERIFY2(!QFileInfo::exists(home + u'/' + file), qPrintable(file));
    }
}

void StartupTest::everyStartRegisters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the window, once it is shown") << QStringList{} << true;
    QTest::newRow("--version, with no window") << QStringList{"--version"} << false;
    QTest::newRow("a file that cannot be read") << QStringList{"/nonexistent/missing.str"} << false;
}

void StartupTest::everyStartRegisters()
{
    QFETCH(QStringList, args);
    QFETCH(bool, shown);
    TempDir dir;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().string().c_str());
    const QString entry = Path(dir.path()) + u'/' + kEntry;
    {
        // The harness has its own block, so the program is gone before XDG_DATA_HOME is put back
        // and cannot register into the restored folder.
        AppHarness harness;
        QCOMPARE(harness.Start(args), shown);
        // With a window the registration follows its showing, so it is waited for. Without one,
        // Start() has already returned false and the file has to be there.
        if (shown)
            QTRY_VERIFY(QFileInfo::exists(entry));
        else
            QVERIFY(QFileInfo::exists(entry));
    }
    qputenv("XDG_DATA_HOME", saved);
}

void StartupTest::execIsQuoted_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/kavrinstredit" << "\"/usr/bin/kavrinstredit\"";
    QTest::newRow("space") << "/opt/my tools/k" << "\"/opt/my tools/k\"";
    // Two backslashes stand before each special character in the result: one quotes it inside the
    // double quotes, and that backslash is itself doubled because the value is also escaped as a
    // desktop entry string.
    QTest::newRow("quote, dollar, backtick") << "/a\"b$c`d" << "\"/a\\\\\"b\\\\$c\\\\`d\"";
    // One backslash becomes four: quoting makes two of it, and the string escaping doubles those.
    QTest::newRow("backslash") << "/a\\b" << "\"/a\\\\\\\\b\"";
    // In an Exec line "%" begins a field code such as %f, so a literal one is written twice.
    QTest::newRow("percent") << "/100%/k" << "\"/100%%/k\"";
}

void StartupTest::execIsQuoted()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(QuoteDesktopExec(program), exec);
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
