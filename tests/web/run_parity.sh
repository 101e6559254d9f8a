#!/usr/bin/env bash
# Renders reference frames with the Java harness for every run of a key (its
# shipped defaults and the variants of parity_table.mjs), then compares the
# script runtime's frames with them in headless chromium.
# Usage: run_parity.sh HARNESS_DIR DEFAULTS APPLET_ROOT WORK_DIR KEY
set -euo pipefail
harness=$1 defaults=$2 root=$3 work=$4 key=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "${work:?}/$key"
while IFS=$'\t' read -r -a run; do
    name=${run[0]} frames=${run[1]}
    xvfb-run -a java -Xss4m -cp "$harness" AppletHarness frames "$defaults" "$root" \
        "$work/$key/$name" "$frames" "$key" "${run[@]:2}"
done < <(node "$here/parity_plan.mjs" "$key" "$here/fixtures")
exec node --test-reporter=spec "$here/parity.mjs" "$work" "$key"
