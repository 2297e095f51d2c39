#!/usr/bin/env bash
# The guard against another program's changes stays awake after a save, in the
# real program with its real dialogs: a change from a shell (in place, or a
# new file renamed over it), Keep Mine, an edit, Save and Overwrite, then
# another change from the shell must be asked about again.
# Usage: guard-test.sh PROGRAM SAMPLE KAVRINSTR
source "$(dirname "$0")/xvfb-session.sh"
sample=$2
kavrinstr=$3
cd "$work"
cp "$sample" theirs.str
cp "$sample" later.str
"$kavrinstr" set theirs.str 0 theirs >/dev/null
"$kavrinstr" set later.str 0 later >/dev/null

# Another program writes $1 over game.str, in place or by a rename.
write_over() {
  if [ "$2" = rename ]; then cp "$1" game.new && mv game.new game.str; else cat "$1" >game.str; fi
}

for how in in-place rename; do
  cp "$sample" game.str
  start_program "$work/game.str"
  window=$(wait_for_window '^game.str - KavrinStrEdit$')
  xdotool windowfocus --sync "$window"
  sleep 0.3
  write_over theirs.str "$how"
  box=$(wait_for_window '^KavrinStrEdit$')
  send_keys "$box" Escape # Keep Mine
  sleep 0.3
  send_keys "$window" ctrl+a
  type_text "$window" mine
  send_keys "$window" alt+a # Apply Changes
  wait_for_window '^game.str\* - KavrinStrEdit$' >/dev/null
  send_keys "$window" ctrl+s
  box=$(wait_for_window '^KavrinStrEdit$')
  send_keys "$box" alt+o # Overwrite
  wait_for_window '^game.str - KavrinStrEdit$' >/dev/null
  sleep 0.5
  has_window '^KavrinStrEdit$' && fail "$how: the program's own save was asked about"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  write_over later.str "$how"
  wait_for_window '^KavrinStrEdit$' >/dev/null || fail "$how: the change after the save was not asked about"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
done
echo "PASS"
