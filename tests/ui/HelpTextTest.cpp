// The help text the form shows until a string file is read.
#include "FormFixture.h"

#include <QDir>
#include <QtTest>

#include <filesystem>

using namespace kavrin;
using namespace kavrin::test;

// The form looks for its help file in the current directory, so each test runs in an empty
// temporary one. The tests tell apart two moments: an initial update reads the file, and an
// activation puts the text last read into the box.
class HelpTextTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpFileShownWholeAndDecoded_data();
    void helpFileShownWholeAndDecoded();
    void missingHelpFileGivesEmptyTextAndNoMessage();
    void activationReplacesTypedTextUntilFileRead();
    void switchingWindowsBringsBackTheHelpText();
    void helpFileIsReadAfreshAtEachInitialUpdate();
    void helpTextLastReadStaysWhenTheFileHasGone();
    void installedHelpFileIsFoundWhenNoneInCurrentDirectory();

private:
    // Made anew by init before each test and each data row, so no help file carries over.
    std::unique_ptr<TempDir> m_dir;
    QString m_oldCurrent;
};

void HelpTextTest::init()
{
    m_dir = std::make_unique<TempDir>();
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(m_dir->path().string())));
}

void HelpTextTest::cleanup()
{
    // The current directory goes back first, so that the temporary one is no longer in use when it
    // is removed.
    QDir::setCurrent(m_oldCurrent);
    m_dir.reset();
}

void HelpTextTest::helpFileShownWholeAndDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty file") << QByteArray() << QString();
    // CR LF must become a single line break. Byte 0x80 must give the euro sign, which tells the
    // code page from Latin-1, where it is a control character.
    QTest::newRow("CR LF lines, code page")
        << QByteArray("Caf\xE9\r\nline two \x80") << QStringLiteral("Caf\u00E9\nline two \u20AC");
    QTest::newRow("LF and CR lines") << QByteArray("one\ntwo\rthree") << QStringLiteral("one\ntwo\nthree");
    QTest::newRow("2999 bytes") << QByteArray(2999, 'h') << QString(2999, u'h');
    QTest::newRow("longer than the box") << QByteArray(10000, 'h') << QString(10000, u'h');
}

void HelpTextTest::helpFileShownWholeAndDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // The file must exist before the form does, since the constructor already runs an initial
    // update.
    WriteBytes(*m_dir / "LunetStrEdit.txt", bytes.toStdString());
    Form form;
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), shown);
}

void HelpTextTest::missingHelpFileGivesEmptyTextAndNoMessage()
{
    Form form;
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), QString());
    QVERIFY(form.messages.isEmpty());
}

void HelpTextTest::activationReplacesTypedTextUntilFileRead()
{
    WriteBytes(*m_dir / "LunetStrEdit.txt", "Help");
    Form form;
    // No explicit call is needed here: the constructor waits until the window is active, and that
    // activation fills the box.
    QCOMPARE(form.Text(), QStringLiteral("Help")); // shown at the first activation
    QTest::keyClicks(form.textBox, " typed");
    // Losing the activation also puts the help text back, not just gaining it.
    form.view.OnActivateView(false);
    QCOMPARE(form.Text(), QStringLiteral("Help"));

    // Once a table is read the box holds a string being edited, and activation must leave it
    // alone.
    form.Open({Rec(0xE901, 36, "string")});
    form.textBox->setPlainText(QStringLiteral("edited"));
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), QStringLiteral("edited"));
}

void HelpTextTest::switchingWindowsBringsBackTheHelpText()
{
    WriteBytes(*m_dir / "LunetStrEdit.txt", "Help");
    Form form;
    QTest::keyClicks(form.textBox, "typed ");
    // The caret stands at the start of the help text, so typed keys come before it.
    QCOMPARE(form.Text(), QStringLiteral("typed Help"));
    QWidget other; // the user switches to another window and back
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(form.Text(), QStringLiteral("Help"));
    // The keys are sent straight to the text box, which works although its window is inactive. The
    // text then has to be replaced by the return to the form.
    QTest::keyClicks(form.textBox, "again ");
    form.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.view));
    QCOMPARE(form.Text(), QStringLiteral("Help"));
}

void HelpTextTest::helpFileIsReadAfreshAtEachInitialUpdate()
{
    WriteBytes(*m_dir / "LunetStrEdit.txt", "old");
    Form form;
    WriteBytes(*m_dir / "LunetStrEdit.txt", "new");
    // Activation alone shows the text already read. The new file is picked up by the initial
    // update within New.
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), QStringLiteral("old"));
    form.New();
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), QStringLiteral("new"));
}

void HelpTextTest::helpTextLastReadStaysWhenTheFileHasGone()
{
    WriteBytes(*m_dir / "LunetStrEdit.txt", "Help");
    Form form;
    std::filesystem::remove(*m_dir / "LunetStrEdit.txt");
    form.Open({Rec(0xE901, 36, "string")}); // an initial update that finds no help file
    // New also closes the table, without which the activation below would not show help text.
    form.New();                              // and another
    form.view.OnActivateView(true);
    QCOMPARE(form.Text(), QStringLiteral("Help"));
    QVERIFY(form.messages.isEmpty());
}

void HelpTextTest::installedHelpFileIsFoundWhenNoneInCurrentDirectory()
{
    // The tests' private data home stands in for the installed data.
    const std::filesystem::path dataDir = std::filesystem::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString())
        / "kavrinstredit";
    std::filesystem::create_directories(dataDir);
    WriteBytes(dataDir / "LunetStrEdit.txt", "installed");
    {
        // The scope ends this form before the next one starts, because its destructor would clear
        // the next one's handlers.
        Form form;
        form.view.OnActivateView(true);
        QCOMPARE(form.Text(), QStringLiteral("installed"));
    }
    // Both files exist now, and the one in the current directory must win.
    WriteBytes(*m_dir / "LunetStrEdit.txt", "local");
    {
        Form form;
        form.view.OnActivateView(true);
        QCOMPARE(form.Text(), QStringLiteral("local"));
    }
    // The missing-file test counts on there being no installed file either.
    std::filesystem::remove_all(dataDir);
}

QTEST_MAIN(HelpTextTest)
#include "HelpTextTest.moc"
