#!/usr/bin/env bash
# The Terms dock's keys in the real program under a real X server: with the
# original and a glossary kept for the file and the dock shown, Ctrl+Shift+1
# (which the keyboard sends as Shift and the key of 1, the text "!") types
# term 1's translation at the cursor, Ctrl+Z takes it back as typing, and
# the text applied and saved is the one typed.
# Usage: terms-test.sh PROGRAM KAVRINSTR
source "$(dirname "$0")/xvfb-session.sh"
kavrinstr=$2
cd "$work"
for file in en de; do
  "$kavrinstr" new "$work/$file.str" >/dev/null
  "$kavrinstr" append "$work/$file.str" end "Open the gate" >/dev/null
done
printf 'term,translation,note\ngate,Tor,\n' >"$work/terms.csv"
profile="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
mkdir -p "$profile"
cat >"$profile/KavrinStrEdit.conf" <<PROFILE
[Originals%20of%20Files]
1\File=$work/de.str
1\Glossary=$work/terms.csv
1\Original=$work/en.str
1\Original%20Code%20Page=windows-1252
size=1

[Settings]
Terms=true
PROFILE

start_program "$work/de.str"
window=$(wait_for_window '^de.str - KavrinStrEdit$')
# The focus starts in the text box.
send_keys "$window" ctrl+End ctrl+shift+1
sleep 0.3
send_keys "$window" ctrl+z ctrl+shift+1 ctrl+Return
# Applied; the one string is translated now, which a message box says.
box=$(wait_for_window '^KavrinStrEdit$')
send_keys "$box" Return
wait_for_window '^de.str\* - KavrinStrEdit$' >/dev/null
send_keys "$window" ctrl+s
wait_for_window '^de.str - KavrinStrEdit$' >/dev/null
send_keys "$window" alt+f x
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after File Exit"

text=$("$kavrinstr" show "$work/de.str" 0)
[ "$text" = "Open the gateTor" ] || fail "the string reads '$text', not 'Open the gateTor'"
echo "PASS"
