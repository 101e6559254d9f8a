// Milliseconds per frame of every effect of the script runtime at its
// shipped size, rendered in headless chromium (one renderer process, as on a
// visitor's machine), and the runtime's size. Prints a table; the goal is
// 60 frames a second (16.7 ms) for every effect.
// Usage: node bench/velkfx_frames.mjs APPLET_ROOT [FRAMES] [KEY...]

import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';
import {launchBrowser, openPage} from '../tests/web/browser.mjs';

const [appletRoot, framesArg, ...only] = process.argv.slice(2);
const FRAMES = Number(framesArg || 300);
const WARM_UP = 60;

const runtime = fs.readFileSync(path.join(appletRoot, 'velkfx.js'));
console.log(`velkfx.js: ${runtime.length} bytes, ${zlib.gzipSync(runtime, {level: 9}).length} bytes gzipped`);

const pages = [];
for (const folder of fs.readdirSync(appletRoot).sort()) {
    const dir = path.join(appletRoot, folder);
    if (!fs.statSync(dir).isDirectory()) continue;
    for (const f of fs.readdirSync(dir)) {
        if (/^fx\w+\.html$/.test(f) && fs.existsSync(path.join(dir, f.replace('.html', '.class')))) pages.push(path.join(dir, f));
    }
}

// One core for the page's renderer, as the goal says.
const browser = await launchBrowser(['--renderer-process-limit=1', '--disable-features=CalculateNativeWinOcclusion']);
console.log(`${'applet'.padEnd(10)} ${'size'.padEnd(9)} ${'ms/frame'.padStart(9)} ${'fps'.padStart(7)}`);
let slow = 0;
for (const file of pages) {
    const page = await openPage(browser, pathToFileURL(file).href + '?velkfx-frames=0');
    const row = await page.evaluate(async (warm, frames) => {
        if (!window.velkfx || window.velkfx.instances.length === 0) return null;
        await window.velkfx.ready();
        const h = window.velkfx.instances[0];
        h.timeFrames(warm);
        return {key: document.title.split(' ')[0], size: `${h.width}x${h.height}`, ms: h.timeFrames(frames)};
    }, WARM_UP, FRAMES);
    await page.close();
    if (!row || (only.length && !only.includes(row.key))) continue;
    const fps = 1000 / row.ms;
    if (fps < 60) slow++;
    console.log(`${row.key.padEnd(10)} ${row.size.padEnd(9)} ${row.ms.toFixed(2).padStart(9)} ${fps.toFixed(0).padStart(7)}${fps < 60 ? '  (below 60)' : ''}`);
}
await browser.close();
console.log(slow ? `${slow} effect(s) below 60 frames a second` : 'every effect reaches 60 frames a second');
