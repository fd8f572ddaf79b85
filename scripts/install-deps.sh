#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Kerbo needs to build, run and test.
# Only what is missing is installed; runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-shm0-dev libxcb-randr0-dev libxcb-xtest0-dev x11proto-dev
  qtkeychain-qt6-dev
  libsodium-dev libboost1.81-dev libsqlite3-dev libspng-dev sqlite3 zlib1g-dev
  libpq-dev postgresql-15
  xvfb xauth x11-xserver-utils openbox xdotool xclip x11-utils x11-apps dbus-x11 gnome-keyring libsecret-tools
  librsvg2-bin python3 imagemagick trayer curl libqt6svg6
  libglib2.0-bin x11-xkb-utils
  e2fsprogs
  scdoc file lintian desktop-file-utils appstream systemd zsh fish
  qt6-wayland
  sway pipewire xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk grim wtype
)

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
