#include "WindowBars.h"

#include "FormStatusFields.h"
#include "Profile.h"
#include "ProgressField.h"
#include "StringListDock.h"
#include "StringListModel.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QSettings>
#include <QStyle>

#include <algorithm>

namespace kavrin {

namespace {

const QString kListKey = QStringLiteral("Settings/String List");
const QString kListSideKey = QStringLiteral("Settings/String List Side");
const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
// The least width the list takes beside the form: the numbers and some
// forty characters of text.
constexpr int kListWidth = 520;

} // namespace

CWindowBars::CWindowBars(QMainWindow& frame, CKavrinStrEditDoc& document, CKavrinStrEditView& form,
                         CTranslationOriginal& original)
    : QObject(&frame), m_frame(frame), m_form(form)
{
    m_model = new CStringListModel(document, this);
    m_model->SetOriginal(&original);
    // The window's one status bar, which View, Status Bar shows or hides.
    m_statusFields = new CFormStatusFields(document, form, *frame.statusBar());
    m_progress = new CProgressField(document, original, *frame.statusBar());
}

// The dock shows the model: it goes first (the frame would delete it only
// after this, with the model already gone).
CWindowBars::~CWindowBars()
{
    if (m_dock) {
        m_dock->removeEventFilter(this);
        delete m_dock;
    }
}

CStringListDock& CWindowBars::ListDock()
{
    if (!m_dock) {
        m_dock = new CStringListDock(*m_model, m_form, &m_frame);
        m_dock->hide();
        m_frame.addDockWidget(m_side, m_dock);
        m_dock->hide();
        m_dock->installEventFilter(this);
        connect(m_dock, &QDockWidget::dockLocationChanged, this, [this] {
            if (!m_dock->isHidden())
                Store();
        });
    }
    return *m_dock;
}

bool CWindowBars::ListShown() const { return m_dock && !m_dock->isHidden(); }

void CWindowBars::SetAction(QAction* stringList)
{
    m_listAction = stringList;
    m_listAction->setCheckable(true);
    m_listAction->setChecked(ListShown());
}

void CWindowBars::RestoreFromProfile()
{
    const std::unique_ptr<QSettings> profile = OpenProfile();
    m_side = profile->value(kListSideKey).toString() == kLeft ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    if (m_dock && m_frame.dockWidgetArea(m_dock) != m_side)
        m_frame.addDockWidget(m_side, m_dock);
    if (profile->value(kListKey, false).toBool())
        ShowList(true);
}

void CWindowBars::Store() const
{
    const std::unique_ptr<QSettings> profile = OpenProfile();
    profile->setValue(kListKey, ListShown());
    const Qt::DockWidgetArea side = m_dock ? m_frame.dockWidgetArea(m_dock) : m_side;
    profile->setValue(kListSideKey, side == Qt::LeftDockWidgetArea ? kLeft : kRight);
    profile->sync();
}

void CWindowBars::ShowList(bool show)
{
    if (show == ListShown())
        return;
    CStringListDock& dock = ListDock();
    if (show && !dock.isFloating()) {
        // Beside the form, not in its place: the frame grows by the list.
        const int width = std::max(kListWidth, dock.sizeHint().width());
        const int before = m_frame.width();
        dock.show();
        m_frame.resize(m_frame.width() + width, m_frame.height());
        m_frame.resizeDocks({&dock}, {width}, Qt::Horizontal);
        m_nGrownBy = m_frame.width() - before;
    } else if (!show) {
        const int width = DockedWidth();
        dock.hide();
        ShrinkBy(width);
    } else {
        dock.show();
    }
    if (m_listAction)
        m_listAction->setChecked(show);
}

int CWindowBars::DockedWidth() const
{
    if (!m_dock || m_dock->isHidden() || m_dock->isFloating())
        return 0;
    const Qt::DockWidgetArea side = m_frame.dockWidgetArea(m_dock);
    if (side != Qt::LeftDockWidgetArea && side != Qt::RightDockWidgetArea)
        return 0;
    // What the frame grew by when it showed the list; the dock's own width
    // is not laid out yet right after it was shown.
    if (m_nGrownBy > 0)
        return m_nGrownBy;
    return m_dock->width() + m_frame.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_frame);
}

void CWindowBars::ShrinkBy(int width)
{
    m_nGrownBy = 0;
    // A maximised or full-screen window keeps the size the desktop gave it.
    if (width <= 0 || (m_frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Never narrower than the form wants: a window that started with the
    // list shown was fitted to the form and the list together.
    if (QLayout* layout = m_frame.layout())
        layout->activate();
    const int form = std::min(m_frame.width(), m_frame.sizeHint().width());
    m_frame.resize(std::max(form, m_frame.width() - width), m_frame.height());
}

void CWindowBars::OnViewStringList()
{
    ShowList(!ListShown());
    Store();
}

void CWindowBars::OnFocusFilter()
{
    if (!ListShown()) {
        ShowList(true);
        Store();
    }
    ListDock().FocusFilter();
}

void CWindowBars::ShowFiltered(const QString& query)
{
    if (!ListShown()) {
        ShowList(true);
        Store();
    }
    ListDock().SetFilterText(query);
}

void CWindowBars::OnInitialUpdate()
{
    m_model->OnInitialUpdate();
    if (m_dock)
        m_dock->OnInitialUpdate();
}

bool CWindowBars::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own close button hides it as View, String List does, and
    // the frame gives its width back.
    if (watched == m_dock && event->type() == QEvent::Close && !event->spontaneous()) {
        const int width = DockedWidth();
        QMetaObject::invokeMethod(
            this,
            [this, width] {
                ShrinkBy(width);
                if (m_listAction)
                    m_listAction->setChecked(!m_dock->isHidden());
                Store();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kavrin
