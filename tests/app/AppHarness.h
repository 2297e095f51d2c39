#pragma once

#include "FileDialogs.h"
#include "SavePrompt.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>

class QDialog;
class QPlainTextEdit;

namespace kavrin {
class CKavrinStrEditApp;
class CMainFrame;
}

namespace kavrin::test {

// The real application, started as the program starts, with every modal
// question, message and dialog answered here instead of on the screen.
class AppHarness {
public:
    AppHarness();
    ~AppHarness();

    // InitInstance with the program's name and args.
    bool Start(const QStringList& args = {});
    CKavrinStrEditApp& app() { return *m_app; }
    CMainFrame& frame();

    QStringList messages;          // every message box's text
    QStringList questions;         // every "Save changes to ...?" question
    QStringList dialogs;           // class name of every modal dialog run
    SaveAnswer answer = SaveAnswer::cancel; // to every question once answers is used up
    QList<SaveAnswer> answers;              // to the next questions, in turn
    QString chosenFile;            // what the file dialogs return ("" = Cancel)
    int dialogResult = 0;          // what modal dialogs return (Rejected)
    std::function<void(QDialog&)> onDialog; // a look at the dialog before it "closes"

private:
    std::unique_ptr<CKavrinStrEditApp> m_app;
};

// The window's text box.
QPlainTextEdit* TextBox(AppHarness& harness);
// Types text over the whole text box, as the user does.
void TypeIntoTextBox(AppHarness& harness, const QString& text);
// A path as the file dialogs give it.
QString Path(const std::filesystem::path& path);

// A .str file of the given texts, Array ID 256, String Index 0, 32, 64, ...
void WriteStringFile(const std::filesystem::path& path, const QStringList& texts);
// Clears the profile (recent files) of the tests' private home.
void ClearProfile();

} // namespace kavrin::test
