#!/usr/bin/env bash
# A system-wide install in a prefix that nobody may write, used by an
# ordinary user: `cmake --install` into the prefix, the prefix made
# read-only, then smoke.sh as that user. Nothing under the prefix may change.
# Usage: prefix_test.sh BUILD_DIR GRAB_SCREEN SCREENSHOT_DIR
set -euo pipefail
BUILD=$1 GRAB_SCREEN=$2 SHOTS=$3
. "$(dirname "$0")/common.sh"
require_root

T=$(mktemp -d /tmp/velk-prefix-XXXXXX)
trap 'rm -rf "$T"' EXIT
chmod 755 "$T"
P=$T/prefix

cmake --install "$BUILD" --prefix "$P" >"$T/install.log"
chmod -R a-w "$P"
snapshot "$P" >"$T/before"

make_home "$T/home"
stage_scripts "$T/tools"
status=0
run_as_user "$T/home" bash "$T/tools/smoke.sh" "$P" "$T/home/out" "$T/tools/$(basename "$GRAB_SCREEN")" ||
    status=$?
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
cp "$T"/home/out/*.png "$SHOTS/" 2>/dev/null || true
[ $status -eq 0 ] || { echo "FAIL: the program as $TEST_USER"; exit 1; }

snapshot "$P" >"$T/after"
if ! diff "$T/before" "$T/after"; then
    echo "FAIL: the installed files changed"
    exit 1
fi
echo "prefix install as $TEST_USER: ok"
