#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace kavrin {

// File, Keep Backups (ID_FILE_KEEP_BACKUPS): whether the first save over a
// file in a session keeps the file as it was as NAME.str.bak. On unless the
// user switches it off; the choice is kept in the profile.
class CBackupSwitch : public QObject {
    Q_OBJECT
public:
    // Adds the item to fileMenu behind `after`.
    CBackupSwitch(QMenu& fileMenu, QAction* after);

    [[nodiscard]] QAction* Action() const { return m_action; }

private:
    QAction* m_action = nullptr;
};

// The item of `menu` that follows `action`, or none when it is the last.
QAction* ItemAfter(const QMenu& menu, const QAction* action);

} // namespace kavrin
