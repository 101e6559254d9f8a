// Puts every effect's frame from the Java harness beside the same frame of
// the script runtime in headless chromium, in one picture to look at.
// Reads what the parity tests left in PARITY_DIR (ctest -L web first).
// Usage: node tools/velkfx_montage.mjs PARITY_DIR OUT.png [FRAME]

import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchBrowser, openPage, readPpm} from '../tests/web/browser.mjs';

const [parityDir, out, frameArg] = process.argv.slice(2);
const FRAME = Number(frameArg || 120);

const browser = await launchBrowser();
const rows = [];
for (const key of fs.readdirSync(parityDir).sort()) {
    const dir = path.join(parityDir, key, 'default', key);
    const ppm = path.join(dir, `${FRAME}.screen.ppm`);
    if (!fs.existsSync(ppm)) continue;
    const site = fs.readdirSync(dir, {withFileTypes: true}).find((d) => d.isDirectory());
    const page = await openPage(browser, pathToFileURL(path.join(dir, site.name, 'page.html')).href +
                                             '?velkfx-frames=0&velkfx-data=scripts');
    const ours = await page.evaluate(async (n) => {
        await window.velkfx.ready();
        const h = window.velkfx.instances[0];
        if (!h) return null;
        h.step(n - h.applet.frameCount);
        return h.canvas.toDataURL('image/png');
    }, FRAME);
    await page.close();
    const java = readPpm(ppm);
    rows.push({key, java: {width: java.width, height: java.height, pixels: Array.from(java.pixels)}, ours});
}

const page = await browser.newPage();
await page.setViewport({width: 1400, height: 800});
await page.setContent(`<html><body style="margin:0;background:#1b1f2e;color:#dde;font:14px sans-serif">
<div id="m" style="display:grid;grid-template-columns:repeat(2, auto);gap:14px 24px;padding:16px;width:max-content"></div></body></html>`);
await page.evaluate((rows) => {
    const m = document.getElementById('m');
    for (const r of rows) {
        const cell = (label, node) => {
            const d = document.createElement('div');
            d.innerHTML = `<div>${label}</div>`;
            d.appendChild(node);
            m.appendChild(d);
        };
        const c = document.createElement('canvas');
        c.width = r.java.width;
        c.height = r.java.height;
        const ctx = c.getContext('2d');
        const img = ctx.createImageData(c.width, c.height);
        r.java.pixels.forEach((p, i) => img.data.set([(p >> 16) & 255, (p >> 8) & 255, p & 255, 255], i * 4));
        ctx.putImageData(img, 0, 0);
        cell(`${r.key}: Java applet`, c);
        const i = new Image();
        if (r.ours) i.src = r.ours;
        cell(`${r.key}: script runtime`, i);
    }
}, rows);
await new Promise((r) => setTimeout(r, 300));
const box = await (await page.$('#m')).boundingBox();
await page.screenshot({path: out, clip: box});
await browser.close();
console.log(`${rows.length} effects, frame ${FRAME}: ${out}`);
