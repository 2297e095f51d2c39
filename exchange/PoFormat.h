#pragma once

#include "Catalogue.h"

#include <string_view>

namespace kavrin::exchange {

// PO files through GNU gettext's libgettextpo: one message per entry with
// msgctxt and the reference "#: KEY" both the key (converters carry
// references, not msgctxt), msgid the source, msgstr the translation, the
// note as an extracted comment and the c-format flag where the source is one.
// An entry with an empty source has no place in a PO file (an empty msgid
// is its header): leave it out before writing.
[[nodiscard]] WrittenFile WritePo(const Catalogue& catalogue);

// Takes the key from msgctxt, else from a "#: @..." reference; obsolete
// entries and the header are passed over.
[[nodiscard]] TranslationRead ReadPo(std::string_view bytes, std::string_view name);

} // namespace kavrin::exchange
