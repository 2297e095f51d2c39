# Shared by the tests that run the real program in a real X11 window:
# a private Xvfb display, a private home for the profile and the desktop
# files, and helpers to wait for windows and for the program to end.
# Source it with the program's path in $1; exits 77 (skipped) when Xvfb or
# xdotool is not installed.
set -euo pipefail

program=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kavrin-xvfb.XXXXXX")
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state
export QT_QPA_PLATFORM=xcb
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-desktop.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset WAYLAND_DISPLAY

Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "--- the program's standard error:"
    tail -n 40 "$work/stderr" >&2
  fi
  exit 1
}

# Prints the id of the first visible window whose name matches the pattern,
# waiting up to 20 seconds for it.
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1' appeared"
}

has_window() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ]; }

# Sends keys to a window; there is no window manager, so it is focused directly.
send_keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool key --delay 80 "$@"
}

type_text() {
  xdotool windowfocus --sync "$1"
  xdotool type --delay 30 "$2"
}

start_program() {
  "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
  app_pid=$!
}

# Waits up to 20 seconds for the program to end; its exit status is then in
# $exit_status. (Not to be called in a $(...) subshell: only this shell can
# collect the status of the program it started.)
wait_for_exit() {
  for _ in $(seq 200); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      exit_status=0
      wait "$app_pid" || exit_status=$?
      app_pid=
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}
