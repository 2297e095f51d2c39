# bash completion for kavrinstr: its commands, their options, string files
# (.str) for FILE, IN and OUT, any file for --output and --text-file, the
# code-page names and the formats. The commands, options and formats are read
# from the tool's own --help, so that they are always those of the tool being
# completed.

# The commands, from the "Subcommands:" part of the usage.
_kavrinstr_commands()
{
    "$1" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The options of the tool or of one command: "-o,--output TEXT" gives -o and --output.
_kavrinstr_options()
{
    "$@" --help 2>/dev/null | sed -n 's/^  \(-[^ ]*\).*/\1/p' | tr ',' '\n'
}

# The formats a command's --format takes, from the head of its description:
# "po, xliff or csv (default: ...)".
_kavrinstr_formats()
{
    "$@" --help 2>/dev/null | sed -n 's/^  --format [A-Z]*  *\(.*\) (default:.*/\1/p' | sed 's/,\| or / /g'
}

_kavrinstr()
{
    local cur prev words cword split
    _init_completion -s || return

    local command= i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            command=${words[i]}
            break
        fi
    done

    case $prev in
        --code-page | --source-code-page)
            COMPREPLY=($(compgen -W 'windows-1250 windows-1251 windows-1252 windows-1253
                windows-1254 windows-1255 windows-1256 windows-1257 windows-1258' -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W "$(_kavrinstr_formats "$1" ${command:+"$command"})" -- "$cur"))
            return
            ;;
        --csv-separator)
            # "--csv-separator TEXT:{comma,semicolon,tab}" in the command's help.
            COMPREPLY=($(compgen -W "$("$1" ${command:+"$command"} --help 2>/dev/null |
                sed -n 's/^  --csv-separator [A-Z]*:{\(.*\)}.*/\1/p' | tr ',' ' ')" -- "$cur"))
            return
            ;;
        -o | --output | --text-file)
            _filedir
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_kavrinstr_options "$1" ${command:+"$command"})" -- "$cur"))
    elif [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$(_kavrinstr_commands "$1")" -- "$cur"))
    else
        _filedir str
    fi
} &&
    complete -F _kavrinstr kavrinstr
