#!/usr/bin/env bash
# cmake --install puts the program, the tool, the help text, the icons, the
# desktop entry and the MIME package where the desktop finds them.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr/local >/dev/null
root=$stage/usr/local
for file in bin/kavrinstredit bin/kavrinstr share/kavrinstredit/LunetStrEdit.txt \
    share/applications/kavrinstredit.desktop share/mime/packages/kavrinstredit.xml \
    share/icons/hicolor/scalable/apps/kavrinstredit.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-kavrinstr.svg; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done
[ -x "$root/bin/kavrinstredit" ] || fail "the program is not executable"
grep -qx 'Exec=kavrinstredit %f' "$root/share/applications/kavrinstredit.desktop" || fail "Exec line"
grep -q '<glob pattern="\*.str"/>' "$root/share/mime/packages/kavrinstredit.xml" || fail "MIME glob"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/kavrinstredit.desktop" || fail "desktop entry is not valid"
fi
echo PASS
