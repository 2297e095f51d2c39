#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

// Waits for work that runs beside the window while a window-modal progress
// with Cancel (named objectName) shows how far it is, once it takes a
// moment; the window stays painted meanwhile. running says whether the work
// goes on, share how far it is (0 to 1); Cancel calls cancel once, and the
// wait goes on until the work has ended. True when Cancel was pressed, also
// at the last moment: its caller then keeps nothing of the work.
bool WaitWithProgress(QWidget* parent, const QString& label, const QString& objectName,
                      const std::function<bool()>& running, const std::function<double()>& share,
                      const std::function<void()>& cancel);

} // namespace kavrin
