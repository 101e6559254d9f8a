#!/usr/bin/env bash
# Walks whole applet sequences in the installed program's real window, the
# way a user would with keyboard and mouse: FIRE from the applet list through
# every page to the publish page, a preview on the way, the files published
# with "Save all files to...", out with "E&xit"; then WATER with a picture
# picked from the user's own folder. Runs under a virtual X server (xvfb-run)
# as the user under test; every step's picture lands in OUT.
# Usage: gui_walk.sh PREFIX OUT GRAB_SCREEN
set -euo pipefail
PREFIX=$1 OUT=$2 GRAB=$3
V=$PREFIX/bin/velkjava
WORK=$HOME/.local/share/velkjava
SITE=$HOME/site-gui
step=0
pid=
win=
target=

fail() {
    echo "FAIL: $*" >&2
    shot failure || true
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
shot() {
    step=$((step + 1))
    "$GRAB" "$OUT/$(printf %02d $step)-$1.png" 2>/dev/null
}
wait_title() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window is titled '$(xdotool getwindowname "$win")', not '$1'"
}
# The first visible window titled $1, once there.
find_window() {
    local found
    found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1") || return 1
    echo "$found" | head -1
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
# A click at x, y within the main window.
click() {
    xdotool mousemove --window "$win" "$1" "$2" click 1
    sleep 1
}
# Types $2 into the file dialog titled $1 and accepts it.
file_dialog() {
    target=$(find_window "^$1\$") || fail "no '$1' dialog"
    sleep 0.5
    shot "$(echo "$1" | tr 'A-Z ' 'a-z-')-dialog"
    xdotool windowfocus --sync "$target"
    xdotool type --delay 20 "$2"
    press Return
    target=
    sleep 1
}

start_window() {
    "$V" set "" LastApplet "$1"
    (cd / && exec "$V") >>"$OUT/window.log" 2>&1 &
    pid=$!
    win=$(find_window '^Velk Java') || fail "the window did not open"
    xdotool mousemove --window "$win" 20 60
    sleep 0.5
    shot "$1-selection"
    press alt+n
    wait_title "Velk Java - $1"
    shot "$1-page"
}
# "Next >" through the pages after the applet's own, to the publish page.
to_publish_page() {
    for page in scroll-text compatibility link publish; do
        press alt+n
        sleep 0.5
        no_message_box "'Next >' to the $page page"
        shot "$1-$page-page"
    done
}
# File > Save all files to... (the menu's first entry).
save_all() {
    press alt+f
    shot file-menu
    press Return
    file_dialog "Save As" "$1"
    no_message_box "publishing"
}
exit_window() {
    press alt+x
    shot exit-question
    target=$(xdotool search --onlyvisible --name '^Velk Java$' | head -1)
    [ -n "$target" ] || fail "no exit question"
    press Return
    target=
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid" || fail "the program ended with status $?"
    pid=
}

# The browser: a stand-in that notes which page it was asked to show.
cat >"$OUT/browser.sh" <<'STUB'
#!/bin/sh
printf '%s\n' "$@" >>"$(dirname "$0")/browser.log"
STUB
chmod +x "$OUT/browser.sh"
"$V" set "" Browser "$OUT/browser.sh"
mkdir -p "$SITE" "$HOME/pictures"

# The live preview pane starts with the window (its web view runs as the
# user under test, sandbox and all) and the window steps and ends as usual.
"$V" set "" LivePreview YES
start_window FIRE
sleep 2
shot fire-live-preview
no_message_box "starting with the live preview"
exit_window
# The clicks below place themselves in a window without the pane.
"$V" set "" LivePreview NO

# FIRE, with a preview from its own page.
start_window FIRE
eval "$(xdotool getwindowgeometry --shell "$win")"
# "Preview..." sits 61 to 111 of the 307 units across, 14 units above the bottom.
click $((WIDTH * 86 / 307)) $((HEIGHT - HEIGHT * 14 / 215))
no_message_box "Preview..."
grep -qxF "$WORK/Applet/fire/preview.html" "$OUT/browser.log" 2>/dev/null ||
    fail "the browser was not shown the preview in the working folder"
to_publish_page FIRE
[ -s "$WORK/Applet/fire/preview.html" ] || fail "no preview page in the working folder"
[ -s "$WORK/Applet/fire/firescr.txt" ] || fail "no scroll text in the working folder"
save_all "$SITE/fire.html"
for file in fire.html fxfire.class fxshared.class fxvelk.class firescr.txt velkfx.js; do
    [ -s "$SITE/$file" ] || fail "FIRE: $file was not published"
done
shot fire-published
exit_window
[ "$("$V" get "" LastFolder)" = "$SITE" ] || fail "the last folder used is not remembered"

# WATER, with a picture of the user's: "Browse..." at the top right of its page.
cp "$PREFIX/share/velkjava/Applet/water/sample.jpg" "$HOME/pictures/harbour.jpg"
start_window WATER
eval "$(xdotool getwindowgeometry --shell "$win")"
click $((WIDTH - 60)) 38
file_dialog Open "$HOME/pictures/harbour.jpg"
no_message_box "picking a picture"
shot water-picked
cmp -s "$HOME/pictures/harbour.jpg" "$WORK/Applet/water/harbour.jpg" ||
    fail "the picked picture is not in the working folder"
to_publish_page WATER
save_all "$SITE/water.html"
for file in water.html fxwater.class harbour.jpg velkfx.js; do
    [ -s "$SITE/$file" ] || fail "WATER: $file was not published"
done
exit_window
echo "window walk: ok"
