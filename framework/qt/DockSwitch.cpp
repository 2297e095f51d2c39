/*
 * Ties a dock's visibility to a menu check mark and a boolean in the profile. The dock's
 * visibility signal refreshes the mark and runs the callback, while only Toggle writes the
 * profile.
 */
#include "DockSwitch.h"

#include "Profile.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>

#include <utility>

namespace kavrin {

CDockSwitch::CDockSwitch(QDockWidget& dock, QString key, std::function<void()> onShown)
    : QObject(&dock), m_dock(dock), m_key(std::move(key))
{
    m_dock.hide();
    connect(&m_dock, &QDockWidget::visibilityChanged, this, [this, onShown = std::move(onShown)](bool visible) {
        // Not taken from visible: a dock behind another tab reports false here although it is
        // still switched on.
        if (m_action)
            m_action->setChecked(!m_dock.isHidden());
        if (visible && onShown)
            onShown();
    });
}

void CDockSwitch::SetAction(QAction* action)
{
    m_action = action;
    m_action->setCheckable(true);
    m_action->setChecked(!m_dock.isHidden());
}

void CDockSwitch::RestoreFromProfile()
{
    if (OpenProfile()->value(m_key, false).toBool())
        m_dock.show();
}

void CDockSwitch::Toggle()
{
    m_dock.setVisible(m_dock.isHidden());
    const std::unique_ptr<QSettings> profile = OpenProfile();
    profile->setValue(m_key, !m_dock.isHidden());
    profile->sync();
}

} // namespace kavrin
