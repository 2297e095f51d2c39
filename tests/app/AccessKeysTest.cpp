// Every feature by keyboard: each dialog the program opens, each menu and the
// main window as a whole give every label a buddy and no access key twice;
// the form's buttons, the dialogs' fields and the menus answer their keys.
#include "AppHarness.h"

#include "CommandIds.h"
#include "ImportErrorsDialog.h"
#include "MemoryDialog.h"
#include "PretranslateDialog.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDirIterator>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include <filesystem>
#include <map>
#include <set>

using namespace kavrin;
using kavrin::test::AppHarness;
using kavrin::test::Path;
using kavrin::test::TempDir;

namespace {

const std::filesystem::path kSample = std::filesystem::path(KAVRIN_SOURCE_DIR) / "examples" / "sample.str";

QString Name(const QObject& object, const QString& text)
{
    return object.objectName().isEmpty() ? u'"' + text + u'"' : object.objectName();
}

// The access keys of one window (or one menu) and what is wrong with them.
class AccessKeys {
public:
    explicit AccessKeys(QString scope) : m_scope(std::move(scope)) {}

    void Add(const QString& text, const QString& where)
    {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            m_keys[key.toString()] << where;
    }
    // Every label, button, group box and tab of the window itself (not of
    // the windows it owns, such as a dialog or a menu).
    void AddWidgets(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->window() != &window)
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                AddLabel(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                Add(button->text(), Name(*button, button->text()));
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                Add(group->title(), Name(*group, group->title()));
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    Add(tabs->tabText(i), Name(*tabs, tabs->tabText(i)));
        }
    }
    // A menu's items, and each submenu as a scope of its own.
    void AddMenu(QMenu& menu, QStringList& faults)
    {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            Add(action->text(), Name(*action, action->text()));
            if (QMenu* sub = action->menu()) {
                AccessKeys inner(m_scope + u'/' + QString(sub->title()).remove(u'&'));
                inner.AddMenu(*sub, faults);
                faults += inner.Faults();
            }
        }
    }
    [[nodiscard]] QStringList Faults() const
    {
        QStringList faults = m_faults;
        for (const auto& [key, places] : m_keys)
            if (places.size() > 1)
                faults << QStringLiteral("%1: %2 for %3").arg(m_scope, key, places.join(QStringLiteral(", ")));
        return faults;
    }

private:
    void AddLabel(const QLabel& label)
    {
        const QString text = label.text();
        const bool hasKey = !QKeySequence::mnemonic(text).isEmpty();
        // A label without a buddy shows its "&" as it stands.
        if (hasKey && !label.buddy())
            m_faults << QStringLiteral("%1: \"%2\" has an access key and no buddy").arg(m_scope, text);
        // A field's label is how the keyboard gets to the field.
        else if (text.trimmed().endsWith(u':') && !label.buddy())
            m_faults << QStringLiteral("%1: \"%2\" has no buddy").arg(m_scope, text);
        else if (label.buddy() && !hasKey)
            m_faults << QStringLiteral("%1: \"%2\" has a buddy and no access key").arg(m_scope, text);
        if (label.buddy())
            Add(text, QStringLiteral("\"%1\"").arg(text));
    }

    QString m_scope;
    std::map<QString, QStringList> m_keys;
    QStringList m_faults;
};

// Fails with each fault on a line of its own.
void ExpectNone(const QStringList& faults) { QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n'))); }

QStringList DialogFaults(QDialog& dialog)
{
    AccessKeys keys(QString::fromLatin1(dialog.metaObject()->className()));
    keys.AddWidgets(dialog);
    return keys.Faults();
}

bool IsOurs(const QObject& object) { return QByteArray(object.metaObject()->className()).startsWith("kavrin::"); }

// Every action the menu bar reaches, submenus' items included.
QList<QAction*> MenuCommands(QMenuBar& bar)
{
    QList<QAction*> commands;
    std::function<void(QMenu&)> walk = [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                walk(*action->menu());
            else
                commands << action;
        }
    };
    for (QAction* title : bar.actions())
        if (title->menu())
            walk(*title->menu());
    return commands;
}

// The dialogs' classes of the program's sources: every one must be walked.
std::set<QString> DialogClassesInSources()
{
    static const QRegularExpression declaration(QStringLiteral(R"(class\s+(C\w+)\s*(?:final\s*)?:\s*public\s+Q\w*Dialog\b)"));
    std::set<QString> classes;
    const QDir sources(QStringLiteral(KAVRIN_SOURCE_DIR));
    for (const QString& folder : sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == QLatin1String("build") || folder == QLatin1String("tests"))
            continue;
        QDirIterator it(sources.filePath(folder), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto matches = declaration.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                classes.insert(matches.next().captured(1));
        }
    }
    return classes;
}

