// kavrin-make-sample: writes a realistic string file of any size, the same
// bytes for the same seed, through the editor's own writer and safe save.
#include "KavrinStrEditDoc.h"
#include "SampleTable.h"

#include <CLI/CLI.hpp>

#include <iostream>

// The exit code is 0 on success and for help output, and 2 for a wrong option, an impossible count
// or a failed save.
int main(int argc, char** argv)
{
    using namespace kavrin;
    CLI::App app("Writes a realistic string file: game strings, the 0x2400 group, added strings.",
                 "kavrin-make-sample");
    std::string output;
    SampleShape shape;
    std::size_t added = 0;
    app.add_option("OUTPUT", output, "the string file to write")->required();
    app.add_option("--count", shape.count, "number of strings")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{0}, std::size_t{100'000'000}));
    app.add_option("--seed", shape.seed, "seed of the texts and block sizes")->capture_default_str();
    // The value goes to a plain variable first, since shape.added must stay empty when the option
    // is not given.
    auto* addedOption = app.add_option("--added", added, "how many of them are added strings (default: about 1 in 50)")
                            ->check(CLI::Range(std::size_t{0}, SAMPLE_MAX_ADDED));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also ends the parse with a ParseError, for which exit returns 0; the
        // other codes become 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    // True if --added was on the command line, so --added 0 asks for none, while leaving it out
    // keeps the default share.
    if (*addedOption) {
        if (added > shape.count) {
            std::cerr << "kavrin-make-sample: --added " << added << " is more than --count " << shape.count << ".\n";
            return 2;
        }
        shape.added = added;
    }

    CKavrinStrEditDoc doc;
    FillSampleTable(doc, shape);
    const Result saved = doc.OnSaveDocument(output);
    if (!saved) {
        std::cerr << "kavrin-make-sample: " << saved.message() << "\n";
        return 2;
    }
    return 0;
}
