#pragma once

#include "Catalogue.h"
#include "Format.h"

#include <string_view>

namespace kavrin::exchange {

// CSV as translate-toolkit and spreadsheets read it: UTF-8, RFC 4180
// quoting, CR LF between rows, a header row "location,source,target",
// location the key, the fields separated by the catalogue's separator.
void WriteCsv(const CatalogueHeader& header, const NextEntry& next, CWriteBuffer& out);

// Reads with libcsv, trimming nothing: UTF-8 with or without a byte order
// mark, or UTF-16 (as Excel saves "Unicode Text"); line breaks inside
// quoted fields are the text's. The separator (comma, semicolon or tab) is
// the one with which the header row names the columns, in any order. Its
// texts may have each backslash doubled, as translate-toolkit writes them.
[[nodiscard]] TranslationRead ReadCsv(std::string bytes, std::string_view name);

} // namespace kavrin::exchange
