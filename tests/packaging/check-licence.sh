#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-licence.sh SOURCE: Kerbo is GPL-3.0-or-later. The licence's text is at the top of the
# tree, and every source file says so in an SPDX line near its top (the metainfo, which is
# CC0-1.0 as software centres ask, says that).
set -euo pipefail
source=$1
cd "$source"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

grep -q 'GNU GENERAL PUBLIC LICENSE' LICENSE && grep -q 'Version 3, 29 June 2007' LICENSE ||
  fail "LICENSE is not the GPL version 3"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files --cached --others --exclude-standard)
else
  files=$(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi
missing=()
checked=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h | *.in | *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.scd | \
      *.ui | *.qrc | *.svg | *.css | *.desktop | *.metainfo.xml.in | *.default | .ci/run | \
      packaging/debian/*/p*) ;;
    *) continue ;;
  esac
  [ -f "$file" ] || continue
  checked=$((checked + 1))
  expected=GPL-3.0-or-later
  [[ $file == *.metainfo.xml* ]] && expected=CC0-1.0
  head -n 5 "$file" | grep -q "SPDX-License-Identifier: $expected\b" || missing+=("$file")
done <<<"$files"
[ ${#missing[@]} -eq 0 ] || fail "no SPDX-License-Identifier line at the top of: ${missing[*]}"
grep -q "SPDX-License-Identifier: CC0-1.0" resources/org.kerbo.Kerbo.metainfo.xml.in ||
  fail "the metainfo does not say CC0-1.0"
echo "licence: LICENSE and $checked source files"
