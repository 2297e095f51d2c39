#pragma once

#include <filesystem>

namespace kavrin::bench {

struct StartupPrograms {
    std::filesystem::path editor;    // kavrinstredit
    std::filesystem::path yardstick; // the minimal Qt program
    std::filesystem::path probe;     // the preloaded paint watcher
    std::filesystem::path table;     // the file the editor opens
    std::filesystem::path largeTable; // a larger one, for startup_editor_1m; may be empty
    std::filesystem::path home;      // a private home: config, data and runtime folders
};

// startup_editor: from the start of the process to the first string of the
// table painted, beside, in turn with it, the yardstick (the least a Qt
// program does to show the same kind of window, reading the same file) to
// its text box painted; the counter "ratio" is the one over the other.
// exit_editor: the same two programs closed right after that paint, from
// the paint to the end of the process. startup_editor_1m: startup_editor
// with the larger table, both programs reading it. All headless
// (offscreen), in a private home.
void RegisterStartupBenchmarks(const StartupPrograms& programs);

} // namespace kavrin::bench
