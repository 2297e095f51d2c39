// File, Export... and File, Import... on the real form: the dialogs filled in
// as a user fills them, the import one step of the undo history, the files
// the same as kavrinstr's.
#include "ExchangeCommands.h"
#include "FormFixture.h"
#include "ModalDialog.h"
#include "RunProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QUndoStack>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace kavrin;
using namespace kavrin::test;
using kavrin::test::ProgramRun;

// Runs the Export and Import commands on a Form fixture without anyone at the screen. Each test
// first queues callbacks with AnswerDialogs, one for each dialog it expects, then calls
// OnFileExport or OnFileImport, which meets them in that order. What the command left behind is
// then checked: records, messages, undo history or bytes on disk. The queue sits behind one
// handler shared by the whole program, so it has to be set before the command runs and cleared
// between tests. The comparisons with kavrinstr do the same job twice, once through the dialogs
// and once as a separate process, and compare the files byte for byte.
class ExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void exportWritesTheChosenFile();
    void importIsOneUndoStep();
    void exportAndImportAskAboutTextNotApplied();
    void importWithWarningsOnlySaysSo();
    void importListsErrorsAndTakesTheValidTextsOnlyWhenAsked_data();
    void importListsErrorsAndTakesTheValidTextsOnlyWhenAsked();
    void sameFilesAsKavrinstr_data();
    void sameFilesAsKavrinstr();
    void exportChoicesAreKavrinstrs_data();
    void exportChoicesAreKavrinstrs();
    void fileOfNoKnownFormatIsAskedAbout();
};

namespace {

// A text with a placeholder, a text of two lines and one under Array ID 0xE901, which the expected
// values below write in decimal as 59649.
std::vector<StringRecord> SmallTable()
{
    return {Rec(16, 360, "Size: %d"), Rec(16, 361, "two\r\nlines"), Rec(0xE901, 36, "added")};
}

const std::string csvHeader = "location,source,target\r\n";

// Answers each modal dialog in turn with the next of answers.
void AnswerDialogs(std::vector<std::function<int(QDialog&)>> answers)
{
    // The lambda's call operator is const, so it could not erase from a vector it held by value.
    // Through the pointer it can, and copies of the handler still share one queue.
    auto queue = std::make_shared<std::vector<std::function<int(QDialog&)>>>(std::move(answers));
    SetModalDialogHandlerForTesting([queue](QDialog& dialog) {
        // A dialog nobody expected is rejected, so the command goes on as after Cancel instead of
        // waiting for input.
        if (queue->empty()) {
            qWarning() << "an unexpected dialog" << dialog.objectName();
            return int(QDialog::Rejected);
        }
        // Copied out before erase destroys the element, and removed before it runs, so a dialog
        // opened from inside the answer would get the next one in the queue.
        auto answer = queue->front();
        queue->erase(queue->begin());
        return answer(dialog);
    });
}

// Fills the export or import dialog's file box, and the original's when
// one is given, and takes OK.
std::function<int(QDialog&)> Choose(const QString& dialogName, const QString& file, bool ignoreSource = false,
                                    const QString& original = {})
{
    // Captures by value, because the callback runs after Choose has returned and its arguments are
    // gone.
    return [=](QDialog& dialog) {
        // A failing QCOMPARE does a plain return, which does not compile in a lambda returning
        // int, hence the inner void lambda. The failure is still recorded, but the callback
        // carries on.
        [&] { QCOMPARE(dialog.objectName(), dialogName); }();
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_FILE"))->setText(file);
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_SOURCE"))->setText(original);
        // One callback serves both dialogs, so this box is set only where the dialog has it. The
        // two file boxes above must exist in both.
        if (auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("IDC_IGNORE_SOURCE")))
            box->setChecked(ignoreSource);
        return int(QDialog::Accepted);
    };
}

