# bash completion for kavrinstr. All it offers is read from the tool's own
# --help, so that it is always that of the tool being completed: the commands
# (and a command's own commands), the options, and for each argument what its
# placeholder names: "FILE.str" string files, "FILE.po|xlf|csv" files with
# those extensions, "FILE" any file, "TEXT:{a,b}" one of those choices. The
# code pages, the formats and the checks come from their options'
# descriptions.

# The commands of a --help on standard input.
_kavrinstr_commands()
{
    sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The options of a --help on standard input: "-o,--output FILE" gives -o and --output.
_kavrinstr_options()
{
    sed -n 's/^  \(-[^ ]*\).*/\1/p' | tr ',' '\n'
}

# The placeholder of option $1 in a --help on standard input; nothing for a
# flag, whose description follows its names after a run of spaces.
_kavrinstr_placeholder()
{
    local names placeholder
    while read -r names placeholder; do
        if [[ ,$names, == *,"$1",* ]]; then
            printf '%s\n' "$placeholder"
            return
        fi
    done < <(sed -n 's/^  \(-[^ ]*\) \([A-Z][A-Z][^ ]*\).*/\1 \2/p')
}

# The placeholder of the positional argument numbered $1 (from 1).
_kavrinstr_positional()
{
    sed -n '/^Positionals:/,/^$/s/^  [A-Z][A-Z_]* \([^ ]*\).*/\1/p' | sed -n "$1p"
}

# The description of option $1 in a --help on standard input, on one line.
_kavrinstr_description()
{
    awk -v option="$1" '
        found { sub(/^ +/, ""); print; exit }
        /^  -/ {
            n = split($1, names, ",")
            for (i = 1; i <= n; i++) if (names[i] == option) found = 1
            rest = substr($0, 3)
            if (found && match(rest, /  +/)) { print substr(rest, RSTART + RLENGTH); exit }
        }'
}

# Offers the values of option $1 (empty for a positional argument) whose
# placeholder is $2, for the help $3.
_kavrinstr_values()
{
    local choices
    case $2 in
        FILE)
            _filedir
            return
            ;;
        FILE.*)
            _filedir "${2#FILE.}"
            return
            ;;
        *:{*})
            choices=${2#*:\{}
            choices=${choices%\}}
            choices=${choices//,/ }
            ;;
        *)
            case $1 in
                --code-page | --source-code-page)
                    choices=$(_kavrinstr_description "$1" <<<"$3" | grep -oE 'windows-[0-9]+' | sort -u)
                    ;;
                --format)
                    # "po, xliff or csv (default: ...)"
                    choices=$(_kavrinstr_description "$1" <<<"$3" | sed 's/ (default:.*//; s/,\| or / /g')
                    ;;
                --check)
                    # "..., NAME,NAME,...: placeholders, line-breaks ... or length", one
                    # name after another, each after a comma
                    choices=$(_kavrinstr_description "$1" <<<"$3" | sed 's/.*: //; s/,\| or / /g')
                    local done=
                    [[ $cur == *,* ]] && done=${cur%,*},
                    COMPREPLY=($(compgen -P "$done" -W "$choices" -- "${cur##*,}"))
                    [[ ${#COMPREPLY[@]} -eq 1 ]] && compopt -o nospace 2>/dev/null
                    return
                    ;;
            esac
            ;;
    esac
    COMPREPLY=($(compgen -W "$choices" -- "$cur"))
}

_kavrinstr()
{
    local cur prev words cword split
    _init_completion -s || return

    # Walk the words before the cursor: a command's name takes its help, an
    # option that takes a value passes over it, and every other word is the
    # next positional argument.
    local -a command=("$1")
    local help positionals=0 i word
    help=$("$1" --help 2>/dev/null)
    for ((i = 1; i < cword; i++)); do
        word=${words[i]}
        if [[ $word == -* ]]; then
            if [[ $word != *=* && -n $(_kavrinstr_placeholder "$word" <<<"$help") ]]; then
                ((i++))
            fi
        elif ((positionals == 0)) && _kavrinstr_commands <<<"$help" | grep -qxF -- "$word"; then
            command+=("$word")
            help=$("${command[@]}" --help 2>/dev/null)
        else
            ((positionals++))
        fi
    done

    if [[ $prev == -* ]]; then
        local placeholder
        placeholder=$(_kavrinstr_placeholder "$prev" <<<"$help")
        if [[ -n $placeholder ]]; then
            _kavrinstr_values "$prev" "$placeholder" "$help"
            return
        fi
    fi
    $split && return

    local commands
    commands=$(_kavrinstr_commands <<<"$help")
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_kavrinstr_options <<<"$help")" -- "$cur"))
    elif ((positionals == 0)) && [[ -n $commands ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    else
        _kavrinstr_values "" "$(_kavrinstr_positional $((positionals + 1)) <<<"$help")" "$help"
    fi
} &&
    complete -F _kavrinstr kavrinstr
