#pragma once

#include <cstddef>
#include <string_view>

namespace kavrin {
class CKavrinStrEditDoc;
}

namespace kavrin::cli {

// A POSITION argument: a 0-based index, or @ARRAYID:STRINGINDEX for the first
// string with that pair (@ARRAYID:STRINGINDEX#N for the N-th); numbers in
// decimal or 0x-hex. Throws CommandError
// (bad argument) when it is malformed or names no string of doc.
std::size_t ResolvePosition(const CKavrinStrEditDoc& doc, std::string_view text);

} // namespace kavrin::cli
