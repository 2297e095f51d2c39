/*
 * Puts a checkable item into the File menu that shows the stored backup setting and writes each
 * toggle back to it.
 */
#include "BackupSwitch.h"

#include "SaveBackups.h"

#include <QAction>
#include <QMenu>

namespace kavrin {

QAction* ItemAfter(const QMenu& menu, const QAction* action)
{
    const QList<QAction*> items = menu.actions();
    const qsizetype at = items.indexOf(action);
    // With three items, position 1 gives item 2. The last item, or an action not in the menu (-1),
    // gives null, for which insertAction() appends.
    return at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr;
}

CBackupSwitch::CBackupSwitch(QMenu& fileMenu, QAction* after) : QObject(&fileMenu)
{
    m_action = new QAction(tr("Keep &Backups"), &fileMenu);
    m_action->setObjectName(QStringLiteral("ID_FILE_KEEP_BACKUPS"));
    m_action->setCheckable(true);
    // Set before toggled is connected, so that showing the stored choice does not write it again.
    m_action->setChecked(CSaveBackups::Enabled());
    m_action->setStatusTip(tr("Keep each file as it was before its first save as NAME.str.bak"));
    fileMenu.insertAction(ItemAfter(fileMenu, after), m_action);
    connect(m_action, &QAction::toggled, this, [](bool on) { CSaveBackups::SetEnabled(on); });
}

} // namespace kavrin
