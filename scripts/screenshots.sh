#!/usr/bin/env bash
# Pictures of the wizard on every page of the given applets (default: all),
# taken under a virtual X server. Usage: scripts/screenshots.sh [OUT_DIR] [KEY...]
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-screenshots}
shift || true
cmake --build build --target velkjava_screenshots >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/velkjava_screenshots "$OUT" "$@"
