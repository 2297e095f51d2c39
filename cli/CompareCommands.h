#pragma once

#include "CodePage.h"

#include <string>

namespace kavrin::cli {

struct DiffArguments {
    std::string a;
    std::string b;
    bool json = false;
    CodePage codePage; // of both files' texts
};

// What differs between A and B, strings matched by key. As diff(1): 0 when
// the tables are the same, 1 when they differ; a file that cannot be read
// is a CommandError (2).
int DiffCommand(const DiffArguments& arguments);

struct MergeArguments {
    std::string base;
    std::string update;
    std::string mine;
    std::string output;
};

// BASE→NEW taken into MINE, written to OUT in every case; 1 with the
// conflicts listed, one a line, 0 without.
int MergeCommand(const MergeArguments& arguments);

} // namespace kavrin::cli
