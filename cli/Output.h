#pragma once

#include <string_view>

namespace kavrin::cli {

// Standard output, checked: a script must not take cut output for success.
// Each throws CommandError (cannot write the output) when the stream fails;
// a pipe closed by its reader still ends the program quietly by SIGPIPE.

// Writes text and flushes it.
void Print(std::string_view text);
// Flushes what is left and checks the stream once more, at the end of a command.
void FinishOutput();

} // namespace kavrin::cli
