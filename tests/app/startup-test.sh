#!/usr/bin/env bash
# The real program's start-up: with no file, with a readable file, with a
# file that does not exist, and its --help and --version.
# Usage: startup-test.sh PROGRAM SAMPLE
source "$(dirname "$0")/xvfb-session.sh"
sample=$2
cd "$work"

echo "no file: an untitled document"
start_program
window=$(wait_for_window '^Untitled - KavrinStrEdit$')
send_keys "$window" alt+f x
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after File Exit"

echo "a readable file: open, and first in the recent files"
cp "$sample" "$work/game file.str"
start_program "$work/game file.str"
window=$(wait_for_window '^game file.str - KavrinStrEdit$')
send_keys "$window" alt+f x
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after File Exit"
grep -q "game file.str" "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/KavrinStrEdit.conf" \
  || fail "the file is not in the recent-file list"

echo "a missing file: the error, then the end with status 1 and no main window"
start_program "$work/missing.str"
box=$(wait_for_window '^KavrinStrEdit$')
has_window ' - KavrinStrEdit$' && fail "a main window is shown"
xdotool getwindowname "$box"
send_keys "$box" Return
wait_for_exit
[ "$exit_status" = 1 ] || fail "exit status $exit_status, expected 1"

echo "--help and --version"
QT_QPA_PLATFORM=offscreen "$program" --help >"$work/help" || fail "--help failed"
grep -q -- "--print-to <PRINTER>" "$work/help" || fail "--help does not name --print-to"
[ "$(QT_QPA_PLATFORM=offscreen "$program" --version)" = "kavrinstredit 1.0" ] || fail "--version"
status=0
QT_QPA_PLATFORM=offscreen "$program" --no-such-switch 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "an unknown switch gave status $status"
grep -q "no-such-switch" "$work/err" || fail "an unknown switch is not named"

echo "PASS"
