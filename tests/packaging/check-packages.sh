#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-packages.sh BUILD: makes the kerbo and kerbo-server packages from the built tree BUILD,
# checks them with lintian, unpacks them into a temporary root and runs the programs from
# there, and validates the installed metainfo, desktop entry and service unit.
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "== $*"; }

step "packages"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the packages"; }
kerbo_deb=$(echo "$work"/out/kerbo_*.deb)
server_deb=$(echo "$work"/out/kerbo-server_*.deb)
[ -f "$kerbo_deb" ] && [ -f "$server_deb" ] || fail "expected kerbo and kerbo-server packages"
for deb in "$kerbo_deb" "$server_deb"; do
  echo "$(dpkg-deb -f "$deb" Package): $(dpkg-deb -f "$deb" Depends)"
done
# Dependencies come from the linked libraries, not from a list kept by hand.
[[ $(dpkg-deb -f "$kerbo_deb" Depends) == *libqt6widgets6* ]] || fail "kerbo does not depend on Qt"
[[ $(dpkg-deb -f "$server_deb" Depends) == *libsqlite3-0* ]] || fail "kerbo-server does not depend on SQLite"

step "lintian"
lintian --fail-on error,warning --display-info "$kerbo_deb" "$server_deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
grep -v 'running with root privileges' "$work/lintian.log" || true
# Hardening tags are mostly informational, so they do not fail lintian by themselves.
! grep -q 'hardening-' "$work/lintian.log" || fail "lintian: $(grep 'hardening-' "$work/lintian.log")"

step "installed into a temporary root"
root=$work/root
dpkg -x "$kerbo_deb" "$root"
dpkg -x "$server_deb" "$root"
# Only root may write the installation directory, so a packaged Kerbo never hands over to the
# Updater: the package manager updates it.
dpkg-deb -c "$kerbo_deb" >"$work/kerbo.list"
grep -Eq '^drwxr-xr-x root/root .* \./usr/lib/kerbo/$' "$work/kerbo.list" ||
  fail "/usr/lib/kerbo is not root's alone"
[ "$(readlink -f "$root/usr/bin/kerbo")" = "$root/usr/lib/kerbo/Kerbo" ] ||
  fail "kerbo on the PATH does not lead to /usr/lib/kerbo/Kerbo"
[ -x "$root/usr/lib/kerbo/Updater" ] || fail "no Updater beside Kerbo"
# Every language complete: a compiled catalogue keeps only the finished translations, so each
# holds as many as the sources have texts.
texts=$(grep -c '<message' "$(dirname "$0")/../../translations/kerbo_de.ts")
lconvert=$(command -v /usr/lib/qt6/bin/lconvert lconvert | head -n 1)
for language in de es fr it ja ko nl pl pt_BR ru uk zh_CN; do
  qm=$root/usr/share/kerbo/translations/kerbo_$language.qm
  [ -s "$qm" ] || fail "no $language catalogue"
  "$lconvert" -i "$qm" -o "$work/$language.ts"
  translated=$(grep -c '<translation>' "$work/$language.ts" || true)
  [ "$translated" -eq "$texts" ] || fail "the $language catalogue has $translated of $texts texts"
done
echo "catalogues: 12 languages with all $texts texts"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/kerbo.png" ] || fail "no ${size}px icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/kerbo.svg" ] || fail "no scalable icon"

step "hardened programs"
# Position-independent, read-only relocations bound at start, the stack protector and the
# checked variants of the C library's string and memory functions.
for program in usr/lib/kerbo/Kerbo usr/lib/kerbo/Updater usr/bin/kerbo-server; do
  elf=$root/$program
  readelf -h "$elf" | grep -q 'Type:.*DYN' || fail "$program is not position-independent"
  readelf -d "$elf" | grep -q 'FLAGS_1.*PIE' || fail "$program is not a PIE"
  readelf -d "$elf" | grep -q 'BIND_NOW' || fail "$program is not linked with -z now"
  readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations"
  nm -D "$elf" >"$work/symbols"
  grep -q ' U __stack_chk_fail' "$work/symbols" || fail "$program has no stack protector"
  checked=$(grep -Ec ' U __[a-z_]+_chk(@|$)' "$work/symbols" || true)
  echo "$program: PIE, BIND_NOW, RELRO, stack protector, $checked _chk functions"
  # The Updater's own code makes no call that the compiler can bound, so it has none.
  [ "$checked" -gt 0 ] || [ "$program" = usr/lib/kerbo/Updater ] || fail "$program calls no _chk function"
done
# Every source file of the build, the Updater's too, is compiled with them.
unhardened=$(python3 - "$build/compile_commands.json" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1])):
    command = entry.get("command", " ".join(entry.get("arguments", [])))
    if "-D_FORTIFY_SOURCE=" not in command or "-fstack-protector-strong" not in command:
        print(entry["file"])
PY
)
[ -z "$unhardened" ] || fail "compiled without the hardening flags: $unhardened"

version=$("$root/usr/bin/kerbo" --version)
echo "kerbo --version: $version"
# The package's version beside the update number.
[[ $version =~ ^kerbo\ $(dpkg-deb -f "$kerbo_deb" Version)\ \([0-9]+\)$ ]] || fail "kerbo --version printed '$version'"
server_version=$("$root/usr/bin/kerbo-server" --version)
echo "kerbo-server --version: $server_version"
[ "$server_version" = "kerbo-server $(dpkg-deb -f "$server_deb" Version)" ] ||
  fail "kerbo-server --version printed '$server_version'"
