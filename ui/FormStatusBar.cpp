/*
 * Keeps three labels of a status bar in step with the form and the document. The form's signals
 * refresh them at once, while a document update goes through RefreshSoon and waits for the event
 * loop. Refresh writes the labels from PlaceText, LengthText and NoteText, which read the current
 * state afresh and store nothing. While the bar is out of sight nothing is written, and showEvent
 * catches up.
 */
#include "FormStatusBar.h"

#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "StringTextEdit.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace kavrin {

namespace {

// Ten seconds, after which the bar drops the message by itself.
constexpr int kReportMilliseconds = 10000;

QLabel* MakeField(QWidget* parent, const char* id)
{
    auto* field = new QLabel(parent);
    field->setObjectName(QString::fromLatin1(id));
    return field;
}

} // namespace

CFormStatusBar::CFormStatusBar(CKavrinStrEditDoc& document, CKavrinStrEditView& form, QWidget* parent)
    : QStatusBar(parent), m_document(document), m_form(form)
{
    setObjectName(QStringLiteral("AFX_IDW_STATUS_BAR"));
    m_note = MakeField(this, "ID_INDICATOR_UNAPPLIED");
    m_place = MakeField(this, "ID_INDICATOR_POSITION");
    m_length = MakeField(this, "ID_INDICATOR_LENGTH");
    addPermanentWidget(m_note);
    addPermanentWidget(m_place);
    addPermanentWidget(m_length);
    m_document.AddView(this);
    connect(&m_form, &CKavrinStrEditView::recordShown, this, &CFormStatusBar::Refresh);
    // The form must have made its text box by now: it is used without a check for null.
    connect(m_form.TextBox(), &CStringTextEdit::textChanged, this, &CFormStatusBar::Refresh);
    connect(m_form.TextBox(), &CStringTextEdit::limitReached, this, [this] {
        showMessage(tr("The text box takes at most %1 characters.")
                        .arg(QLocale().toString(m_form.TextBox()->GetLimitText())),
                    kReportMilliseconds);
    });
    Refresh();
}

// The document has to outlive the bar, which takes itself off the document's views here.
CFormStatusBar::~CFormStatusBar() { m_document.RemoveView(this); }

void CFormStatusBar::OnUpdate(CView* /*sender*/, UpdateHint /*hint*/, void* /*hintObject*/)
{
    // An edit applied from the text box leaves the box as it is but its text
    // applied; the form has its say first.
    RefreshSoon();
}

void CFormStatusBar::RefreshSoon()
{
    // Several updates in one turn of the event loop end in a single refresh.
    if (m_bRefreshDue)
        return;
    m_bRefreshDue = true;
    // The flag goes down before Refresh, so that an update arriving during it queues another. With
    // this as context, the call is dropped if the bar is deleted first.
    QTimer::singleShot(0, this, [this] {
        m_bRefreshDue = false;
        Refresh();
    });
}

void CFormStatusBar::ShowReport(const QString& text) { showMessage(text, kReportMilliseconds); }

QString CFormStatusBar::PlaceText() const
{
    if (!m_document.m_bLoaded)
        return {};
    const QLocale locale;
    const QString strings = m_document.m_nStringCount == 1
                                ? tr("1 string")
                                : tr("%1 strings").arg(locale.toString(static_cast<qulonglong>(m_document.m_nStringCount)));
    // Loaded but with no string shown, the count stands alone.
    const std::optional<std::uint32_t> position = m_form.CurrentPosition();
    if (!position)
        return strings;
    return tr("Position %1 \u00B7 %2").arg(locale.toString(static_cast<qulonglong>(*position)), strings);
}

QString CFormStatusBar::LengthText() const
{
    const QLocale locale;
    const CStringTextEdit& box = *m_form.TextBox();
    return tr("%1 / %2 characters").arg(locale.toString(box.StoredLength()), locale.toString(box.GetLimitText()));
}

QString CFormStatusBar::NoteText() const { return m_form.HoldsUnappliedText() ? tr("Not applied") : QString(); }

void CFormStatusBar::showEvent(QShowEvent* event)
{
    QStatusBar::showEvent(event);
    Refresh();
}

void CFormStatusBar::Refresh()
{
    if (!isVisible())
        return; // shown again, it refreshes first
    m_place->setText(PlaceText());
    m_length->setText(LengthText());
    m_note->setText(NoteText());
}

} // namespace kavrin