// The export dialog's file, original, CSV separator and the box that keeps
// texts still the original's as translated, then OK.
std::function<int(QDialog&)> ChooseExport(const QString& file, const QString& original, const QString& separator,
                                          bool keepIdentical)
{
    return [=](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_FILE"))->setText(file);
        dialog.findChild<QLineEdit*>(QStringLiteral("IDC_EXCHANGE_SOURCE"))->setText(original);
        auto* separators = dialog.findChild<QComboBox*>(QStringLiteral("IDC_CSV_SEPARATOR"));
        // Looks the entry up by its data, such as "tab", not by the label shown. An unknown
        // separator gives index -1, which leaves the combo box with nothing selected.
        separators->setCurrentIndex(separators->findData(separator));
        dialog.findChild<QCheckBox*>(QStringLiteral("IDC_KEEP_IDENTICAL"))->setChecked(keepIdentical);
        return int(QDialog::Accepted);
    };
}

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A string file on disk, written by the real writer.
void WriteStringFile(const std::filesystem::path& path, std::vector<StringRecord> records)
{
    CKavrinStrEditDoc doc;
    doc.LoadTable(CStringTable(std::move(records)));
    // A failing QVERIFY would only return from this helper and let the test run on without its
    // file, so a failed save throws instead.
    if (const Result saved = doc.OnSaveDocument(path); !saved)
        throw std::runtime_error(saved.message());
}

// Runs kavrinstr; true when it succeeded.
bool Kavrinstr(const std::vector<std::string>& args)
{
    const ProgramRun run = RunProgram(KAVRINSTR_PATH, args);
    // The caller sees only false, so the program's own error text goes to the test log to tell
    // why.
    if (run.exitCode != 0)
        qWarning() << "kavrinstr:" << QString::fromStdString(run.err);
    return run.exitCode == 0;
}

} // namespace

// QtTest calls this after each test function and each data row, failed ones too. Callbacks may
// hold references to a test's locals, so none may stay installed once that test has ended.
void ExchangeTest::cleanup() { SetModalDialogHandlerForTesting({}); }

void ExchangeTest::exportWritesTheChosenFile()
{
    Form form;
    form.Open(SmallTable());
    TempDir dir;
    const QString po = QString::fromStdString((dir / "t.po").string());
    AnswerDialogs({Choose("IDD_EXPORT", po)});
    OnFileExport(&form.view, form.doc, form.languages, form.view);
    QCOMPARE(form.messages, QStringList{"Exported 3 strings."});
    const std::string bytes = ReadBytes(po.toStdString());
    // The stored CR LF is written as a single \n escape, and a text of several lines starts with
    // an empty msgid followed by one quoted piece for each line.
    QVERIFY(bytes.find("msgctxt \"@16:361\"\nmsgid \"\"\n\"two\\n\"\n\"lines\"\n") != std::string::npos);
    // Positions count from 0, so the third record is position 2.
    QVERIFY(bytes.find("#. position 2, added string\n#: @59649:36\n") != std::string::npos);
}

void ExchangeTest::importIsOneUndoStep()
{
    Form form;
    form.Open(SmallTable());
    TempDir dir;
    const std::string csv = (dir / "t.csv").string();
    // The CSV holds UTF-8 and bare line feeds, while the records expected below have CR LF again.
    // The literal is split before "e" because the hex escape \x9F would otherwise take that letter
    // as another digit. The last row's target equals the stored text, so it counts as the 1
    // unchanged beside 2 imported.
    WriteBytes(csv, csvHeader + "@16:360,Size: %d,Gr\xC3\xB6\xC3\x9F" "e: %d\r\n@16:361,\"two\nlines\",\"zwei\nZeilen\"\r\n"
                                "@59649:36,added,added\r\n");
    AnswerDialogs({Choose("IDD_IMPORT", QString::fromStdString(csv))});
    OnFileImport(&form.view, form.doc, form.history, form.view);
    QCOMPARE(form.messages, QStringList{"Imported 2 texts, 1 unchanged, 0 untranslated, 0 fuzzy skipped, 0 errors."});
    QCOMPARE(form.Records(), (QStringList{"16/360:Gr\u00F6\u00DFe: %d", "16/361:zwei\r\nZeilen", "59649/36:added"}));
    // The form shows the last string the import changed.
    QCOMPARE(form.Shown(), QStringLiteral("16/361:zwei\nZeilen"));
    // Two texts changed but the stack holds one entry, so the single Undo below brings both back
    // and leaves the document unmodified.
    QCOMPARE(form.history.Stack().count(), 1);
    QCOMPARE(form.view.UndoText(), QStringLiteral("&Undo Import (2 strings)"));
    QVERIFY(form.doc.IsModified());
    form.Undo();
    QCOMPARE(form.Records(), (QStringList{"16/360:Size: %d", "16/361:two\r\nlines", "59649/36:added"}));
    // The undo, a batch like any, leaves the form on its string.
    QCOMPARE(form.Shown(), QStringLiteral("16/361:two\nlines"));
    QVERIFY(!form.doc.IsModified());
}