// The dialogs that no menu command opens by itself, made as the program makes them.
const std::pair<const char*, std::function<QDialog*()>> kDialogsMadeDirectly[] = {
    {"CImportErrorsDialog",
     [] {
         return new CImportErrorsDialog(QStringLiteral("t.po"), ImportOutlook{1, 1, 2},
                                        {{QStringLiteral("@256:0: refused"), false, 0},
                                         {QStringLiteral("@256:32: worth a look"), true, 1}},
                                        [](std::size_t) {});
     }},
    // Edit, Pre-translate... opens it only while an original is open.
    {"CPretranslateDialog", [] { return new CPretranslateDialog; }},
    // Tools, Translation Memory...'s Add Files... opens it.
    {"CMemoryFilesDialog", [] { return new CMemoryFilesDialog({}); }},
};

// The program's translation into a language and Qt's own, while it lives;
// English (the texts as written) for "en".
class Language {
public:
    explicit Language(const QString& code)
    {
        if (code == QLatin1String("en"))
            return;
        QVERIFY2(m_ours.load(QStringLiteral(":/i18n/kavrinstredit_") + code), qPrintable(code));
        QVERIFY(m_qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_ours);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_ours);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    QTranslator m_ours;
    QTranslator m_qt;
};

// English and every language the interface is translated into.
const char* const kLanguages[] = {"en", "de", "fr", "pl", "ru"};

void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

std::set<QString>& WalkedDialogs()
{
    static std::set<QString> walked;
    return walked;
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowRepeatsNoKey_data() { AddLanguageRows(); }
    void mainWindowRepeatsNoKey();
    void menusRepeatNoKey_data() { AddLanguageRows(); }
    void menusRepeatNoKey();
    void everyCommandsDialogRepeatsNoKey_data();
    void everyCommandsDialogRepeatsNoKey();
    void dialogsMadeDirectlyRepeatNoKey_data() { AddLanguageRows(); }
    void dialogsMadeDirectlyRepeatNoKey();
    void everyDialogOfTheSourcesIsWalked();
    void formButtonsAnswerTheirKeys_data();
    void formButtonsAnswerTheirKeys();
    void importDialogFieldsAnswerTheirKeys();
    void codePageMenuAnswersItsKeys();

private:
    TempDir m_dir;
    QString m_file;

    // The program on a copy of the sample, with the sample as its original
    // too, so that every part of the window is there.
    void Start(AppHarness& harness, bool withOriginal = false)
    {
        QVERIFY(harness.Start({m_file}));
        harness.chosenFile = m_file;
        if (!withOriginal)
            return;
        harness.dialogResult = QDialog::Accepted;
        harness.onDialog = [this](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("IDC_ORIGINAL_FILE"))->setText(m_file);
        };
        harness.frame().Action(ID_FILE_OPEN_ORIGINAL)->trigger();
        harness.onDialog = {};
        harness.dialogResult = QDialog::Rejected;
        QTRY_VERIFY(harness.frame().findChild<QWidget*>(QStringLiteral("IDC_ORIGINAL_TEXT")));
    }
};

void AccessKeysTest::initTestCase()
{
    std::filesystem::copy_file(kSample, m_dir / "sample.str");
    m_file = Path(m_dir / "sample.str");
}

void AccessKeysTest::mainWindowRepeatsNoKey()
{
    QFETCH(QString, language);
    const Language translated(language);
    AppHarness harness;
    Start(harness, true);
    harness.frame().Action(ID_VIEW_STRING_LIST)->trigger();
    // The menu bar's titles, the form's buttons and labels, the docks' and
    // the bars' controls: Alt and a letter reach one of them only.
    AccessKeys keys(QStringLiteral("main window"));
    for (QAction* title : harness.frame().menuBar()->actions())
        keys.Add(title->text(), QStringLiteral("menu \"%1\"").arg(title->text()));
    keys.AddWidgets(harness.frame());
    ExpectNone(keys.Faults());
}

void AccessKeysTest::menusRepeatNoKey()
{
    QFETCH(QString, language);
    const Language translated(language);
    AppHarness harness;
    Start(harness, true);
    QStringList faults;
    for (QAction* title : harness.frame().menuBar()->actions()) {
        if (!title->menu())
            continue;
        AccessKeys keys(QString(title->text()).remove(u'&'));
        keys.AddMenu(*title->menu(), faults);
        faults += keys.Faults();
    }
    ExpectNone(faults);
}

void AccessKeysTest::everyCommandsDialogRepeatsNoKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    AppHarness harness;
    QVERIFY(harness.Start({m_file}));
    for (const char* language : kLanguages)
        for (QAction* action : MenuCommands(*harness.frame().menuBar()))
            // Exit would end the walk; a recent file is Open again.
            if (action->objectName() != QLatin1String("ID_APP_EXIT") && !action->objectName().startsWith("ID_FILE_MRU")
                && action->isEnabled()) {
                const QString command = Name(*action, action->text());
                QTest::addRow("%s/%s", language, qPrintable(command)) << QString::fromLatin1(language) << command;
            }
}

