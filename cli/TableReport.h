#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavrin {
class CStringTable;
}

namespace kavrin::cli {

// What `check` finds in a table that was read from fileBytes, whose texts
// are taken to be in codePage.
struct TableReport {
    std::string text;                  // the report, line by line
    std::vector<std::string> problems; // one short phrase per kind of problem found
};

TableReport CheckTable(const CStringTable& table, std::string_view fileBytes, CodePage codePage);

} // namespace kavrin::cli
