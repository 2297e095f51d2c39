#pragma once

#include "Catalogue.h"
#include "Format.h"

#include <string_view>

namespace kavrin::exchange {

// XLIFF 1.2 through pugixml: one trans-unit per entry, id and resname the
// key, whitespace kept (xml:space="preserve"), a source, a target marked
// translated and approved when there is a translation, the note. Each unit
// is made and printed by itself as its entry comes.
void WriteXliff(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out);

// The key from resname or id, else from a po-reference context group where
// a converter put it. A target is its whole text: the text of mrk segments
// is joined; any other inline element is refused for that entry. Targets in
// state "new" or "needs-translation" are fuzzy. UTF-8 or UTF-16; parsed in
// place, in the bytes given. Of entity references only XML's own five and
// character references are read: a file with another (one its DOCTYPE
// declares, or none does) is refused, and nothing is ever expanded or
// fetched. Elements may nest to any depth.
[[nodiscard]] TranslationRead ReadXliff(std::string bytes, std::string_view name);

} // namespace kavrin::exchange
