// kavrinstr: lists, checks and edits string files from the command line,
// with the editor's own table code.

#include "CommandLine.h"

int main(int argc, char** argv) { return kavrin::cli::RunCommandLine(argc, argv); }
