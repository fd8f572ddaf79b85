# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for kerbo-server.

# The limits' names come from the installed program's own help, so they are always its own.
_kerbo_server_limits()
{
    "${COMP_WORDS[0]}" serve --help 2>/dev/null |
        sed -n 's/^ \{20,\}\([a-z][a-z-]*\) (.*/\1=/p'
}

_kerbo_server()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command=${COMP_WORDS[1]} sub=${COMP_WORDS[2]}
    case $prev in
    --data)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --pictures)
        COMPREPLY=($(compgen -W 'database data' -- "$cur"))
        return
        ;;
    --limit)
        compopt -o nospace 2>/dev/null
        COMPREPLY=($(compgen -W "$(_kerbo_server_limits)" -- "$cur"))
        return
        ;;
    --database | --listen | --public-url | --email | --account-type | --title | --bytes | --id)
        return
        ;;
    esac
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W 'serve user group screenshot migrate --help --version' -- "$cur"))
        return
    fi
    local options
    case $command in
    serve)
        options='--data --database --pictures --listen --public-url --no-signup --limit --help'
        ;;
    user)
        if ((COMP_CWORD == 2)); then
            COMPREPLY=($(compgen -W 'add passwd quota' -- "$cur"))
            return
        fi
        options='--data --database --email --help'
        [[ $sub == add ]] && options+=' --account-type --create'
        [[ $sub == quota ]] && options+=' --bytes'
        ;;
    screenshot)
        if ((COMP_CWORD == 2)); then
            COMPREPLY=($(compgen -W 'delete purge' -- "$cur"))
            return
        fi
        options='--data --database --help'
        [[ $sub == delete ]] && options+=' --id'
        [[ $sub == purge ]] && options+=' --email'
        ;;
    group)
        if ((COMP_CWORD == 2)); then
            COMPREPLY=($(compgen -W 'add' -- "$cur"))
            return
        fi
        options='--data --database --email --title --help'
        ;;
    migrate)
        options='--data --database --help'
        ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _kerbo_server kerbo-server
