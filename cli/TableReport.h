#pragma once

#include "CodePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {
class CStringTable;
}

namespace kavrin::cli {

// What the reader found about the file besides its table, which decides
// whether writing the table again gives the file's bytes.
struct FileFacts {
    std::uint64_t trailingBytes = 0;
    std::optional<std::uint64_t> rawLineBreakAt;
};

// What `check` finds in a table that was read from a file, whose texts are
// taken to be in codePage.
struct TableReport {
    std::string text;                  // the report, line by line
    std::vector<std::string> problems; // one short phrase per kind of problem found
};

TableReport CheckTable(const CStringTable& table, const FileFacts& file, CodePage codePage);

} // namespace kavrin::cli
