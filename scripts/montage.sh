#!/usr/bin/env bash
# A montage of every effect as its demonstration page shows it (shipped size
# and parameters): frame FRAME of the Java applet beside the same frame of
# the script runtime, two effects to a row.
# Usage: scripts/montage.sh [BUILD_DIR] OUT.png [FRAME]   (default build dir: build, frame 120)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build
if [ $# -gt 0 ] && [ -d "$1" ]; then
    BUILD_DIR=$1
    shift
fi
OUT=${1:?usage: scripts/montage.sh [BUILD_DIR] OUT.png [FRAME]}
FRAME=${2:-120}
ROOT=$BUILD_DIR/share/velkjava/Applet
JAVA_DIR=$(mktemp -d)
trap 'rm -rf "$JAVA_DIR"' EXIT
pages=$(find "$ROOT" -mindepth 2 -maxdepth 2 -name 'fx*.html' | sort)
# One virtual display for all the harness runs.
xvfb-run -a bash -c 'for p in "$@"; do
    java -cp "'"$BUILD_DIR"'/applets/harness" AppletHarness render "$p" "'"$JAVA_DIR"'" '"$FRAME"' '"$FRAME"' >/dev/null
done' _ $pages
node tools/velkfx_pages_montage.mjs "$ROOT" "$JAVA_DIR" "$OUT" "$FRAME"
