/*
 * Keeps three labels in a status bar in step with the document and the form. Signals from the form
 * and its text box refresh them at once, while notifications from the document go through
 * RefreshSoon and wait for the event loop. Refresh skips a hidden bar, and the event filter
 * catches up when the bar is shown. Reports share the bar as temporary messages, and the labels
 * give way when a message would not fit beside them.
 */
#include "FormStatusFields.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "StringTextEdit.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

namespace kavrin {

namespace {

constexpr int kReportMilliseconds = 10000;

QLabel* MakeField(QStatusBar& bar, const char* id)
{
    auto* field = new QLabel(&bar);
    field->setObjectName(QString::fromLatin1(id));
    bar.addPermanentWidget(field);
    return field;
}

} // namespace

// The labels must exist before the first Refresh writes to them. The bar owns this object as its
// child, and the document must still be alive when the destructor removes the view from it.
CFormStatusFields::CFormStatusFields(CKavrinStrEditDoc& document, CKavrinStrEditView& form, QStatusBar& bar)
    : QObject(&bar), m_document(document), m_form(form), m_bar(bar)
{
    m_note = MakeField(bar, "ID_INDICATOR_UNAPPLIED");
    m_place = MakeField(bar, "ID_INDICATOR_POSITION");
    m_length = MakeField(bar, "ID_INDICATOR_LENGTH");
    m_document.AddView(this);
    m_bar.installEventFilter(this);
    connect(&m_bar, &QStatusBar::messageChanged, this, &CFormStatusFields::MakeRoomFor);
    connect(&m_form, &CKavrinStrEditView::recordShown, this, &CFormStatusFields::Refresh);
    connect(m_form.TextBox(), &CStringTextEdit::textChanged, this, &CFormStatusFields::Refresh);
    connect(m_form.TextBox(), &CStringTextEdit::limitReached, this, [this] {
        ShowReport(tr("The text box takes at most %1 characters.")
                       .arg(QLocale().toString(m_form.TextBox()->GetLimitText())));
    });
    Refresh();
}

CFormStatusFields::~CFormStatusFields() { m_document.RemoveView(this); }

void CFormStatusFields::OnUpdate(CView* /*sender*/, UpdateHint /*hint*/) { RefreshSoon(); }

void CFormStatusFields::OnTableChanged(const TableChanges& /*changes*/)
{
    // An edit applied from the text box leaves the box as it is but its text
    // applied; the form has its say first.
    RefreshSoon();
}

// Several notifications in a row lead to one Refresh. The flag is cleared before Refresh runs, so
// a change reported during it schedules another.
void CFormStatusFields::RefreshSoon()
{
    if (m_bRefreshDue)
        return;
    m_bRefreshDue = true;
    QTimer::singleShot(0, this, [this] {
        m_bRefreshDue = false;
        Refresh();
    });
}

// False means the bar is hidden and nothing was shown, so the caller can choose another way, as
// Tell does with a message box.
bool CFormStatusFields::ShowReport(const QString& text)
{
    if (m_bar.isHidden())
        return false;
    m_bar.showMessage(text, kReportMilliseconds);
    return true;
}

void CFormStatusFields::Tell(const QString& text)
{
    if (!ShowReport(text))
        AfxMessageBox(text);
}

// Position 3 among 1200 strings reads "Position 3 · 1,200 strings" in an English locale; with no
// current position only the count is left, and with no table loaded the text is empty.
QString CFormStatusFields::PlaceText() const
{
    if (!m_document.m_bLoaded)
        return {};
    const QLocale locale;
    const QString strings = m_document.m_nStringCount == 1
                                ? tr("1 string")
                                : tr("%1 strings").arg(locale.toString(static_cast<qulonglong>(m_document.m_nStringCount)));
    const std::optional<std::uint32_t> position = m_form.CurrentPosition();
    if (!position)
        return strings;
    return tr("Position %1 \u00B7 %2").arg(locale.toString(static_cast<qulonglong>(*position)), strings);
}

QString CFormStatusFields::LengthText() const
{
    const QLocale locale;
    const CStringTextEdit& box = *m_form.TextBox();
    return tr("%1 / %2 characters").arg(locale.toString(box.StoredLength()), locale.toString(box.GetLimitText()));
}

QString CFormStatusFields::NoteText() const { return m_form.HoldsUnappliedText() ? tr("Not applied") : QString(); }

bool CFormStatusFields::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden, the fields wait; shown again, they catch up first.
    if (watched == &m_bar && event->type() == QEvent::Show)
        Refresh();
    return QObject::eventFilter(watched, event);
}

// An empty message means the last one was cleared or ran out, and the labels come back. Otherwise
// all three stay or go together. With a bar 600 wide, labels of 150 and 100, an empty note,
// spacing 6 and an average character of 7, taken is 262 and room is 600 - 262 - 28 = 310, so a
// message 320 wide hides them.
void CFormStatusFields::MakeRoomFor(const QString& message)
{
    QLabel* const fields[] = {m_note, m_place, m_length};
    bool fits = true;
    if (!message.isEmpty()) {
        int taken = 0;
        // Size hints are used because they hold for labels that are hidden at the moment too.
        for (const QLabel* field : fields)
            if (!field->text().isEmpty())
                taken += field->sizeHint().width() + m_bar.layout()->spacing();
        // The bar's margins and its size grip's room besides the fields'.
        const int room = m_bar.width() - taken - 4 * m_bar.fontMetrics().averageCharWidth();
        fits = m_bar.fontMetrics().horizontalAdvance(message) <= room;
    }
    for (QLabel* field : fields)
        field->setVisible(fits);
}

void CFormStatusFields::Refresh()
{
    if (m_bar.isHidden())
        return;
    m_place->setText(PlaceText());
    m_length->setText(LengthText());
    m_note->setText(NoteText());
}

} // namespace kavrin
