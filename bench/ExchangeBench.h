#pragma once

#include <cstddef>
#include <string>

namespace kavrin::bench {

// A translator's round trip in PO on a table of `strings` records, half of
// them translated:
//   export_po_<tag>  the catalogue of the file against its original, written
//                    as PO bytes
//   import_po_<tag>  those bytes read, every entry checked, the changed texts
//                    applied through the document
void RegisterExchangeBenchmarks(std::size_t strings, const std::string& tag);

} // namespace kavrin::bench
