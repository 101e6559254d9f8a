#!/usr/bin/env bash
# Sets everything up and starts the wizard on the shipped default installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
exec ./build/bin/velkjava "$@"
