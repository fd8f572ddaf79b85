#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-completions.sh ROOT: the shell completions of the kerbo and kerbo-server packages
# unpacked into ROOT are where bash, zsh and fish look for them, and complete what the programs
# take (kerbo-server's limits from the installed program's own help).
set -euo pipefail
root=$1
export PATH="$root/usr/bin:$PATH"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
expect() { # expect WHAT WANTED GOT
  [ "$2" = "$3" ] || fail "$1: wanted '$2', got '$3'"
}

bash_dir=$root/usr/share/bash-completion/completions
zsh_dir=$root/usr/share/zsh/vendor-completions
fish_dir=$root/usr/share/fish/vendor_completions.d
for file in "$bash_dir/kerbo" "$bash_dir/kerbo-server" "$zsh_dir/_kerbo" "$zsh_dir/_kerbo-server" \
  "$fish_dir/kerbo.fish" "$fish_dir/kerbo-server.fish"; do
  [ -s "$file" ] || fail "no completion ${file#"$root"}"
done

# bash, as bash-completion calls the function for the words typed so far.
bash_complete() { # bash_complete FILE FUNCTION WORD...
  local file=$1 function=$2
  shift 2
  bash -c 'source "$1"; shift; f=$1; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); "$f"
           printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$file" "$function" "$@"
}
expect "bash: kerbo --capture" "region screen window " \
  "$(bash_complete "$bash_dir/kerbo" _kerbo kerbo --capture '')"
expect "bash: kerbo --" "--capture --help --version " \
  "$(bash_complete "$bash_dir/kerbo" _kerbo kerbo --)"
expect "bash: kerbo-server" "--help --version group migrate screenshot serve user " \
  "$(bash_complete "$bash_dir/kerbo-server" _kerbo_server kerbo-server '')"
expect "bash: kerbo-server user" "add passwd quota " \
  "$(bash_complete "$bash_dir/kerbo-server" _kerbo_server kerbo-server user '')"
expect "bash: kerbo-server screenshot" "delete purge " \
  "$(bash_complete "$bash_dir/kerbo-server" _kerbo_server kerbo-server screenshot '')"
expect "bash: kerbo-server serve --limit hash" "hash-queue= hash-threads= " \
  "$(bash_complete "$bash_dir/kerbo-server" _kerbo_server kerbo-server serve --limit hash)"

# zsh: well-formed functions for the commands they name.
for program in kerbo kerbo-server; do
  zsh -n "$zsh_dir/_$program" || fail "zsh: _$program does not parse"
  expect "zsh: _$program" "#compdef $program" "$(head -n 1 "$zsh_dir/_$program")"
done

# fish, from its vendor folder as fish reads it.
fish_complete() {
  fish --no-config -c "set -p fish_complete_path '$fish_dir'; complete -C '$1'" | cut -f 1 | sort | tr '\n' ' '
}
expect "fish: kerbo --capture" "region screen window " "$(fish_complete 'kerbo --capture ')"
expect "fish: kerbo-server" "group migrate screenshot serve user " "$(fish_complete 'kerbo-server ')"
expect "fish: kerbo-server serve --limit hash" "hash-queue= hash-threads= " \
  "$(fish_complete 'kerbo-server serve --limit hash')"
echo "completions: bash, zsh and fish"
