#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QStatusBar;

namespace kavrin {

// View, Status Bar (ID_VIEW_STATUS_BAR): the frame's status bar
// (AFX_IDW_STATUS_BAR), off at the first start so that the window opens as it
// always did, and kept in the profile once the user switches it.
class CStatusBarSwitch : public QObject {
    Q_OBJECT
public:
    CStatusBarSwitch(QMainWindow& frame, QMenu& viewMenu);

    [[nodiscard]] QStatusBar* StatusBar() const { return m_statusBar; }
    [[nodiscard]] QAction* Action() const { return m_action; }

private:
    void Show(bool shown);

    QStatusBar* m_statusBar = nullptr;
    QAction* m_action = nullptr;
};

} // namespace kavrin
