#pragma once

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "LanguageChoice.h"
#include "SavePrompt.h"
#include "StringTextEdit.h"
#include "TestFiles.h"
#include "Records.h"
#include "StringRecord.h"
#include "TableHistory.h"
#include "TranslationOriginal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QSpinBox;

namespace kavrin {
class CStringListModel;
}

namespace kavrin::test {

// A shown form on its document, as the shell sets them up, with every message
// box and question captured instead of opened.
class Form {
public:
    Form();
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // What the shell does for File Open: the records go through the real
    // writer and reader, then the form's initial update follows.
    void Open(const std::vector<StringRecord>& records);
    // The same for a file on disk: the document then has its path.
    void OpenFile(const std::filesystem::path& path);
    // What the shell does for File New.
    void New();
    // Edit, Undo and Edit, Redo as the keys give them from the focused control.
    void Undo();
    void Redo();

    void Click(const char* id);
    void ClickSpinArrow(bool up, int times = 1);
    // Types a position into the index box, replacing what it shows.
    void TypePosition(const QString& digits);

    [[nodiscard]] QWidget* Control(const char* id) const;
    [[nodiscard]] bool Enabled(const char* id) const;
    [[nodiscard]] QString Text() const;
    [[nodiscard]] QString ArrayId() const;
    [[nodiscard]] QString StringIndex() const;
    [[nodiscard]] int SpinPos() const;
    [[nodiscard]] int SpinMax() const;
    // The shown record as "ArrayId/StringIndex:text".
    [[nodiscard]] QString Shown() const;
    // Every record of the table, each as Shown gives one.
    [[nodiscard]] QStringList Records() const;
    // Clicks Next (N), Back (B) and GoTo (G) in turn.
    void Navigate(const QString& clicks);

    CKavrinStrEditDoc doc;
    // The document's first view, as in the shell: no original until a test opens one.
    CTranslationOriginal original{doc};
    CLanguageChoice languages{doc}; // the defaults of the code page until a test chooses others
    CTableHistory history{doc}; // the form's edits go onto it, as in the shell
    CKavrinStrEditView view;
    QStringList messages;
    QStringList questions;
    SaveAnswer answer = SaveAnswer::cancel; // to every question
    CStringTextEdit* textBox = nullptr;
    QSpinBox* spin = nullptr;
    QLineEdit* indexBox = nullptr;
};

// The positions of the strings a string list shows, row by row.
[[nodiscard]] QList<int> ListRows(const CStringListModel& model);

// Game strings first, then added strings numbered along the sequence from its
// start; the text of each is its position.
std::vector<StringRecord> Table(std::size_t gameStrings, std::size_t addedStrings);

} // namespace kavrin::test
