#pragma once

#include "CodePage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The whole table, or the strings at positions only, one line per string
// ("POSITION<TAB>ARRAYID<TAB>STRINGINDEX<TAB>TEXT", the text escaped), or as
// one JSON array of objects {"position", "array_id", "string_index",
// "text"}; the texts decoded from codePage.
std::string ListTable(const CStringTable& table, CodePage codePage,
                      const std::vector<std::uint32_t>* positions = nullptr);
// The same lines handed to write a part at a time as they are made, so that
// the listing of a large table is never held whole.
void ListTable(const CStringTable& table, CodePage codePage, const std::vector<std::uint32_t>* positions,
               const std::function<void(std::string_view)>& write);
std::string ListTableAsJson(const CStringTable& table, CodePage codePage,
                            const std::vector<std::uint32_t>* positions = nullptr);

// utf8 as a JSON string literal, quotes included.
std::string JsonString(std::string_view utf8);

} // namespace kavrin::cli
