#pragma once

#include "Catalogue.h"
#include "Format.h"

#include <string_view>

namespace kavrin::exchange {

// PO files, read and written by our own code with GNU gettext as the
// judge: one message per entry with msgctxt and the reference "#: KEY" both
// the key (converters carry references, not msgctxt), msgid the source,
// msgstr the translation, the note as an extracted comment and the c-format
// flag where the source is one; a complete header. The bytes are those
// msgcat writes of the same messages. An entry with an empty source has no
// place in a PO file (an empty msgid is its header): leave it out before
// writing.
void WritePo(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out);

// Reads what gettext reads (PoReader.h). The key comes from msgctxt, else
// from a "#: @..." reference; obsolete entries and the header are passed
// over; a plural entry is refused for its key.
[[nodiscard]] TranslationRead ReadPo(std::string bytes, std::string_view name);

} // namespace kavrin::exchange