void AccessKeysTest::everyCommandsDialogRepeatsNoKey()
{
    QFETCH(QString, language);
    QFETCH(QString, command);
    AppHarness harness;
    Start(harness);
    QStringList faults;
    auto look = [&faults](QDialog& dialog) {
        if (!IsOurs(dialog))
            return; // Qt's own: the file, print and page dialogs
        WalkedDialogs().insert(QString::fromLatin1(dialog.metaObject()->className()).remove(QStringLiteral("kavrin::")));
        faults += DialogFaults(dialog);
    };
    harness.onDialog = look;
    // The window is made in English: the command is found by its name first.
    QAction* action = nullptr;
    for (QAction* each : MenuCommands(*harness.frame().menuBar()))
        if (Name(*each, each->text()) == command)
            action = each;
    QVERIFY(action);
    const Language translated(language);
    // The dialogs are made anew at each command, in the language now in force.
    action->trigger();
    // The dialogs that stay open beside the window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            look(*dialog);
            dialog->close();
        }
    ExpectNone(faults);
}

void AccessKeysTest::dialogsMadeDirectlyRepeatNoKey()
{
    QFETCH(QString, language);
    const Language translated(language);
    for (const auto& [name, make] : kDialogsMadeDirectly) {
        std::unique_ptr<QDialog> dialog(make());
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), QStringLiteral("kavrin::") + name);
        WalkedDialogs().insert(QString::fromLatin1(name));
        ExpectNone(DialogFaults(*dialog));
    }
}

void AccessKeysTest::everyDialogOfTheSourcesIsWalked()
{
    // A dialog that no menu command opens goes into kDialogsMadeDirectly.
    std::set<QString> missing;
    for (const QString& name : DialogClassesInSources())
        if (!WalkedDialogs().count(name))
            missing.insert(name);
    ExpectNone(QStringList(missing.begin(), missing.end()));
    QVERIFY(WalkedDialogs().count(QStringLiteral("CExchangeDialog")));
}

void AccessKeysTest::formButtonsAnswerTheirKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("GoTo") << "IDC_GOTO" << int(Qt::Key_O);
    QTest::newRow("Back") << "IDC_BACK" << int(Qt::Key_B);
    QTest::newRow("Next") << "IDC_NEXT" << int(Qt::Key_N);
    QTest::newRow("Apply Changes") << "IDC_APPLY" << int(Qt::Key_A);
    QTest::newRow("Insert") << "IDC_INSERT" << int(Qt::Key_I);
    QTest::newRow("Append") << "IDC_APPEND" << int(Qt::Key_P);
    QTest::newRow("Remove") << "IDC_REMOVE" << int(Qt::Key_R);
}

void AccessKeysTest::formButtonsAnswerTheirKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    AppHarness harness;
    Start(harness);
    auto* target = harness.frame().findChild<QPushButton*>(button);
    QVERIFY(target);
    // The last string is an added one, which Insert and Remove take.
    CKavrinStrEditView& form = *harness.frame().GetActiveView();
    QVERIFY(form.ShowString(static_cast<std::uint32_t>(form.GetDocument()->m_records.size() - 1)));
    QVERIFY(target->isEnabled());
    QSignalSpy clicked(target, &QPushButton::clicked);
    // From the text box, where the typing is.
    QPlainTextEdit* box = kavrin::test::TextBox(harness);
    box->setFocus();
    QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
    // The button shows itself pressed for a moment first.
    QTRY_COMPARE(clicked.count(), 1);
}

void AccessKeysTest::importDialogFieldsAnswerTheirKeys()
{
    AppHarness harness;
    Start(harness);
    QString focused, chosenOriginal;
    harness.onDialog = [&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        // The second Browse... fills the original's box.
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_SOURCE"))->text().isEmpty());
        chosenOriginal = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_SOURCE"))->text();
        dialog.hide();
    };
    harness.frame().Action(ID_FILE_IMPORT)->trigger();
    QCOMPARE(focused, QStringLiteral("IDC_EXCHANGE_FILE"));
    QCOMPARE(chosenOriginal, m_file);
}

void AccessKeysTest::codePageMenuAnswersItsKeys()
{
    AppHarness harness;
    Start(harness);
    // Alt+V opens View, C its Code Page, Y Cyrillic.
    QTest::keyClick(&harness.frame(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("CodePageMenu"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Y);
    auto* cyrillic = harness.frame().findChild<QAction*>(QStringLiteral("ID_CODE_PAGE_WINDOWS_1251"));
    QTRY_VERIFY(cyrillic->isChecked());
}

QTEST_MAIN(AccessKeysTest)
#include "AccessKeysTest.moc"
