// Prints the harness runs of one key, a line each, tab-separated:
// run name, frame numbers, then name=value overrides, @file extras and the
// mouse events.
// Usage: node parity_plan.mjs KEY FIXTURES_DIR
import path from 'node:path';
import {parityRuns} from './parity_table.mjs';

const [key, fixtures] = process.argv.slice(2);
for (const run of parityRuns(key)) {
    const params = Object.entries(run.params).map(([n, v]) => `${n}=${v}`);
    const files = (run.files || []).map((f) => '@' + path.join(fixtures, f));
    const mouse = run.mouse.length > 0 ? ['--mouse', run.mouse.map((e) => e.join(':')).join(',')] : [];
    console.log([run.name, run.frames.join(','), ...params, ...files, ...mouse].join('\t'));
}
