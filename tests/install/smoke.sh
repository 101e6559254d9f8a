#!/usr/bin/env bash
# What a user does with an installed Velk Java, run as that user: the
# command line on three applets, then FIRE's whole sequence in the window
# (gui_walk.sh under a virtual X server). No call may fail or complain.
# Usage: smoke.sh PREFIX OUT GRAB_SCREEN
set -euo pipefail
PREFIX=$1 OUT=$2 GRAB=$3
V=$PREFIX/bin/velkjava
WORK=$HOME/.local/share/velkjava
mkdir -p "$OUT"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs velkjava; it must succeed without a word on standard error.
run() {
    "$V" "$@" >"$OUT/stdout" 2>"$OUT/stderr" ||
        fail "velkjava $* exited with $?: $(cat "$OUT/stderr")"
    [ ! -s "$OUT/stderr" ] || fail "velkjava $* said: $(cat "$OUT/stderr")"
}

run list
[ "$(wc -l <"$OUT/stdout")" -eq 30 ] || fail "velkjava list shows $(wc -l <"$OUT/stdout") applets"
run get "" Dir
[ "$(cat "$OUT/stdout")" = "$WORK" ] || fail "Dir is $(cat "$OUT/stdout"), not $WORK"

for row in "FIRE fire fxfire" "WATER water fxwater" "VELK3D velk3d fxvelk3d"; do
    read -r key folder main <<<"$row"
    run markup "$key"
    grep -q "^<applet code=\"$main.class\"" "$OUT/stdout" || fail "$key: no applet markup"
    run preview "$key"
    [ "$(cat "$OUT/stdout")" = "$WORK/Applet/$folder/preview.html" ] ||
        fail "$key: preview written to $(cat "$OUT/stdout")"
    [ -s "$WORK/Applet/$folder/preview.html" ] || fail "$key: empty preview"
    mkdir -p "$HOME/site/$folder"
    run publish "$key" "$HOME/site/$folder/index.html"
    for file in index.html "$main.class" velkfx.js; do
        [ -s "$HOME/site/$folder/$file" ] || fail "$key: $file not published"
    done
done
echo "command line: ok"

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$(dirname "$0")/gui_walk.sh" "$PREFIX" "$OUT" "$GRAB"
