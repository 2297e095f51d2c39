#include "FormFixture.h"

#include "Archive.h"
#include "MessageBox.h"
#include "StrFile.h"
#include "StringTextEdit.h"
#include "TestFiles.h"

#include <QAbstractButton>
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
    doc.AddView(&view);
    doc.OnNewDocument();
    view.OnInitialUpdate();
    view.resize(view.sizeHint());
    view.show();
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

Form::~Form() { SetMessageBoxHandlerForTesting({}); }

void Form::Open(const std::vector<StringRecord>& records)
{
    MemoryFile written;
    {
        CArchive ar(written, CArchive::Mode::store);
        WriteStringTable(ar, records);
        ar.Close();
    }
    MemoryFile file(written.bytes());
    if (!doc.ReadFrom(file))
        throw std::runtime_error("the table does not read back");
    view.OnInitialUpdate();
}

void Form::New()
{
    doc.OnNewDocument();
    view.OnInitialUpdate();
}

QWidget* Form::Control(const char* id) const
{
    auto* control = view.findChild<QWidget*>(QString::fromLatin1(id));
    if (!control)
        throw std::runtime_error(std::string("no control ") + id);
    return control;
}

void Form::Click(const char* id) { QTest::mouseClick(Control(id), Qt::LeftButton); }

void Form::ClickSpinArrow(bool up, int times)
{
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

StringRecord Rec(std::uint16_t arrayId, std::uint16_t stringIndex, const char* text)
{
    return MakeRecord(arrayId, stringIndex, text);
}

std::vector<StringRecord> Table(std::size_t gameStrings, std::size_t addedStrings)
{
    std::vector<StringRecord> records;
    records.reserve(gameStrings + addedStrings);
    for (std::size_t i = 0; i < gameStrings; ++i)
        records.push_back(MakeRecord(static_cast<std::uint16_t>(i / 2000), static_cast<std::uint16_t>(i % 2000 * 32),
                                     std::to_string(i)));
    std::uint16_t arrayId = 0xE901;
    std::uint16_t stringIndex = 36;
    for (std::size_t i = 0; i < addedStrings; ++i) {
        records.push_back(MakeRecord(arrayId, stringIndex, std::to_string(gameStrings + i)));
        if (stringIndex < 65500) {
            stringIndex = static_cast<std::uint16_t>(stringIndex + 32);
        } else {
            stringIndex = 36;
            arrayId = static_cast<std::uint16_t>(arrayId + 512);
        }
    }
    return records;
}

} // namespace kavrin::test
