#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavrin::test {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs program with args and `input` on its standard input, and collects
// what it prints and its exit status.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::string& input = {});

} // namespace kavrin::test
