#pragma once

#include "CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kavrin {
class CStringTable;
struct StringRecord;
}

namespace kavrin::cli {

// A record's text on one line, decoded from codePage into UTF-8: a line break
// as \n, a backslash as \\, a tab as \t, any other byte below 0x20 as \xHH.
std::string EscapeForListing(std::string_view text, CodePage codePage);

// "POSITION<TAB>ARRAYID<TAB>STRINGINDEX", identifiers in decimal.
std::string PositionLine(std::size_t position, const StringRecord& record);

// The whole table, one line per string, or as one JSON array of objects
// {"position", "array_id", "string_index", "text"}; the texts decoded from
// codePage.
std::string ListTable(const CStringTable& table, CodePage codePage);
std::string ListTableAsJson(const CStringTable& table, CodePage codePage);

// utf8 as a JSON string literal, quotes included.
std::string JsonString(std::string_view utf8);

} // namespace kavrin::cli
