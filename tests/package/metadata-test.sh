#!/usr/bin/env bash
# The desktop entry (as installed, and as the program registers it for the
# user) and the AppStream metadata pass their validators without an error or
# a warning, and the reverse-DNS id names them alike.
# Usage: metadata-test.sh APP_ID ENTRY METAINFO PROGRAM
set -euo pipefail
id=$1 entry=$2 metainfo=$3 program=$4
fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-metadata.XXXXXX")
trap 'rm -rf "$work"' EXIT

# desktop-file-validate prints nothing for a valid entry; a hint or a
# warning is a line too.
validate_entry() {
  local report
  report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate rejects $1: $report"
  [ -z "$report" ] || fail "desktop-file-validate on $1: $report"
  grep -qx "Icon=$id" "$1" || fail "$1 does not name the icon $id"
  grep -qx 'MimeType=application/x-kavrinstr;' "$1" || fail "$1 does not open .str files"
}
[ "$(basename "$entry")" = "$id.desktop" ] || fail "the desktop entry is not named $id.desktop"
validate_entry "$entry"

# The same entry as a start of the program writes it for the user.
XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/none "$program" --version >/dev/null
validate_entry "$work/data/applications/$id.desktop"
[ -f "$work/data/mime/packages/$id.xml" ] || fail "the user's MIME package is not named $id.xml"
[ -f "$work/data/icons/hicolor/scalable/apps/$id.svg" ] || fail "the user's program icon is not named $id"

[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the metadata is not named $id.metainfo.xml"
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
if grep -E '^[EW]: ' <<<"$report"; then fail "appstreamcli validate reports errors or warnings"; fi
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
for provided in '<binary>kavrinstr</binary>' '<binary>kavrinstredit</binary>' '<mediatype>application/x-kavrinstr</mediatype>'; do
  grep -qF "$provided" "$metainfo" || fail "the metadata does not provide $provided"
done
echo PASS
