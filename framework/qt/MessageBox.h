#pragma once

#include <QString>

#include <functional>

namespace kavrin {

// Button sets of a message box, and the answers it gives.
inline constexpr int MB_OK = 0;
inline constexpr int MB_OKCANCEL = 1;
inline constexpr int MB_YESNOCANCEL = 3;
inline constexpr int MB_YESNO = 4;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows text in a modal message box under the application's title
// "KavrinStrEdit" and returns the answer (IDOK for MB_OK). helpId is kept for
// callers that name a help topic; there is no help file to open.
int AfxMessageBox(const QString& text, int type = MB_OK, unsigned helpId = 0);

// Tests see every message here instead of a modal box; the handler's return
// value is the answer. An empty handler brings back the real box.
using MessageBoxHandler = std::function<int(const QString& text, int type)>;
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler);

} // namespace kavrin
