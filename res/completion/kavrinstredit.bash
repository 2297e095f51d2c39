# bash completion for kavrinstredit: its options, the printers for
# --print-to, and string files (.str) for FILE and --source.
_kavrinstredit()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --print-to)
            if command -v lpstat >/dev/null; then
                COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur"))
            fi
            return
            ;;
        -platform)
            COMPREPLY=($(compgen -W 'xcb wayland offscreen' -- "$cur"))
            return
            ;;
        --source)
            _filedir str
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-h --help --help-all -v --version --print --print-to --source -platform' -- "$cur"))
    else
        _filedir str
    fi
} &&
    complete -F _kavrinstredit kavrinstredit
