#!/usr/bin/env bash
# Tab completion as bash with bash-completion gives it: commands, options,
# string files, any file after -o, the code-page names, the formats; always
# in step with the programs' --help.
# Usage: completion-test.sh COMPLETION_DIR KAVRINSTR KAVRINSTREDIT [FORMAT...]
# (the formats KAVRINSTR has beyond po, xliff and csv)
set -euo pipefail
completions=$1 tool=$2 editor=$3
formats=(po xliff csv "${@:4}")
bash_completion=/usr/share/bash-completion/bash_completion
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$bash_completion" ] || { echo "SKIP: bash-completion is not installed (scripts/setup installs it)"; exit 77; }
source "$(dirname "$0")/help-options.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-completion.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/none # the editor registers at every start
mkdir "$work/files" "$work/files/mods"
touch "$work/files/game.str" "$work/files/patch.str" "$work/files/notes.txt" "$work/files/game.po"
cd "$work/files"
export PATH=$(dirname "$tool"):$(dirname "$editor"):$PATH

# What bash offers for LINE with the cursor at its end, sorted, one a line:
# a new bash loads bash-completion and the program's completion, and runs the
# function that `complete` names for the line's first word.
offers() {
  bash --norc --noprofile -c '
    source "$1"
    source "$2/${3%% *}.bash"
    read -ra COMP_WORDS <<<"$3"
    [[ $3 == *" " ]] && COMP_WORDS+=("")
    COMP_LINE=$3 COMP_POINT=${#3} COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    registered=$(complete -p "${COMP_WORDS[0]}")
    function=${registered#*-F }
    function=${function%% *}
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_completion" "$completions" "$1" 2>/dev/null | sed '/^$/d' | sort
}

expect() {
  local line=$1 want got
  want=$(printf '%s\n' "${@:2}" | sort)
  got=$(offers "$line")
  [ "$got" = "$want" ] || fail "'$line<Tab>' offers [$(echo $got)], not [$(echo $want)]"
}

expect 'kavrinstr li' lint list
expect 'kavrinstr ch' check
expect 'kavrinstr --v' --version
expect 'kavrinstr set --dr' --drop-trailing-bytes
expect 'kavrinstr set game.str 3 --text' --text-file
expect 'kavrinstr list ' game.str patch.str mods
expect 'kavrinstr copy game.str p' patch.str
expect 'kavrinstr set game.str 3 Hello -o ' game.str patch.str notes.txt game.po mods
# Each argument by its placeholder: a translation file, an original, a
# position or a text (nothing to offer), a check's names one after another.
expect 'kavrinstr import game.str ' game.po mods
expect 'kavrinstr import --dry-run game.str --code-page windows-1250 ' game.po mods
expect 'kavrinstr import game.str game.po --source ' game.str patch.str mods
expect 'kavrinstr set game.str '
expect 'kavrinstr set game.str 3 '
expect 'kavrinstr lint game.str --check pl' placeholders
expect 'kavrinstr lint game.str --check placeholders,line' placeholders,line-breaks
expect 'kavrinstr memory add game.str p' patch.str
expect 'kavrinstr memory add --memory m.sqlite game.str p' patch.str
expect 'kavrinstr list game.str --code-page windows-125' windows-125{0..8}
expect 'kavrinstr export game.str --format ' "${formats[@]}"
expect 'kavrinstr import game.str t.po --format x' xliff
expect 'kavrinstr export game.str --csv-separator ' comma semicolon tab
for format in "${formats[@]}"; do
  "$tool" export --help | grep -q -- "--format .* $format[ ,]" || fail "export --help does not name the format $format"
done
expect 'kavrinstredit --print' --print --print-to
expect 'kavrinstredit --source ' game.str patch.str mods
expect 'kavrinstredit ' game.str patch.str mods

# Every command (and a command's own commands) and option of the programs'
# --help is offered, and every argument that names a file says which files in
# its placeholder.
each_command() {
  local command
  for command in $("$tool" "$@" --help | commands_of); do
    echo "$* $command"
    each_command "$@" "$command"
  done
}
expect 'kavrinstr ' $("$tool" --help | commands_of)
while read -r -a command; do
  help=$("$tool" "${command[@]}" --help)
  expect "kavrinstr ${command[*]} -" $(options_of <<<"$help")
  [ -z "$(commands_of <<<"$help")" ] || expect "kavrinstr ${command[*]} " $(commands_of <<<"$help")
  untyped=$(awk '/^ {20,}[^ ]/ { line = line $0; next } { print line; line = $0 } END { print line }' <<<"$help" |
    grep -E '^  [^ ]+ TEXT( REQUIRED)?  .*\<file\>' || true)
  [ -z "$untyped" ] || fail "kavrinstr ${command[*]} --help gives a file argument no file placeholder: $untyped"
done < <(each_command)
offered=$(offers 'kavrinstredit -')
for option in $("$editor" --help | options_of); do
  grep -qx -- "$option" <<<"$offered" || fail "'kavrinstredit -<Tab>' does not offer $option"
done
echo PASS
