#!/usr/bin/env bash
# Renders reference frames with the Java harness, then compares the script
# runtime's frames with them in headless chromium.
# Usage: run_parity.sh HARNESS_DIR DEFAULTS APPLET_ROOT WORK_DIR KEY...
set -euo pipefail
harness=$1 defaults=$2 root=$3 work=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
frames=$(node -e 'import("'"$here"'/parity_table.mjs").then(m => {
    const all = new Set(); for (const k of process.argv.slice(1)) for (const f of m.parityOf(k).frames) all.add(f);
    console.log([...all].sort((a, b) => a - b).join(","));
})' "$@")
mkdir -p "$work"
xvfb-run -a java -Xss4m -cp "$harness" AppletHarness frames "$defaults" "$root" "$work" "$frames" "$@"
exec node --test-reporter=spec "$here/parity.mjs" "$work" "$@"
