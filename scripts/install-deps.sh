#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh [--run] [--private-desktop]
#
# Installs the Debian 12 packages Kerbo needs. Only what is missing is installed; runs apt-get
# as root or through sudo.
#
#   (nothing)          everything: building, running, the tests and the benchmarks (scripts/test.sh)
#   --run              only what building and running Kerbo and kerbo-server needs (scripts/run.sh)
#   --private-desktop  with --run: also the private X server, tray and keyring that scripts/run.sh
#                      starts where there is no desktop
set -euo pipefail

# Building both programs: compiler, Qt with its tools, and the libraries they link.
build=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev libxkbcommon-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-shm0-dev libxcb-randr0-dev x11proto-dev
  qtkeychain-qt6-dev
  libsodium-dev libboost1.81-dev libsqlite3-dev libspng-dev libpq-dev zlib1g-dev
  librsvg2-bin scdoc
)
# Running them from scripts/run.sh on a desktop.
run=(qt6-translations-l10n qt6-wayland curl x11-utils)
# The private X server with a tray and a keyring, where there is no desktop.
private_desktop=(xvfb xauth openbox trayer x11-xserver-utils dbus-x11 gnome-keyring)
# The tests and the benchmarks: desktop tools, the package checks, PostgreSQL, a Wayland session.
test=(
  clang-format libxcb-xtest0-dev
  xdotool xclip x11-apps libsecret-tools python3 imagemagick libqt6svg6 fonts-noto-cjk
  libglib2.0-bin x11-xkb-utils e2fsprogs sqlite3 time
  file lintian desktop-file-utils appstream systemd mandoc zsh fish
  postgresql-15
  chromium chromium-driver
  sway xwayland weston pipewire xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
  grim slurp wtype
)

packages=("${build[@]}" "${run[@]}")
case "${1:-}" in
  --run)
    [ "${2:-}" = --private-desktop ] && packages+=("${private_desktop[@]}")
    ;;
  "") packages+=("${private_desktop[@]}" "${test[@]}") ;;
  *)
    echo "install-deps.sh: unknown argument '$1'" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
