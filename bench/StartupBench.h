#pragma once

#include <filesystem>

namespace kavrin::bench {

struct StartupPrograms {
    std::filesystem::path editor;    // kavrinstredit
    std::filesystem::path yardstick; // the minimal Qt program
    std::filesystem::path probe;     // the preloaded paint watcher
    std::filesystem::path table;     // the file the editor opens
    std::filesystem::path home;      // a private home: config, data and runtime folders
};

// startup_editor: from the start of the process to the first string of the
// table painted; startup_window: from the start of the yardstick to its empty
// main window painted. Both headless (offscreen), in a private home.
void RegisterStartupBenchmarks(const StartupPrograms& programs);

} // namespace kavrin::bench
