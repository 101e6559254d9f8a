#!/usr/bin/env bash
# Builds the image size reader's libFuzzer target with clang (in build-fuzz)
# and runs it for SECONDS over a corpus seeded from tests/data/imaging.
# A finding is written to build-fuzz/fuzz-artifacts/ and fails the script;
# keep the small file in tests/data/imaging/ (with its line in expected.txt)
# once the fault is mended.
# Usage: scripts/fuzz.sh [SECONDS]   (default: 60)
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS=${1:-60}
BUILD_DIR=build-fuzz

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVELK_BUILD_FUZZ=ON \
    -DVELK_BUILD_GUI=OFF -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)" --target fuzz_image_size

corpus="$BUILD_DIR/fuzz-corpus/image_size"
artifacts="$BUILD_DIR/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
find tests/data/imaging -maxdepth 1 -type f ! -name expected.txt -exec cp -f {} "$corpus"/ \;

log="$BUILD_DIR/fuzz-image_size.log"
echo "Fuzzing the image size reader for ${RUN_SECONDS} s (log: $log)"
if ! "$BUILD_DIR/bin/fuzz_image_size" -max_total_time="$RUN_SECONDS" -timeout=5 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "The fuzz target found a fault; the input is in $artifacts/" >&2
    exit 1
fi
grep -E '^Done [0-9]+ runs' "$log" || tail -n 5 "$log"
