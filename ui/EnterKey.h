#pragma once

#include <functional>

class QAbstractItemView;

namespace kavrin {

// Enter (or Return) on a list of a dialog does action, as a double click on
// the row does, and stops there: the dialog's default button keeps its own
// key, and is not pressed by it.
void OnEnter(QAbstractItemView& list, std::function<void()> action);

} // namespace kavrin
