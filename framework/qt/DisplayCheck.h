#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kavrin {

// Why no window can be opened, where that is plain before the window system
// is tried: every platform the program would start on (its -platform switch,
// else QT_QPA_PLATFORM, else the session's default) needs a display and none
// is named. None when a display may be there; platforms without a display
// (offscreen, vnc, ...) always may.
std::optional<QString> MissingDisplay(const QStringList& arguments);

// "kavrinstredit: cannot open a display (REASON)." on standard error.
void ReportNoDisplay(const QString& reason);

// While it lives, a window system that Qt cannot open ends the program with
// status 1 and one line that gives the platform's own reason, where Qt would
// abort. What the platform says on the way is held back and passed on when
// the window system opened after all.
class CDisplayFailureGuard {
public:
    CDisplayFailureGuard();
    ~CDisplayFailureGuard();
    CDisplayFailureGuard(const CDisplayFailureGuard&) = delete;
    CDisplayFailureGuard& operator=(const CDisplayFailureGuard&) = delete;

    // The window system is open: the held messages go out, the guard ends.
    void Dismiss();
};

} // namespace kavrin
