#!/usr/bin/env bash
# Prints the frame rate of every applet (or of the keys given) on its
# demonstration page, i.e. at the shipped size and parameters, rendered
# offscreen by the applet harness on one core after a warm-up of the JIT.
# Usage: scripts/applet_fps.sh [BUILD_DIR] [KEY...]   (default build dir: build)
# FRAMES (default 300) frames are timed after WARMUP_MS (default 3000) of running.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build
if [ $# -gt 0 ] && [ -d "$1" ]; then
    BUILD_DIR=$1
    shift
fi
HARNESS=$BUILD_DIR/applets/harness
ROOT=$BUILD_DIR/share/velkjava/Applet
if [ ! -f "$HARNESS/AppletHarness.class" ]; then
    echo "No applet harness in $BUILD_DIR: build first (cmake --build $BUILD_DIR)" >&2
    exit 1
fi
# One core, as the speed goal says; xvfb because java.applet.Applet needs a display.
exec taskset -c 0 xvfb-run -a java -XX:ActiveProcessorCount=1 -cp "$HARNESS" AppletHarness \
    bench applets/harness/defaults.txt "$ROOT" --frames "${FRAMES:-300}" \
    --warmup "${WARMUP_MS:-3000}" "$@"
