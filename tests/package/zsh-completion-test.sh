#!/usr/bin/env bash
# Tab completion in an interactive zsh (a zpty, with compinit and the
# completion's folder on fpath): each line completes to the expected one.
# Usage: zsh-completion-test.sh COMPLETION_DIR KAVRINSTR [FORMAT...]
# (the formats KAVRINSTR has beyond po, xliff and csv)
set -euo pipefail
completions=$(realpath "$1") tool=$(realpath "$2")
fail() { echo "FAIL: $*"; exit 1; }
command -v zsh >/dev/null || { echo "SKIP: zsh is not installed (scripts/setup installs it)"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-zsh.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
touch "$work/files/game.str" "$work/files/guide.txt" "$work/files/notes.txt" "$work/files/text.po"
cd "$work/files"

# Each line is typed with a Tab after it, then a key whose widget writes the
# command line to a file; one result line per typed line.
cat >"$work/type.zsh" <<'ZSH'
zmodload zsh/zpty
dir=$1 bin=$2 out=$3
shift 3
zpty z zsh -f -i
zpty -w z "fpath=($dir \$fpath); PATH=$bin:\$PATH; autoload -Uz compinit; compinit -u -D"
zpty -w z "dump() { print -r -- \"\$BUFFER\" >| $out; BUFFER=; }; zle -N dump; bindkey '^X' dump; bindkey '^I' complete-word"
for line in "$@"; do
  : >| $out
  zpty -n -w z "$line"$'\t'$'\C-x'
  for i in {1..200}; do [[ -s $out ]] && break; sleep 0.05; done
  print -r -- "$(<$out)"
done
zpty -d z
ZSH

# "g" is only game.str where string files are wanted, guide.txt being none;
# "t" is only text.po where a translation file is wanted.
typed=('kavrinstr lis' 'kavrinstr set --dr' 'kavrinstr list g' 'kavrinstr set game.str 0 x -o n'
  'kavrinstr list game.str --code-page windows-1258' 'kavrinstr --vers' 'kavrinstr export game.str --format x'
  'kavrinstr export game.str --csv-separator se' 'kavrinstr import game.str t' 'kavrinstr lint game.str --check repe'
  'kavrinstredit --sou' 'kavrinstredit --source g')
expected=('kavrinstr list ' 'kavrinstr set --drop-trailing-bytes ' 'kavrinstr list game.str '
  'kavrinstr set game.str 0 x -o notes.txt ' 'kavrinstr list game.str --code-page windows-1258 ' 'kavrinstr --version '
  'kavrinstr export game.str --format xliff ' 'kavrinstr export game.str --csv-separator semicolon '
  'kavrinstr import game.str text.po ' 'kavrinstr lint game.str --check repeated-word,'
  'kavrinstredit --source ' 'kavrinstredit --source game.str ')
# Each further format completes from all but its last letter.
for format in "${@:3}"; do
  typed+=("kavrinstr import game.str t.po --format ${format%?}")
  expected+=("kavrinstr import game.str t.po --format $format ")
done
mapfile -t got < <(timeout 60 zsh -f "$work/type.zsh" "$completions" "$(dirname "$tool")" "$work/line" "${typed[@]}")
for i in "${!typed[@]}"; do
  [ "${got[i]-}" = "${expected[i]}" ] || fail "zsh completes '${typed[i]}<Tab>' to '${got[i]-}', not '${expected[i]}'"
done
echo PASS
