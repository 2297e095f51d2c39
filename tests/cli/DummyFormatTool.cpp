// kavrinstr with a format registered beside the built-in ones, as adding a
// format registers one: the tests run it, and the shell completion against
// it, to find that format wherever kavrinstr offers the formats.
#include "CommandLine.h"
#include "DummyFormat.h"

int main(int argc, char** argv)
{
    kavrin::test::RegisterDummyFormat();
    return kavrin::cli::RunCommandLine(argc, argv);
}