// Neither saves: text typed and not applied is asked about as before any
// other command, and Cancel opens no dialog.
void ExchangeTest::exportAndImportAskAboutTextNotApplied()
{
    // The form is built anew in each pass, so the one question expected for import cannot be left
    // over from export.
    for (const bool exporting : {true, false}) {
        Form form;
        form.Open(SmallTable());
        form.textBox->setPlainText(QStringLiteral("typed"));
        form.answer = SaveAnswer::cancel;
        AnswerDialogs({});
        if (exporting)
            OnFileExport(&form.view, form.doc, form.languages, form.view);
        else
            OnFileImport(&form.view, form.doc, form.history, form.view);
        QCOMPARE(form.questions, QStringList{QStringLiteral("Apply the changes to the shown string?")});
        QCOMPARE(form.Text(), QStringLiteral("typed"));
    }
}

void ExchangeTest::importListsErrorsAndTakesTheValidTextsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("takeValid");
    QTest::newRow("Import the valid texts") << true;
    QTest::newRow("Cancel") << false;
}

void ExchangeTest::importListsErrorsAndTakesTheValidTextsOnlyWhenAsked()
{
    QFETCH(bool, takeValid);
    Form form;
    form.Open(SmallTable());
    TempDir dir;
    const std::string csv = (dir / "t.csv").string();
    WriteBytes(csv, csvHeader + "@16:360,Size: %d,\xD0\x96 %d\r\n@59649:36,added,hinzugef\xC3\xBCgt\r\n");
    QStringList lines;
    // Captures by reference, which holds because the callback runs inside OnFileImport below,
    // while form, lines and takeValid are still alive.
    AnswerDialogs({Choose("IDD_IMPORT", QString::fromStdString(csv)), [&](QDialog& dialog) {
                       [&] { QCOMPARE(dialog.objectName(), QStringLiteral("IDD_IMPORT_ERRORS")); }();
                       auto* list = dialog.findChild<QListWidget*>(QStringLiteral("IDC_IMPORT_ERRORS"));
                       for (int i = 0; i < list->count(); ++i)
                           lines << list->item(i)->text();
                       // Enter on a line goes to the string it names, as a double click
                       // does, and leaves the dialog open.
                       dialog.show();
                       list->setFocus();
                       list->setCurrentRow(0);
                       QTest::keyClick(list, Qt::Key_Return);
                       [&] { QCOMPARE(form.Shown(), QStringLiteral("16/360:Size: %d")); }();
                       [&] { QVERIFY(dialog.isVisible()); }();
                       // Rejected is also the result of a dialog that has not been finished, so
                       // this shows that Enter did not reach an accepting button.
                       [&] { QCOMPARE(dialog.result(), int(QDialog::Rejected)); }();
                       // Moves the form off the string that Enter showed, or the check after the
                       // double click would pass even if the double click did nothing.
                       form.Navigate("N");
                       emit list->itemDoubleClicked(list->item(0));
                       [&] { QCOMPARE(form.Shown(), QStringLiteral("16/360:Size: %d")); }();
                       dialog.hide();
                       auto* valid = dialog.findChild<QPushButton*>(QStringLiteral("IDC_IMPORT_VALID"));
                       [&] { QVERIFY(valid->isEnabled()); }();
                       [&] { QCOMPARE(valid->text(), QStringLiteral("Import the valid texts")); }();
                       // Nothing is imported yet: the dialog says what would be.
                       [&] {
                           QVERIFY(dialog.findChild<QLabel*>());
                           QCOMPARE(dialog.findChild<QLabel*>()->text(),
                                    QStringLiteral("1 error in t.csv. 1 text can be imported; the entries with "
                                                   "errors are left out."));
                       }();
                       return takeValid ? int(QDialog::Accepted) : int(QDialog::Rejected);
                   }});
    // Leaves the first string before the import, so that finding 16/360 shown inside the dialog
    // proves that Enter went there.
    form.Navigate("NN");
    OnFileImport(&form.view, form.doc, form.history, form.view);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("t.csv:2: @16:360: The text cannot be stored")), qPrintable(lines[0]));
    if (takeValid) {
        QCOMPARE(form.Records(), (QStringList{"16/360:Size: %d", "16/361:two\r\nlines", "59649/36:hinzugef\u00FCgt"}));
        QCOMPARE(form.view.UndoText(), QStringLiteral("&Undo Import (1 string)"));
        QCOMPARE(form.messages, QStringList{"Imported 1 text, 0 unchanged, 0 untranslated, 0 fuzzy skipped, 1 error."});
    } else {
        QCOMPARE(form.Records(), (QStringList{"16/360:Size: %d", "16/361:two\r\nlines", "59649/36:added"}));
        // Cancel after the error list leaves no trace: no changed record, no empty undo step and
        // no summary message.
        QCOMPARE(form.history.Stack().count(), 0);
        QVERIFY(form.messages.isEmpty());
    }
}

