/*
 * Ties a checkable menu action to the visibility of the frame's status bar, and writes each toggle
 * to the profile, where the next construction finds it.
 */
#include "StatusBarSwitch.h"

#include "Profile.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace kavrin {

namespace {
const QString kShownKey = QStringLiteral("Settings/Status Bar");
} // namespace

CStatusBarSwitch::CStatusBarSwitch(QMainWindow& frame, QMenu& viewMenu) : QObject(&frame)
{
    m_statusBar = frame.statusBar();
    m_statusBar->setObjectName(QStringLiteral("AFX_IDW_STATUS_BAR"));
    m_action = viewMenu.addAction(tr("&Status Bar"));
    m_action->setObjectName(QStringLiteral("ID_VIEW_STATUS_BAR"));
    m_action->setCheckable(true);
    const bool shown = OpenProfile()->value(kShownKey, false).toBool();
    m_action->setChecked(shown);
    m_statusBar->setVisible(shown);
    // Connected after setChecked, so restoring the stored state does not run Show and write the
    // profile again. Later toggles do both.
    connect(m_action, &QAction::toggled, this, &CStatusBarSwitch::Show);
}

void CStatusBarSwitch::Show(bool shown)
{
    m_statusBar->setVisible(shown);
    auto profile = OpenProfile();
    profile->setValue(kShownKey, shown);
    profile->sync();
}

} // namespace kavrin
