#pragma once

#include "Catalogue.h"

#include <string_view>

namespace kavrin::exchange {

// XLIFF 1.2 through pugixml: one trans-unit per entry, id and resname the
// key, whitespace kept (xml:space="preserve"), a source, a target marked
// translated and approved when there is a translation, the note.
[[nodiscard]] WrittenFile WriteXliff(const Catalogue& catalogue);

// The key from resname or id, else from a po-reference context group where
// a converter put it. A target is its whole text: the text of mrk segments
// is joined; any other inline element is refused for that entry. Targets in
// state "new" or "needs-translation" are fuzzy.
[[nodiscard]] TranslationRead ReadXliff(std::string_view bytes, std::string_view name);

} // namespace kavrin::exchange