// Warnings only: nothing is left out, so the button imports, and errors and
// warnings each have their icon.
void ExchangeTest::importWithWarningsOnlySaysSo()
{
    Form form;
    form.Open(SmallTable());
    TempDir dir;
    const std::string csv = (dir / "t.csv").string();
    // The target drops the source's %d. That is a warning and not an error, so the text still
    // counts as importable.
    WriteBytes(csv, csvHeader + "@16:360,Size: %d,Taille\r\n");
    // The dialog is looked at only inside the callback, so its values are copied out and checked
    // in the test function, where a failing check can end the test.
    QString outlook, button;
    bool warningIcon = false;
    AnswerDialogs({Choose("IDD_IMPORT", QString::fromStdString(csv)), [&](QDialog& dialog) {
                       outlook = dialog.findChild<QLabel*>()->text();
                       button = dialog.findChild<QPushButton*>(QStringLiteral("IDC_IMPORT_VALID"))->text();
                       const QListWidgetItem* line = dialog.findChild<QListWidget*>()->item(0);
                       const QIcon warning = dialog.style()->standardIcon(QStyle::SP_MessageBoxWarning);
                       // QIcon has no equality operator, so both icons are drawn at 16 pixels and
                       // their images compared.
                       warningIcon = line->icon().pixmap(16).toImage() == warning.pixmap(16).toImage();
                       return int(QDialog::Rejected);
                   }});
    OnFileImport(&form.view, form.doc, form.history, form.view);
    QCOMPARE(outlook, QStringLiteral("1 warning in t.csv. 1 text can be imported."));
    QCOMPARE(button, QStringLiteral("Import"));
    QVERIFY(warningIcon);
}

void ExchangeTest::sameFilesAsKavrinstr_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("withOriginal");
    // Three formats, each with and without an original, make six rows.
    for (const char* extension : {"po", "xlf", "csv"}) {
        QTest::addRow("%s", extension) << QString::fromLatin1(extension) << false;
        QTest::addRow("%s against an original", extension) << QString::fromLatin1(extension) << true;
    }
}

// The editor and kavrinstr run exchange/'s one export and import: the same
// file written, the same table after the import.
void ExchangeTest::sameFilesAsKavrinstr()
{
    QFETCH(QString, extension);
    QFETCH(bool, withOriginal);
    TempDir dir;
    const std::string ext = "." + extension.toStdString();
    // The three files share their keys. Against en.str, de.str has two texts translated, one the
    // same and one empty; new.str then changes the first two texts, fills the empty one and keeps
    // the last. Accented letters are single bytes here, unlike the UTF-8 of the CSV tests.
    WriteStringFile(dir / "en.str", {Rec(16, 360, "Size: %d"), Rec(16, 361, "two\r\nlines"), Rec(16, 362, ""),
                                     Rec(0xE901, 36, "added")});
    WriteStringFile(dir / "de.str", {Rec(16, 360, "Gr\xF6\xDF" "e: %d"), Rec(16, 361, "two\r\nlines"),
                                     Rec(16, 362, ""), Rec(0xE901, 36, "hinzugef\xFCgt")});
    WriteStringFile(dir / "new.str", {Rec(16, 360, "Ma\xDF: %d"), Rec(16, 361, "zwei\r\nZeilen"),
                                      Rec(16, 362, "leer"), Rec(0xE901, 36, "hinzugef\xFCgt")});
    // Without an original, the opened file's own texts are the source: the dialog's box stays
    // empty and kavrinstr gets no --source for its export and import.
    const std::string original = (dir / (withOriginal ? "en.str" : "de.str")).string();
    const QString originalBox = withOriginal ? Text(original) : QString();
    // kavrinstr with the original the dialogs name.
    auto kavrinstr = [&](std::vector<std::string> args) {
        if (withOriginal)
            args.insert(args.end(), {"--source", original});
        return Kavrinstr(args);
    };
    const std::string de = (dir / "de.str").string();

    Form form;
    form.OpenFile(de);
    AnswerDialogs({Choose("IDD_EXPORT", Text(dir / ("editor" + ext)), false, originalBox)});
    OnFileExport(&form.view, form.doc, form.languages, form.view);
    // The target language is taken from the form, so that both exports name the same one.
    QVERIFY(kavrinstr({"export", de, "-o", (dir / ("cli" + ext)).string(), "--target-language",
                       form.languages.Current().target}));
    QCOMPARE(ReadBytes(dir / ("editor" + ext)), ReadBytes(dir / ("cli" + ext)));

    // new.str's texts as the translation of the original (or of de.str).
    const std::string translation = (dir / ("t" + ext)).string();
    // Calls Kavrinstr directly and not the lambda, since --source is needed in both cases here:
    // new.str's own texts would otherwise be the source and not match the opened table.
    QVERIFY(Kavrinstr({"export", (dir / "new.str").string(), "--source", original, "-o", translation}));
    AnswerDialogs({Choose("IDD_IMPORT", Text(translation), false, originalBox)});
    OnFileImport(&form.view, form.doc, form.history, form.view);
    QVERIFY(form.doc.OnSaveDocument(dir / "editor.str"));
    // Starts from de.str on disk, which the editor's import has not touched: that changed only the
    // document in memory, saved above as editor.str.
    QVERIFY(kavrinstr({"import", de, translation, "-o", (dir / "cli.str").string()}));
    QCOMPARE(ReadBytes(dir / "editor.str"), ReadBytes(dir / "cli.str"));
    // Two imports that both did nothing would also give equal files, so the result must differ
    // from the table they started with.
    QVERIFY(ReadBytes(dir / "editor.str") != ReadBytes(de));
}

