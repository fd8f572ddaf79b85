# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for kerbo-server.

set -l commands serve user group screenshot migrate
complete -c kerbo-server -f
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -a serve -d 'Serve the Kerbo web service'
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -a user -d 'Add an account, set its password or quota'
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -a group -d 'Add an upload group to an account'
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -a screenshot -d 'Delete a screenshot or all of an account'
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -a migrate -d 'Copy a SQLite service into PostgreSQL'
complete -c kerbo-server -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version and exit'
complete -c kerbo-server -l help -d 'Show the help and exit'

complete -c kerbo-server -n "__fish_seen_subcommand_from user; and not __fish_seen_subcommand_from add passwd quota" -a 'add passwd quota'
complete -c kerbo-server -n "__fish_seen_subcommand_from screenshot; and not __fish_seen_subcommand_from delete purge" -a 'delete purge'
complete -c kerbo-server -n "__fish_seen_subcommand_from group; and not __fish_seen_subcommand_from add" -a add

complete -c kerbo-server -n "__fish_seen_subcommand_from $commands" -l data -r -a '(__fish_complete_directories)' -d 'The data folder'
complete -c kerbo-server -n "__fish_seen_subcommand_from $commands" -l database -x -d 'PostgreSQL connection string or URI'
complete -c kerbo-server -n "__fish_seen_subcommand_from user group purge" -l email -x -d 'The account\'s e-mail'
complete -c kerbo-server -n "__fish_seen_subcommand_from user; and __fish_seen_subcommand_from add" -l account-type -x -d 'The account type'
complete -c kerbo-server -n "__fish_seen_subcommand_from user; and __fish_seen_subcommand_from add" -l create -d 'Make the service when there is none yet'
complete -c kerbo-server -n "__fish_seen_subcommand_from group" -l title -x -d 'The group\'s title'
complete -c kerbo-server -n "__fish_seen_subcommand_from quota" -l bytes -x -a default -d 'Bytes of pictures the account may keep'
complete -c kerbo-server -n "__fish_seen_subcommand_from screenshot; and __fish_seen_subcommand_from delete" -l id -x -d 'The screenshot\'s id'

# The limits' names come from the installed program's own help, so they are always its own.
function __kerbo_server_limits
    set -l program (commandline -opc)[1]
    $program serve --help 2>/dev/null | string replace -rf '^ {20,}([a-z][a-z-]*) \(.*' '$1='
end
complete -c kerbo-server -n "__fish_seen_subcommand_from serve" -l pictures -x -a 'database data' -d 'Where the pictures are kept'
complete -c kerbo-server -n "__fish_seen_subcommand_from serve" -l listen -x -d 'The address to listen on'
complete -c kerbo-server -n "__fish_seen_subcommand_from serve" -l public-url -x -d 'What screenshot addresses start with'
complete -c kerbo-server -n "__fish_seen_subcommand_from serve" -l no-signup -d 'Turn the sign-up page off'
complete -c kerbo-server -n "__fish_seen_subcommand_from serve" -l limit -x -a '(__kerbo_server_limits)' -d 'Change one of the limits'
