#!/usr/bin/env bash
# A manual page renders without a warning, carries the project's version, and
# has an entry for every command and every option that the program's --help
# lists, and its exit statuses.
# Usage: manual-test.sh PAGE VERSION PROGRAM
set -euo pipefail
page=$1 version=$2 program=$3
fail() { echo "FAIL: $*"; exit 1; }
command -v man >/dev/null || { echo "SKIP: man is not installed (scripts/setup installs man-db)"; exit 77; }
[ -f "$page" ] || fail "$page was not built (is scdoc installed?)"
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-manual.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/none # the editor registers at every start

for locale in C C.UTF-8; do
  LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" >"$work/page.$locale" 2>"$work/warnings" \
    || fail "man -l $page failed: $(cat "$work/warnings")"
  [ ! -s "$work/warnings" ] || fail "man --warnings ($locale) on $page: $(cat "$work/warnings")"
done
text=$(col -b <"$work/page.C")

grep -q '^EXIT STATUS$' <<<"$text" || fail "$page has no EXIT STATUS"
grep -q "KavrinStrEdit $version" <<<"$text" || fail "$page does not carry version $version"

# An entry: the name at the start of an indented line of the page, maybe
# after another spelling of the same option ("-o, --output OUT").
has_entry() { grep -qE -- "^ {7}(-[-a-zA-Z]+, )*$1([ ,]|$)" <<<"$text"; }

source "$(dirname "$0")/help-options.sh"
help=$("$program" --help)
commands=$(commands_of <<<"$help")
missing=()
for option in $(options_of <<<"$help"); do
  has_entry "$option" || missing+=("$option")
done
for command in $commands; do
  has_entry "$command" || missing+=("$command")
  for option in $("$program" "$command" --help | options_of); do
    has_entry "$option" || missing+=("$command $option")
  done
done
[ ${#missing[@]} -eq 0 ] || fail "$page has no entry for: ${missing[*]} (the page is kept in step with --help)"
echo PASS
