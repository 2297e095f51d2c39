#!/usr/bin/env bash
# Both programs print the one version of the project.
# Usage: version-test.sh VERSION KAVRINSTREDIT KAVRINSTR
set -euo pipefail
version=$1 editor=$2 tool=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
got=$(XDG_DATA_HOME=$work "$editor" --version) || fail "kavrinstredit --version failed"
[ "$got" = "kavrinstredit $version" ] || fail "kavrinstredit --version printed '$got'"
got=$("$tool" --version) || fail "kavrinstr --version failed"
[ "$got" = "kavrinstr $version" ] || fail "kavrinstr --version printed '$got'"
echo PASS
