#pragma once

#include <memory>
#include <string_view>

namespace kavrin {
class CKavrinStrEditDoc;
}

namespace kavrin::cli {

// Standard output, checked: a script must not take cut output for success.
// Each throws CommandError (cannot write the output) when the stream fails;
// a pipe closed by its reader still ends the program quietly by SIGPIPE.

// Writes text and flushes it.
void Print(std::string_view text);
// Flushes what is left and checks the stream once more, at the end of a command.
void FinishOutput();

// At the end of a command that has printed all it prints: checks the output
// (FinishOutput), then keeps doc, still reachable, until the program ends,
// which gives its memory back at once instead of a free at a time. When the
// output fails, doc is freed as usual and the failure thrown.
void KeepUntilExit(std::unique_ptr<CKavrinStrEditDoc> doc);
// The same for anything else a command read (an original), without the
// check of the output.
void KeepUntilExit(std::shared_ptr<const void> anything);

} // namespace kavrin::cli
