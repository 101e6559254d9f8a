#!/usr/bin/env bash
# Frame times of every effect of the script runtime at its shipped size in
# headless chromium, pinned to one core, and the runtime's size.
# Usage: scripts/bench_web.sh [BUILD_DIR] [FRAMES] [KEY...]   (default build dir: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build
if [ $# -gt 0 ] && [ -d "$1" ]; then
    BUILD_DIR=$1
    shift
fi
exec taskset -c 0 node bench/velkfx_frames.mjs "$BUILD_DIR/share/velkjava/Applet" "$@"
