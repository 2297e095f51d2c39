#pragma once

#include "Catalogue.h"

#include <string_view>

namespace kavrin::exchange {

// CSV as translate-toolkit and spreadsheets read it: UTF-8, RFC 4180
// quoting, CR LF between rows, a header row "location,source,target",
// location the key.
[[nodiscard]] WrittenFile WriteCsv(const Catalogue& catalogue);

// Reads with libcsv, trimming nothing; a UTF-8 byte order mark is passed
// over; line breaks inside quoted fields are the text's. The columns are
// found by the header row's names, in any order.
[[nodiscard]] TranslationRead ReadCsv(std::string_view bytes, std::string_view name);

} // namespace kavrin::exchange
