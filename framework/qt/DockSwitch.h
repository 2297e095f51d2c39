#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QDockWidget;

namespace kavrin {

// A dock the View menu shows and hides: hidden at the first start, the
// user's choice kept in the profile under key once switched; the menu
// item's check mark follows the dock however it is closed, and onShown runs
// each time it comes into sight (a hidden dock need not follow the window).
class CDockSwitch : public QObject {
    Q_OBJECT
public:
    CDockSwitch(QDockWidget& dock, QString key, std::function<void()> onShown);

    // The View menu's item: checked while the dock is shown.
    void SetAction(QAction* action);
    void RestoreFromProfile();
    // Shows a hidden dock, hides a shown one, and keeps the choice.
    void Toggle();

private:
    QDockWidget& m_dock;
    QString m_key;
    QAction* m_action = nullptr;
};

} // namespace kavrin
