/*
 * Drives a real document, view and edit history through key and mouse events, with message boxes
 * and save prompts answered in code. The constructor installs those answers, joins the parts and
 * waits for an active window. Open, OpenFile and New then change the document, restart the history
 * and run the view's initial update, in that order. Text and Shown read the controls while Records
 * reads the document, so a test can tell a typed text from an applied one. Keep one form alive at
 * a time, because the destructor clears the handlers whichever form set them.
 */
#include "FormFixture.h"

#include "Archive.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "RenumberingPreview.h"
#include "StrFile.h"
#include "StringListModel.h"
#include "StringTextEdit.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include <stdexcept>

namespace kavrin::test {

Form::Form()
{
    SetMessageBoxHandlerForTesting([this](const QString& text, int) {
        messages << text;
        return IDOK;
    });
    // The answer is read when the question comes, so a test can change it between two steps.
    SetSavePromptHandlerForTesting([this](const QString& text) {
        questions << text;
        return answer;
    });
    // As after "Don't ask again": the question before a renumbering edit has
    // tests of its own.
    CRenumberingPreview::SetAskBeforeRenumbering(false);
    // The view gets its document, history and original before the first initial update, so that
    // update already finds all three.
    doc.AddView(&view);
    view.SetUndoHistory(&history);
    view.SetOriginal(&original);
    doc.OnNewDocument();
    view.OnInitialUpdate();
    view.resize(view.sizeHint());
    view.show();
    // Key events go to the focused widget, and a widget has the focus only in an active window, so
    // the constructor waits for both states.
    if (!QTest::qWaitForWindowExposed(&view))
        throw std::runtime_error("the form is not shown");
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        throw std::runtime_error("the form is not active");
    textBox = view.findChild<CStringTextEdit*>(QStringLiteral("IDC_STRING_TEXT"));
    spin = view.findChild<QSpinBox*>(QStringLiteral("IDC_INDEX_SPIN"));
    indexBox = view.findChild<QLineEdit*>(QStringLiteral("IDC_INDEX_BOX"));
    if (!textBox || !spin || !indexBox)
        throw std::runtime_error("the form lacks a control");
}

Form::~Form()
{
    // The handlers hold a pointer to this form, so they must not outlive it.
    SetMessageBoxHandlerForTesting({});
    SetSavePromptHandlerForTesting({});
}

void Form::Open(const std::vector<StringRecord>& records)
{
    MemoryFile written;
    {
        CArchive ar(written, CArchive::Mode::store);
        WriteStringTable(ar, CStringTable(records));
        ar.Close();
    }
    // Reading starts from a new file made of the written bytes, so it does not depend on where
    // writing left the first one.
    MemoryFile file(written.bytes());
    if (!doc.ReadFrom(file))
        throw std::runtime_error("the table does not read back");
    // Undo must not reach back into the table that was replaced.
    history.Restart();
    view.OnInitialUpdate();
}

void Form::OpenFile(const std::filesystem::path& path)
{
    if (const Result read = doc.OnOpenDocument(path); !read)
        throw std::runtime_error(read.message());
    history.Restart();
    view.OnInitialUpdate();
}

void Form::New()
{
    doc.OnNewDocument();
    history.Restart();
    view.OnInitialUpdate();
}

void Form::Undo()
{
    // With nothing focused, the text box takes the key.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : textBox, Qt::Key_Z, Qt::ControlModifier);
}

void Form::Redo()
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : textBox, Qt::Key_Y, Qt::ControlModifier);
}

QWidget* Form::Control(const char* id) const
{
    // The search covers nested children by object name. A missing control throws with its id, so
    // the callers can use the result unchecked.
    auto* control = view.findChild<QWidget*>(QString::fromLatin1(id));
    if (!control)
        throw std::runtime_error(std::string("no control ") + id);
    return control;
}

void Form::Click(const char* id) { QTest::mouseClick(Control(id), Qt::LeftButton); }

void Form::ClickSpinArrow(bool up, int times)
{
    // The arrows are no widgets of their own, so the style is asked where it draws them. The
    // option is filled by hand because the spin box's own method for that is protected. Both steps
    // are marked enabled whatever the value, which lets tests click an arrow at the end of the
    // range.
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
        | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, arrow.center());
}

void Form::TypePosition(const QString& digits)
{
    indexBox->setFocus();
    // The first key replaces the selection. With empty digits no key is sent and the old text
    // stays.
    indexBox->selectAll();
    QTest::keyClicks(indexBox, digits);
}

bool Form::Enabled(const char* id) const { return Control(id)->isEnabled(); }
QString Form::Text() const { return textBox->Text(); }
QString Form::ArrayId() const { return static_cast<QLineEdit*>(Control("IDC_ARRAY_ID"))->text(); }
QString Form::StringIndex() const { return static_cast<QLineEdit*>(Control("IDC_STRING_INDEX"))->text(); }
int Form::SpinPos() const { return spin->value(); }
int Form::SpinMax() const { return spin->maximum(); }
QString Form::Shown() const { return ArrayId() + u'/' + StringIndex() + u':' + Text(); }

QStringList Form::Records() const
{
    // Texts are read byte for byte as Latin-1, not through the code page: byte 0x80 gives U+0080
    // here, whereas the form would show it decoded.
    QStringList records;
    for (const StringRecord& record : doc.m_records)
        records << QString::number(record.nArrayId) + u'/' + QString::number(record.nStringIndex) + u':'
                + QString::fromLatin1(TextOf(record).data(), static_cast<qsizetype>(TextOf(record).size()));
    return records;
}

void Form::Navigate(const QString& clicks)
{
    // A letter other than N or B counts as GoTo.
    for (QChar click : clicks)
        Click(click == u'N' ? "IDC_NEXT" : click == u'B' ? "IDC_BACK" : "IDC_GOTO");
}

QList<int> ListRows(const CStringListModel& model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << static_cast<int>(model.PositionAt(row));
    return rows;
}

std::vector<StringRecord> Table(std::size_t gameStrings, std::size_t addedStrings)
{
    std::vector<StringRecord> records;
    records.reserve(gameStrings + addedStrings);
    // 2000 strings share an Array ID, with indexes in steps of 32. Position 2001 gets 1/32, and
    // the highest index, 1999 * 32 = 63968, still fits 16 bits.
    for (std::size_t i = 0; i < gameStrings; ++i)
        records.push_back(MakeRecord(static_cast<std::uint16_t>(i / 2000), static_cast<std::uint16_t>(i % 2000 * 32),
                                     std::to_string(i)));
    // The table comes out shorter than asked for if the identifiers run out first. Texts go on
    // from the game strings: Table(2, 3) holds "0" to "4".
    std::optional<Identifier> id = FIRST_ADDED_IDENTIFIER;
    for (std::size_t i = 0; i < addedStrings && id; ++i, id = NextIdentifier(*id))
        records.push_back(MakeRecord(id->nArrayId, id->nStringIndex, std::to_string(gameStrings + i)));
    return records;
}

} // namespace kavrin::test
