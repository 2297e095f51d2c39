#include "WindowBars.h"

#include "FormStatusFields.h"
#include "Profile.h"
#include "StringListDock.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>

namespace kavrin {

namespace {

const QString kListKey = QStringLiteral("Settings/String List");
const QString kListSideKey = QStringLiteral("Settings/String List Side");
const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
// The least width the list takes beside the form.
constexpr int kListWidth = 380;

} // namespace

CWindowBars::CWindowBars(QMainWindow& frame, CKavrinStrEditDoc& document, CKavrinStrEditView& form)
    : QObject(&frame), m_frame(frame)
{
    m_dock = new CStringListDock(document, form, &frame);
    m_dock->hide();
    frame.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_dock->hide();
    m_dock->installEventFilter(this);
    // The window's one status bar, which View, Status Bar shows or hides.
    m_statusFields = new CFormStatusFields(document, form, *frame.statusBar());
    connect(m_dock, &QDockWidget::dockLocationChanged, this, [this] {
        if (!m_dock->isHidden())
            Store();
    });
}

CWindowBars::~CWindowBars() = default;

void CWindowBars::SetAction(QAction* stringList)
{
    m_listAction = stringList;
    m_listAction->setCheckable(true);
    m_listAction->setChecked(!m_dock->isHidden());
}

void CWindowBars::RestoreFromProfile()
{
    const std::unique_ptr<QSettings> profile = OpenProfile();
    const Qt::DockWidgetArea side =
        profile->value(kListSideKey).toString() == kLeft ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    if (m_frame.dockWidgetArea(m_dock) != side)
        m_frame.addDockWidget(side, m_dock);
    if (profile->value(kListKey, false).toBool())
        ShowList(true);
}

void CWindowBars::Store() const
{
    const std::unique_ptr<QSettings> profile = OpenProfile();
    profile->setValue(kListKey, !m_dock->isHidden());
    profile->setValue(kListSideKey, m_frame.dockWidgetArea(m_dock) == Qt::LeftDockWidgetArea ? kLeft : kRight);
    profile->sync();
}

void CWindowBars::ShowList(bool show)
{
    if (show == !m_dock->isHidden())
        return;
    if (show && !m_dock->isFloating()) {
        // Beside the form, not in its place: the frame grows by the list
        // (whose size is known once it is shown: its body is built then).
        m_dock->show();
        const int width = std::max(kListWidth, m_dock->sizeHint().width());
        m_frame.resize(m_frame.width() + width, m_frame.height());
        m_frame.resizeDocks({m_dock}, {width}, Qt::Horizontal);
    } else {
        m_dock->setVisible(show);
    }
    if (m_listAction)
        m_listAction->setChecked(show);
}

void CWindowBars::OnViewStringList()
{
    ShowList(m_dock->isHidden());
    Store();
}

void CWindowBars::OnFocusFilter()
{
    if (m_dock->isHidden()) {
        ShowList(true);
        Store();
    }
    m_dock->FocusFilter();
}

void CWindowBars::OnInitialUpdate() { m_dock->OnInitialUpdate(); }

bool CWindowBars::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own close button hides it as View, String List does.
    if (watched == m_dock && event->type() == QEvent::Close && !event->spontaneous()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_listAction)
                    m_listAction->setChecked(!m_dock->isHidden());
                Store();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kavrin
