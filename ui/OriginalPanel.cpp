/*
 * Adds an original box and a line of check results around the form's text box while an original is
 * open, and takes them away when it closes. Signals drive it: opened and closed build and remove
 * the widgets, a newly shown record or newly known states refill the box, and typing starts a
 * delayed check. The widgets are held in QPointers, so a null pointer is what tells the other
 * methods that nothing is built.
 */
#include "OriginalPanel.h"

#include "KavrinStrEditView.h"
#include "StringTextEdit.h"
#include "TranslationOriginal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace kavrin {

namespace {

QString Utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

COriginalPanel::COriginalPanel(CKavrinStrEditView& form, QVBoxLayout& layout, CStringTextEdit& textBox,
                               CTranslationOriginal& original)
    : QObject(&form), m_form(form), m_layout(layout), m_textBox(textBox), m_original(original)
{
    m_checkTimer = new QTimer(this);
    // Starting a running timer begins its wait again, so a burst of keystrokes gives one check,
    // 150 ms after the last of them.
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(kCheckDelayMs);
    connect(m_checkTimer, &QTimer::timeout, this, &COriginalPanel::RunChecks);
    connect(&m_original, &CTranslationOriginal::opened, this, &COriginalPanel::Build);
    connect(&m_original, &CTranslationOriginal::closed, this, &COriginalPanel::Remove);
    connect(&m_original, &CTranslationOriginal::statesKnown, this, [this] { ShowString(Shown()); });
    // Checked anew against other terms, say.
    connect(&m_original, &CTranslationOriginal::warningsKnown, this, &COriginalPanel::RunChecks);
    connect(&m_form, &CKavrinStrEditView::recordShown, this, &COriginalPanel::ShowString);
    // Checked once typing pauses, never on the keystroke itself.
    connect(&m_textBox, &QPlainTextEdit::textChanged, this, [this] {
        if (m_box)
            m_checkTimer->start();
    });
    // An original opened before this panel was made has sent its signal already, so the widgets
    // are built here.
    if (m_original.IsOpen())
        Build();
}

COriginalPanel::~COriginalPanel() = default;

std::optional<std::uint32_t> COriginalPanel::Shown() const { return m_form.CurrentPosition(); }

void COriginalPanel::Build()
{
    // A second opened signal without a closed one between them keeps the widgets that are there.
    if (m_box)
        return;
    m_box = new QPlainTextEdit(&m_form);
    m_box->setObjectName(QStringLiteral("IDC_ORIGINAL_TEXT"));
    m_box->setAccessibleName(tr("Original"));
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_box->setFocusPolicy(Qt::ClickFocus); // outside the form's own order of controls
    m_box->setFont(m_textBox.font());
    m_label = new QLabel(tr("Origina&l"), &m_form);
    m_label->setBuddy(m_box);
    m_results = new QLabel(&m_form);
    m_results->setObjectName(QStringLiteral("IDC_CHECK_RESULTS"));
    m_results->setAccessibleName(tr("Check results"));
    m_results->setWordWrap(true);
    m_results->setTextFormat(Qt::PlainText);
    m_results->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_results->hide();
    m_layout.insertWidget(0, m_label);
    m_layout.insertWidget(1, m_box, 1);
    // The index is looked up only now, as the two inserts above have moved the text box down the
    // layout.
    m_layout.insertWidget(m_layout.indexOf(&m_textBox) + 1, m_results);
    ShowString(Shown());
}

void COriginalPanel::Remove()
{
    // A check still waiting is dropped with the widgets. Deleting them also takes them out of the
    // layout and sets the QPointers to null, so a later Build starts afresh.
    m_checkTimer->stop();
    delete m_label;
    delete m_box;
    delete m_results;
}

void COriginalPanel::ShowString(std::optional<std::uint32_t> position)
{
    if (!m_box)
        return;
    // The placeholder is seen only while the box is empty. An original text that exists but is
    // empty therefore leaves a blank box, not "Not in the original".
    m_box->clear();
    if (!m_original.States())
        m_box->setPlaceholderText(m_original.IsOpen() ? tr("Checking the strings against the original\u2026")
                                                      : QString());
    else if (position && !m_original.OriginalText(*position))
        m_box->setPlaceholderText(tr("Not in the original"));
    else
        m_box->setPlaceholderText({});
    if (position)
        if (const std::optional<std::u16string> text = m_original.OriginalText(*position))
            m_box->setPlainText(QString::fromStdU16String(*text));
    // The text box shows the stored text: checked at once.
    m_checkTimer->stop();
    // This check takes the place of one the timer may have had waiting.
    RunChecks();
}

void COriginalPanel::RunChecks()
{
    if (!m_results)
        return;
    // The position is read from the form at the time of the check, since the timer may fire long
    // after the keystroke that started it.
    const std::optional<std::uint32_t> position = Shown();
    QStringList lines;
    if (position && m_original.States()) {
        // Held in a local because the view passed to FindingsOf points into its characters. A
        // string the original lacks is still checked, with no text to compare against.
        const std::optional<std::u16string> original = m_original.OriginalText(*position);
        const std::u16string text = m_textBox.Text().toStdU16String();
        const std::optional<std::u16string_view> against =
            original ? std::optional<std::u16string_view>(*original) : std::nullopt;
        std::vector<Finding> findings = FindingsOf(text, against, m_original.Settings(), m_original.Terms().get());
        // This finding comes from InconsistencyOf rather than FindingsOf, and is added last, so it
        // is the bottom line of the results.
        if (std::optional<Finding> inconsistency = m_original.InconsistencyOf(*position, text))
            findings.push_back(std::move(*inconsistency));
        for (const Finding& finding : findings)
            lines << tr("%1: %2").arg(Utf8Text(InfoOf(finding.check).name), Utf8Text(finding.message));
    }
    m_results->setText(lines.join(u'\n'));
    // With no string shown or no states yet, the list is empty too, which clears old results and
    // hides the label.
    m_results->setVisible(!lines.isEmpty());
}

QString COriginalPanel::SelectedText() const
{
    // Qt gives the line breaks of a selection as paragraph separators (U+2029), which other text
    // would not treat as '\n'.
    return m_box ? m_box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n') : QString();
}

QString COriginalPanel::CheckResults() const { return m_results ? m_results->text() : QString(); }

COriginalPanel::Copy COriginalPanel::CopyOriginal()
{
    // The order of the tests decides the answer: with no original open and no string shown, the
    // result is noOriginal, not noString.
    if (!m_original.IsOpen())
        return Copy::noOriginal;
    if (!m_original.States())
        return Copy::notYetKnown;
    const std::optional<std::uint32_t> position = Shown();
    if (!position)
        return Copy::noString;
    const std::optional<std::u16string> original = m_original.OriginalText(*position);
    if (!original)
        return Copy::notInOriginal;
    m_form.TypeInPlace(QString::fromStdU16String(*original));
    return Copy::copied;
}

} // namespace kavrin
