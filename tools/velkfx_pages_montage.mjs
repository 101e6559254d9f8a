// Puts every effect as its demonstration page shows it (the shipped size and
// parameters) in one picture to look at: the Java applet's frame, rendered
// by the harness into JAVA_DIR (fxNAME_NNNN.png), beside the same frame of
// the script runtime in headless chromium. scripts/montage.sh runs both.
// Usage: node tools/velkfx_pages_montage.mjs APPLET_ROOT JAVA_DIR OUT.png [FRAME [COLUMNS]]

import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchBrowser, openPage} from '../tests/web/browser.mjs';

const [appletRoot, javaDir, out, frameArg, columnsArg] = process.argv.slice(2);
const FRAME = Number(frameArg || 120);
const COLUMNS = Number(columnsArg || 2);

const pages = [];
for (const folder of fs.readdirSync(appletRoot).sort()) {
    const dir = path.join(appletRoot, folder);
    if (!fs.statSync(dir).isDirectory()) continue;
    for (const f of fs.readdirSync(dir)) {
        if (/^fx\w+\.html$/.test(f) && fs.existsSync(path.join(dir, f.replace('.html', '.class')))) pages.push(path.join(dir, f));
    }
}

const dataUrl = (file) => (fs.existsSync(file) ? 'data:image/png;base64,' + fs.readFileSync(file).toString('base64') : null);

const browser = await launchBrowser();
const rows = [];
for (const file of pages) {
    const name = path.basename(file, '.html');
    const page = await openPage(browser, pathToFileURL(file).href + '?velkfx-frames=0&velkfx-data=scripts');
    const ours = await page.evaluate(async (n) => {
        if (!window.velkfx) return null;
        await window.velkfx.ready();
        const h = window.velkfx.instances[0];
        if (!h) return null;
        h.step(n - h.applet.frameCount);
        const params = {};
        for (const p of document.querySelectorAll('applet param')) params[p.getAttribute('name').toLowerCase()] = p.getAttribute('value');
        const res = params.res ?? (params.resx ? `${params.resx}x${params.resy}` : '-');
        return {key: document.title.split(' ')[0], label: `${h.width}x${h.height}, res ${res}`, png: h.canvas.toDataURL('image/png')};
    }, FRAME);
    await page.close();
    if (!ours) continue;
    rows.push({...ours, java: dataUrl(path.join(javaDir, `${name}_${String(FRAME).padStart(4, '0')}.png`))});
}
rows.sort((a, b) => a.key.localeCompare(b.key));

const page = await browser.newPage();
await page.setViewport({width: 1600, height: 900});
await page.setContent(`<html><body style="margin:0;background:#1b1f2e;color:#dde;font:15px sans-serif">
<div id="m" style="display:grid;grid-template-columns:repeat(${COLUMNS}, auto auto);gap:10px 14px;padding:16px;width:max-content;align-items:start"></div></body></html>`);
await page.evaluate(async (rows) => {
    const m = document.getElementById('m');
    const loads = [];
    for (const r of rows) {
        for (const [side, src] of [['Java applet', r.java], ['script runtime', r.png]]) {
            const d = document.createElement('div');
            d.innerHTML = `<div>${r.key} (${r.label}): ${side}</div>`;
            if (src) {
                const i = new Image();
                loads.push(new Promise((ok) => { i.onload = i.onerror = ok; }));
                i.src = src;
                i.style.display = 'block';
                d.appendChild(i);
            } else {
                d.insertAdjacentHTML('beforeend', '<div>(no frame)</div>');
            }
            m.appendChild(d);
        }
    }
    await Promise.all(loads);
}, rows);
const box = await (await page.$('#m')).boundingBox();
await page.setViewport({width: Math.ceil(box.width), height: Math.ceil(box.height)});
await page.screenshot({path: out, clip: box});
await browser.close();
console.log(`${rows.length} effects, frame ${FRAME}: ${out}`);
