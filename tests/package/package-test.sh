#!/usr/bin/env bash
# The Debian package of scripts/package: its name, its fields and computed
# dependencies, every file it must install under /usr, hardened and stripped
# programs that run from its contents, and lintian with no tag at all (where
# the distribution has lintian). scripts/test runs it after scripts/package.
# Usage: package-test.sh BUILD_DIR (the package build that made the package)
set -euo pipefail
build=$1
fail() { echo "FAIL: $*"; exit 1; }
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is not installed"; exit 77; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "$build is not a configured build"
deb=$build/kavrinstredit_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "there is no $deb (the name is kavrinstredit_VERSION_ARCH.deb)"
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kavrinstredit ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libpcre2-16-0 libenchant-2-2 libsqlite3-0; do
  grep -qxF "$library" <<<"$depends" || fail "Depends does not name $library: $(field Depends)"
done
# Spelling needs a dictionary; English is the one most files are checked in.
field Recommends | tr ',' '\n' | sed 's/^ *//' | grep -qxF hunspell-en-us || fail "Recommends: $(field Recommends)"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
# The reverse-DNS id, from the one desktop entry; every other file uses it too.
id=$(sed -n 's#^\./usr/share/applications/\(.*\)\.desktop$#\1#p' "$work/contents")
[ "$(wc -l <<<"$id")" = 1 ] && [ -n "$id" ] || fail "the package has not exactly one desktop entry"
for file in bin/kavrinstredit bin/kavrinstr share/kavrinstredit/LunetStrEdit.txt \
    share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/scalable/mimetypes/application-x-kavrinstr.svg \
    share/man/man1/kavrinstr.1.gz share/man/man1/kavrinstredit.1.gz \
    share/bash-completion/completions/kavrinstr share/bash-completion/completions/kavrinstredit \
    share/zsh/vendor-completions/_kavrinstr share/zsh/vendor-completions/_kavrinstredit \
    share/doc/kavrinstredit/copyright share/doc/kavrinstredit/changelog.gz; do
  grep -qx "./usr/$file" "$work/contents" || fail "the package does not install /usr/$file"
done
if grep -v '^\./usr/' "$work/contents" | grep -qv '^\./$'; then
  fail "the package installs outside /usr: $(grep -v '^\./usr/' "$work/contents" | tr '\n' ' ')"
fi

# The programs from the package's own bytes: stripped, and the version.
dpkg-deb -x "$deb" "$work/root"
# Built and stripped as the distribution's own programs are: immediate
# binding, RELRO, the stack protector and _FORTIFY_SOURCE, no .comment.
for program in kavrinstr kavrinstredit; do
  binary=$work/root/usr/bin/$program
  sections=$(readelf -S "$binary")
  if grep -q '\.symtab' <<<"$sections"; then fail "$program is not stripped"; fi
  if grep -q '\.comment' <<<"$sections"; then fail "$program keeps its .comment section"; fi
  grep -q 'FLAGS.*NOW' <<<"$(readelf -d "$binary")" || fail "$program is not linked with -z now"
  grep -q 'GNU_RELRO' <<<"$(readelf -l "$binary")" || fail "$program has no RELRO segment"
  symbols=$(nm -D "$binary")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program is built without the stack protector"
  grep -q '_chk@' <<<"$symbols" || fail "$program is built without _FORTIFY_SOURCE"
done
[ "$("$work/root/usr/bin/kavrinstr" --version)" = "kavrinstr $version" ] || fail "kavrinstr --version"
[ "$(XDG_DATA_HOME=$work/data "$work/root/usr/bin/kavrinstredit" --version)" = "kavrinstredit $version" ] \
  || fail "kavrinstredit --version"
zcat "$work/root/usr/share/doc/kavrinstredit/changelog.gz" | head -n1 | grep -q "^kavrinstredit ($version)" \
  || fail "the changelog's first entry is not version $version"

if command -v lintian >/dev/null; then
  # Lintian warns when run as root (as CI runs); that line is not about the package.
  # Every tag, down to the pedantic ones (the package's overrides say why
  # two of them do not apply).
  lintian -EIL +pedantic "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian" || true
  if grep -q '^[EWIPX]: ' "$work/lintian"; then fail "lintian reports tags"; fi
else
  echo "package-test: lintian is not installed; the package was not linted"
fi
echo PASS
