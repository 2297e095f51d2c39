/*
 * Runs the real application inside a test and answers its modal prompts from fields of the
 * harness, noting what was asked. The constructor installs the handlers and then builds the
 * application; Start brings up its main window, and a test presets its answers before the action
 * that prompts. The handlers are set through free functions and cleared by the destructor, so two
 * harnesses should not overlap. The helpers below type into the window, write small string files
 * and empty the profile.
 */
#include "AppHarness.h"

#include "KavrinStrEditApp.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "Profile.h"
#include "RenumberingPreview.h"
#include "TestFiles.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>

#include <cstdint>

namespace kavrin::test {

AppHarness::AppHarness()
{
    // The handlers hold this, so the harness must stay where it was built.
    SetMessageBoxHandlerForTesting([this](const QString& text, int) {
        messages.append(text);
        return IDOK;
    });
    SetSavePromptHandlerForTesting([this](const QString& text) {
        questions.append(text);
        // Queued answers go first, one for each question; the fixed answer serves once the queue
        // is empty.
        return answers.isEmpty() ? answer : answers.takeFirst();
    });
    SetFileDialogHandlerForTesting([this](FileDialogKind, const QString&) { return chosenFile; });
    SetModalDialogHandlerForTesting([this](QDialog& dialog) {
        dialogs.append(QString::fromLatin1(dialog.metaObject()->className()));
        if (onDialog)
            onDialog(dialog);
        return dialogResult;
    });
    // As after "Don't ask again": the question before a renumbering edit has
    // tests of its own.
    CRenumberingPreview::SetAskBeforeRenumbering(false);
    m_app = std::make_unique<CKavrinStrEditApp>();
}

AppHarness::~AppHarness()
{
    // The application goes while the handlers are still in place, so a prompt raised as it closes
    // is answered here too.
    m_app.reset();
    SetMessageBoxHandlerForTesting({});
    SetSavePromptHandlerForTesting({});
    SetFileDialogHandlerForTesting({});
    SetModalDialogHandlerForTesting({});
}

bool AppHarness::Start(const QStringList& args)
{
    if (!m_app->InitInstance(QStringList{QStringLiteral("kavrinstredit")} + args))
        return false;
    // The keys reach the window only while it is the active one.
    frame().activateWindow();
    return QTest::qWaitForWindowActive(&frame());
}

CMainFrame& AppHarness::frame() { return *m_app->GetMainWnd(); }

QPlainTextEdit* TextBox(AppHarness& harness)
{
    return harness.frame().findChild<QPlainTextEdit*>(QStringLiteral("IDC_STRING_TEXT"));
}

void TypeIntoTextBox(AppHarness& harness, const QString& text)
{
    QPlainTextEdit* box = TextBox(harness);
    box->setFocus();
    // With everything selected, the first key typed replaces the old text.
    box->selectAll();
    QTest::keyClicks(box, text);
}

QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

void WriteStringFile(const std::filesystem::path& path, const QStringList& texts)
{
    std::string bytes;
    auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    const auto count = static_cast<std::uint32_t>(texts.size());
    // The count is 32 bits, low half first: three texts give 03 00 00 00.
    put16(static_cast<std::uint16_t>(count & 0xFFFF));
    put16(static_cast<std::uint16_t>(count >> 16));
    std::uint16_t index = 0;
    for (const QString& text : texts) {
        put16(index);
        put16(256);
        bytes += text.toLatin1().toStdString();
        bytes.push_back('\0');
        // The cast wraps the index to 0 after 2048 texts (2048 * 32 = 65536).
        index = static_cast<std::uint16_t>(index + 32);
    }
    WriteBytes(path, bytes);
}

void ClearProfile()
{
    auto profile = OpenProfile();
    profile->clear();
    profile->sync();
}

} // namespace kavrin::test
