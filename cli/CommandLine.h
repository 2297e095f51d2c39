#pragma once

namespace kavrin::cli {

// Runs kavrinstr with main's arguments: its commands and options (CLI11),
// the command they name, its one line on stderr when it fails. Gives the
// exit status.
int RunCommandLine(int argc, char** argv);

} // namespace kavrin::cli
