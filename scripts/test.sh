#!/usr/bin/env bash
# Sets everything up and runs all the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cd build
ctest --output-on-failure -j "$(nproc)"
bash ../scripts/fuzz.sh 30  # the image size reader under libFuzzer, briefly