"$root/usr/bin/kerbo-server" --help >"$work/help.txt" || fail "kerbo-server --help failed"
grep -q '^Usage: kerbo-server COMMAND' "$work/help.txt" || fail "kerbo-server --help: $(cat "$work/help.txt")"
# The admin commands of the installed program, on a data folder of its own.
printf 'a long password\n' |
  "$root/usr/bin/kerbo-server" user add --create --data "$work/data" --email ann@example.com --account-type 1
group=$("$root/usr/bin/kerbo-server" group add --data "$work/data" --email ann@example.com --title Team)
[[ $group =~ ^[0-9]+$ ]] || fail "group add printed '$group', not the group's id"
for page in man1/kerbo.1.gz man1/kerbo-server.1.gz; do
  zcat "$root/usr/share/man/$page" >"$work/page"
  grep -q '^\.TH' "$work/page" || fail "no manual page $page"
done

step "started by the session bus"
service=$root/usr/share/dbus-1/services/org.kerbo.Kerbo.service
grep -qx 'Name=org.kerbo.Kerbo' "$service" || fail "the D-Bus service file names $(grep Name= "$service")"
grep -qx 'Exec=/usr/bin/kerbo' "$service" || fail "the D-Bus service file runs $(grep Exec= "$service")"
# A private session bus that knows only this package's service, pointed at the unpacked program.
mkdir -p "$work/bus/services"
sed "s|^Exec=/usr/bin/kerbo\$|Exec=$root/usr/bin/kerbo|" "$service" >"$work/bus/services/org.kerbo.Kerbo.service"
cat >"$work/bus/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work/bus</listen>
  <servicedir>$work/bus/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
KERBO_ROOT=$root dbus-run-session --config-file="$work/bus/session.conf" -- \
  bash "$(dirname "$0")/check-activation.sh"

step "shell completions"
"$(dirname "$0")/check-completions.sh" "$root"

step "licence"
for package in kerbo kerbo-server; do
  copyright=$root/usr/share/doc/$package/copyright
  grep -qx 'License: GPL-3+' "$copyright" && grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "$package's copyright file does not give the GPL-3.0-or-later"
done
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/org.kerbo.Kerbo.metainfo.xml" || fail "the metainfo's licence is not the GPL"

step "desktop entry and metainfo"
desktop-file-validate "$root/usr/share/applications/org.kerbo.Kerbo.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.kerbo.Kerbo.metainfo.xml"
desktop=$root/usr/share/applications/org.kerbo.Kerbo.desktop
metainfo=$root/usr/share/metainfo/org.kerbo.Kerbo.metainfo.xml
# Every language Kerbo ships names and describes it in the menu and in the software centre.
languages=$(ls "$root/usr/share/kerbo/translations" | sed -n 's/^kerbo_\(.*\)\.qm$/\1/p')
for language in $languages; do
  grep -q "^Name\[$language\]=." "$desktop" && grep -q "^Comment\[$language\]=." "$desktop" ||
    fail "the desktop entry has no Name and Comment in $language"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $language summary"
done
echo "desktop entry and metainfo in:" $languages
grep -q '<url type="homepage">https://' "$metainfo" || fail "the metainfo names no home page"
[ "$(dpkg-deb -f "$kerbo_deb" Homepage)" = "$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")" ] ||
  fail "the package's Homepage is not the metainfo's"
grep -q '<developer_name>.' "$metainfo" || fail "the metainfo names no developer"
python3 - "$metainfo" "$(dpkg-deb -f "$kerbo_deb" Version)" <<'PY' || fail "the metainfo has no release notes for this version"
import sys, xml.etree.ElementTree as ET
release = ET.parse(sys.argv[1]).find(f"releases/release[@version='{sys.argv[2]}']")
sys.exit(0 if release is not None and release.find("description/p") is not None else 1)
PY
# The screenshots it names come with the package, taken by the build from a run of Kerbo.
shots=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo shows no screenshot"
for url in $shots; do
  [[ $url == https://* ]] || fail "screenshot address $url"
  shot=$root/usr/share/kerbo/screenshots/$(basename "$url")
  file -b "$shot" | grep -q '^PNG image data' || fail "no screenshot $(basename "$url") in the package"
done
file -b "$root/usr/share/kerbo/screenshots/editor.png" | grep -q '1280 x 800' ||
  fail "the editor's screenshot is not the whole private screen"
# The metainfo and the desktop entry it launches, as a software centre reads them.
appstreamcli validate-tree --no-net "$root"

step "service unit"
unit=/usr/lib/systemd/system/kerbo-server.service
grep -q '^ExecStart=/usr/bin/kerbo-server serve --data /var/lib/kerbo-server ' "$root$unit" ||
  fail "ExecStart: $(grep ExecStart "$root$unit")"
grep -q '^EnvironmentFile=-/etc/default/kerbo-server$' "$root$unit" || fail "no options file"
[ -s "$root/etc/default/kerbo-server" ] || fail "no /etc/default/kerbo-server"
dpkg-deb --ctrl-tarfile "$server_deb" | tar -xO ./conffiles >"$work/conffiles"
grep -qx /etc/default/kerbo-server "$work/conffiles" ||
  fail "/etc/default/kerbo-server is not a conffile"
# Offline: systemd need not run here. The unit's own errors count, not those of the targets a
# bare root does not have.
systemd-analyze verify --root="$root" --man=no --recursive-errors=no "$unit"
security=$(systemd-analyze security --offline=yes --root="$root" "$unit" | tail -n 1)
echo "$security"
[[ $security =~ exposure\ level\ for\ kerbo-server\.service:\ [0-9.]+\ (PERFECT|SAFE|OK) ]] ||
  fail "the service is rated worse than OK"

echo "packages: all checks passed"
