#!/usr/bin/env bash
# Walks FIRE's whole sequence in the installed program's real window, the way
# a user would with keyboard and mouse: from the applet list through every
# page to the publish page, a preview on the way, the files published with
# "Save all files to...", and out with "E&xit". Runs under a virtual X server
# (xvfb-run) as the user under test; every step's picture lands in OUT.
# Usage: gui_walk.sh PREFIX OUT GRAB_SCREEN
set -euo pipefail
PREFIX=$1 OUT=$2 GRAB=$3
V=$PREFIX/bin/velkjava
WORK=$HOME/.local/share/velkjava
SITE=$HOME/site-gui
step=0

fail() {
    echo "FAIL: $*" >&2
    shot failure || true
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}
shot() {
    step=$((step + 1))
    "$GRAB" "$OUT/$(printf %02d $step)-$1.png" 2>/dev/null
}
# The main window's title, once it reads $1.
wait_title() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window is titled '$(xdotool getwindowname "$win")', not '$1'"
}
# Fails when a message box (titled with the bare program name) is open.
no_message_box() {
    local boxes
    boxes=$(xdotool search --onlyvisible --name '^Velk Java$' 2>/dev/null || true)
    [ -z "$boxes" ] || fail "a message box is open after $1"
}
# Keys to the window $target (the main window unless a dialog is open):
# without a window manager nobody gives the focus back when a dialog closes.
press() {
    xdotool windowfocus --sync "${target:-$win}" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
    sleep 0.5
}

# The browser: a stand-in that notes which page it was asked to show.
cat >"$OUT/browser.sh" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >>"$(dirname "$0")/browser.log"
STUB
chmod +x "$OUT/browser.sh"
"$V" set "" Browser "$OUT/browser.sh"
"$V" set "" LastApplet FIRE
mkdir -p "$SITE"

cd /
"$V" >"$OUT/window.log" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velk Java') ||
    fail "the window did not open"
win=$(echo "$win" | head -1)
xdotool mousemove --window "$win" 20 60
sleep 0.5
shot selection

# FIRE's own page, then a preview from it.
press alt+n
wait_title "Velk Java - FIRE"
shot fire-page
eval "$(xdotool getwindowgeometry --shell "$win")"
# "Preview..." sits 61 to 111 of the 307 units across, 14 units above the bottom.
xdotool mousemove --window "$win" $((WIDTH * 86 / 307)) $((HEIGHT - HEIGHT * 14 / 215)) click 1
sleep 1
no_message_box "Preview..."
grep -qxF "$WORK/Applet/fire/preview.html" "$OUT/browser.log" 2>/dev/null ||
    fail "the browser was not shown the preview in the working folder"

# Scroll text, compatibility, link and publish pages.
for page in scroll-text compatibility link publish; do
    press alt+n
    sleep 0.5
    no_message_box "'Next >' to the $page page"
    shot "$page-page"
done
[ -s "$WORK/Applet/fire/preview.html" ] || fail "no preview page in the working folder"
[ -s "$WORK/Applet/fire/firescr.txt" ] || fail "no scroll text in the working folder"

# File > Save all files to... (the menu's first entry), into a folder of the
# user's.
press alt+f
shot file-menu
press Return
target=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save As$') ||
    fail "no save dialog"
target=$(echo "$target" | head -1)
sleep 0.5
shot save-dialog
xdotool windowfocus --sync "$target"
xdotool type --delay 20 "$SITE/fire.html"
press Return
target=
sleep 1
no_message_box "publishing"
for file in fire.html fxfire.class fxshared.class fxvelk.class firescr.txt velkfx.js; do
    [ -s "$SITE/$file" ] || fail "$file was not published"
done
shot published

# E&xit, and Yes to "Do you really want to exit?".
press alt+x
shot exit-question
target=$(xdotool search --onlyvisible --name '^Velk Java$' | head -1)
[ -n "$target" ] || fail "no exit question"
press Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid" || fail "the program ended with status $?"
echo "window walk: ok"
