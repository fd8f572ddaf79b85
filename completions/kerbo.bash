# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for kerbo.

_kerbo()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $prev == --capture ]]; then
        COMPREPLY=($(compgen -W 'screen region window' -- "$cur"))
    elif [[ $cur == --capture=* ]]; then
        COMPREPLY=($(compgen -W 'screen region window' -- "${cur#--capture=}"))
    else
        COMPREPLY=($(compgen -W '--capture --version --help -h' -- "$cur"))
    fi
}
complete -F _kerbo kerbo
