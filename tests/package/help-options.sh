# Shared by the tests that compare a program's --help with its manual page
# and its completion. Source it.

# The options of a --help on standard input, one a line: the spellings at
# the head of its option lines ("  -o,--output TEXT", "  -h, --help").
options_of() {
  sed -n '/^  -/{s/^  //; s/  .*//; p}' | grep -oE -- '(^|[ ,])-{1,2}[a-zA-Z][a-zA-Z-]*' | sed 's/^[ ,]//'
}

# The commands of a CLI11 --help on standard input, one a line.
commands_of() {
  sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}
