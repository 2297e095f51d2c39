#!/usr/bin/env bash
# cmake --install puts the program, the tool, the help text, the icons, the
# desktop entry, the MIME package, the AppStream metadata, the manual pages,
# the completion and the licence where the desktop and the shell find them,
# named by the reverse-DNS id; the installed program leaves the desktop to
# those files instead of registering itself for the user.
# Usage: install-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
stage=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr/local >/dev/null
root=$stage/usr/local
for file in bin/kavrinstredit bin/kavrinstr share/kavrinstredit/LunetStrEdit.txt \
    share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png \
    share/icons/hicolor/scalable/mimetypes/application-x-kavrinstr.svg \
    share/icons/hicolor/48x48/mimetypes/application-x-kavrinstr.png \
    share/man/man1/kavrinstr.1.gz share/man/man1/kavrinstredit.1.gz \
    share/bash-completion/completions/kavrinstr share/bash-completion/completions/kavrinstredit \
    share/zsh/vendor-completions/_kavrinstr \
    share/doc/kavrinstredit/copyright share/doc/kavrinstredit/changelog.gz; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done
[ -x "$root/bin/kavrinstredit" ] || fail "the program is not executable"
grep -qx 'Exec=kavrinstredit %f' "$root/share/applications/$id.desktop" || fail "Exec line"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "Icon line"
grep -q '<glob pattern="\*.str"/>' "$root/share/mime/packages/$id.xml" || fail "MIME glob"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry is not valid"
fi

# Started from the install, the program registers nothing for the user, and
# takes away a registration that an earlier start of another build left
# there (it would stand in front of the installed entry); started from a
# prefix the desktop does not look in, it registers itself.
home=$stage/home
registration=("applications/$id.desktop" "mime/packages/$id.xml" "icons/hicolor/scalable/apps/$id.svg")
mkdir -p "$home/applications"
echo '[Desktop Entry]' >"$home/applications/$id.desktop"
XDG_DATA_HOME=$home XDG_DATA_DIRS=$root/share:/usr/share "$root/bin/kavrinstredit" --version >/dev/null
for file in "${registration[@]}"; do
  [ ! -e "$home/$file" ] || fail "the installed program left $file in the user's data folder"
done
XDG_DATA_HOME=$home XDG_DATA_DIRS=/usr/share "$root/bin/kavrinstredit" --version >/dev/null
for file in "${registration[@]}"; do
  [ -f "$home/$file" ] || fail "a program outside the desktop's data folders did not register $file"
done
echo PASS
