#pragma once

#include <cstddef>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kavrin::bench {

// This process's resident memory now ("VmRSS:") or at its peak ("VmHWM:"),
// in bytes, as Linux reports it in /proc/self/status.
inline std::size_t StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return static_cast<std::size_t>(std::stoull(line.substr(std::strlen(field)))) * 1024;
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

} // namespace kavrin::bench
