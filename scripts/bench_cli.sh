#!/usr/bin/env bash
# Start-up cost of a command-line call: `velkjava get` on the shipped settings
# file, side by side with `git config -f` reading the same file. git refuses
# '_' in section names, so it reads a copy with '_' turned into '-' (same size,
# same shape). Usage: scripts/bench_cli.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
command -v hyperfine >/dev/null || { echo "hyperfine is missing: bash scripts/setup.sh installs it" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
cp "$BUILD_DIR/share/velkjava/appletw.ini" "$work/config/appletw.ini"
sed 's/_/-/g' "$work/config/appletw.ini" >"$work/git.ini"
git config -f "$work/git.ini" Application.LastApplet >/dev/null  # git reads the whole copy
export VELKJAVA_CONFIG_DIR="$work/config"
hyperfine -N --warmup 20 --min-runs 300 \
    -n "velkjava get" "$BUILD_DIR/bin/velkjava get Application LastApplet" \
    -n "git config -f" "git config -f $work/git.ini Application.LastApplet"
