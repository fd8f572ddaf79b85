# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for kerbo.

complete -c kerbo -f
complete -c kerbo -s h -l help -d 'Show the help and exit'
complete -c kerbo -l version -d 'Print the version and exit'
complete -c kerbo -l capture -x -a 'screen region window' -d 'Capture in the running Kerbo, or start one'
