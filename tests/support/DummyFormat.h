#pragma once

namespace kavrin::test {

// Registers "dummy" (DUMMY, "Dummy (tests)", *.dmy), a format that no
// program knows: one line per entry, key, source and target between tabs,
// a backslash, tab, CR and LF escaped as \\, \t, \r and \n. What lists
// formats or chooses among them must offer it as it offers the built-in ones.
void RegisterDummyFormat();

} // namespace kavrin::test
