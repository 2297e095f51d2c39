#pragma once

#include "Message.h"

#include <QString>

namespace kavrin {

// A message made without Qt, in the user's language: its text translated in
// its context, with its arguments in their places (as they are: numbers,
// identifiers, names). A message without a context is shown as it stands.
[[nodiscard]] QString MessageText(const CMessage& message);

} // namespace kavrin
