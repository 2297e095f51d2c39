#!/usr/bin/env bash
# The real program as a user drives it: open the sample, go to string 5,
# type a new text, Apply Changes, try to quit (and cancel the question about
# the unsaved change), Ctrl+S, quit; then compare the file's bytes with the
# same edit made by kavrinstr.
# Usage: end-to-end-test.sh PROGRAM SAMPLE KAVRINSTR
source "$(dirname "$0")/xvfb-session.sh"
sample=$2
kavrinstr=$3
cd "$work"
cp "$sample" "$work/sample.str"
cp "$sample" "$work/expected.str"
text="Edited under Xvfb"
"$kavrinstr" set "$work/expected.str" 5 "$text" >/dev/null

start_program "$work/sample.str"
window=$(wait_for_window '^sample.str - KavrinStrEdit$')

# The focus starts in the text box; the form's tab order is text box, GoTo,
# index box, Back, Next, Array ID, String Index, Apply Changes.
send_keys "$window" Tab Tab ctrl+a
type_text "$window" 5
send_keys "$window" shift+Tab space shift+Tab ctrl+a
type_text "$window" "$text"
send_keys "$window" Tab Tab Tab Tab Tab Tab Tab space
wait_for_window '^sample.str\* - KavrinStrEdit$' >/dev/null

# Quitting now asks about the unsaved change; Escape answers Cancel.
send_keys "$window" alt+f x
box=$(wait_for_window '^KavrinStrEdit$')
send_keys "$box" Escape
sleep 0.5
kill -0 "$app_pid" || fail "the program ended although the question was cancelled"
cmp -s "$sample" "$work/sample.str" || fail "the file changed before it was saved"

send_keys "$window" ctrl+s
wait_for_window '^sample.str - KavrinStrEdit$' >/dev/null
send_keys "$window" alt+f x
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after File Exit"

cmp "$work/expected.str" "$work/sample.str" || fail "the saved file is not the sample with string 5 replaced"
echo "PASS"