void ExchangeTest::exportChoicesAreKavrinstrs_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("keepIdentical");
    QTest::addRow("semicolons") << QStringLiteral("semicolon") << false;
    QTest::addRow("tabs, identical texts kept") << QStringLiteral("tab") << true;
    QTest::addRow("commas, identical texts kept") << QStringLiteral("comma") << true;
}

// The Export dialog offers what kavrinstr export takes: the CSV separator and
// whether a text still the original's is written as translated.
void ExchangeTest::exportChoicesAreKavrinstrs()
{
    QFETCH(QString, separator);
    QFETCH(bool, keepIdentical);
    TempDir dir;
    // Only string 361 is the same in both files, so it alone shows what keepIdentical does.
    WriteStringFile(dir / "en.str", {Rec(16, 360, "Size: %d"), Rec(16, 361, "two\r\nlines")});
    WriteStringFile(dir / "de.str", {Rec(16, 360, "Gr\xF6\xDF" "e: %d"), Rec(16, 361, "two\r\nlines")});
    Form form;
    form.OpenFile(dir / "de.str");
    AnswerDialogs({ChooseExport(Text(dir / "editor.csv"), Text(dir / "en.str"), separator, keepIdentical)});
    OnFileExport(&form.view, form.doc, form.languages, form.view);
    std::vector<std::string> args{"export", (dir / "de.str").string(), "--source", (dir / "en.str").string(),
                                  "-o", (dir / "cli.csv").string(), "--csv-separator", separator.toStdString()};
    if (keepIdentical)
        args.push_back("--keep-identical");
    QVERIFY(Kavrinstr(args));
    const std::string written = ReadBytes(dir / "editor.csv");
    QCOMPARE(written, ReadBytes(dir / "cli.csv"));
    const char between = separator == "tab" ? '\t' : separator == "semicolon" ? ';' : ',';
    QVERIFY(written.starts_with(std::string("\"location\"") + between + "\"source\""));
    // Looks for the row whose source and target are both the two-line text. It must be there when
    // keepIdentical is set and missing when it is not, so one comparison covers both cases.
    QCOMPARE(written.find("\"two\nlines\"" + std::string(1, between) + "\"two\nlines\"") != std::string::npos,
             keepIdentical);
}

void ExchangeTest::fileOfNoKnownFormatIsAskedAbout()
{
    Form form;
    form.Open(SmallTable());
    TempDir dir;
    AnswerDialogs({Choose("IDD_EXPORT", Text(dir / "t.txt"))});
    OnFileExport(&form.view, form.doc, form.languages, form.view);
    QCOMPARE(form.messages, QStringList{"Cannot tell the format of \"" + Text(dir / "t.txt")
                                        + "\" from its name: choose PO, XLIFF or CSV, or name it .po, .xlf or .csv."});
    // The format is settled before anything is written, so not even an empty file may be left.
    QVERIFY(!std::filesystem::exists(dir / "t.txt"));
}

QTEST_MAIN(ExchangeTest)
#include "ExchangeTest.moc"
