// Every effect keeps running with missing or malformed parameters, as its
// Java applet does: for each demonstration page, one page holds its applet
// with no parameters, with every parameter set to each of a list of bad
// values, and with each parameter alone at -1; all must render frames
// without an error.
// Usage: node malformed.mjs APPLET_ROOT

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launchBrowser, openPage} from './browser.mjs';

const [appletRoot] = process.argv.slice(2);
const BAD_VALUES = ['', 'abc', '-99999', '99999999999', '0', 'NO', '1e999', '%s%d', ' 12x', 'YES', '-1.5', '+7'];
const FRAMES = 6;

let browser;
let work;
before(async () => {
    browser = await launchBrowser();
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'velk-malformed-'));
});
after(async () => {
    await browser?.close();
    fs.rmSync(work, {recursive: true, force: true});
});

function attrs(text) {
    const a = {};
    for (const m of text.matchAll(/([A-Za-z_][\w-]*)\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]*))/g)) {
        a[m[1].toLowerCase()] = m[3] ?? m[4] ?? m[5];
    }
    return a;
}

/** The applet element of a page: its start tag's attributes and its parameters in order. */
function appletOf(html) {
    const start = /<applet\b([^>]*)>/i.exec(html);
    const body = html.slice(start.index, html.toLowerCase().indexOf('</applet>'));
    const params = [...body.matchAll(/<param\b([^>]*)>/gi)].map((m) => attrs(m[1])).filter((p) => 'name' in p);
    return {tag: attrs(start[1]), params: params.map((p) => [p.name, p.value ?? ''])};
}

function element(tag, params) {
    const lines = params.map(([n, v]) => `<param name="${n}" value="${v.replace(/"/g, '&quot;')}">`);
    return `<applet code="${tag.code}" width=${tag.width} height=${tag.height}>\n${lines.join('\n')}\n</applet>\n`;
}

function demoPages() {
    const pages = [];
    for (const folder of fs.readdirSync(appletRoot).sort()) {
        const dir = path.join(appletRoot, folder);
        if (!fs.statSync(dir).isDirectory()) continue;
        for (const f of fs.readdirSync(dir)) {
            if (/^fx\w+\.html$/.test(f) && fs.existsSync(path.join(dir, f.replace('.html', '.class')))) {
                pages.push({folder, file: f});
            }
        }
    }
    return pages;
}

for (const {folder, file} of demoPages()) {
    test(`${folder}/${file}: the effect runs with missing and malformed parameters`, async () => {
        const site = path.join(work, folder);
        fs.cpSync(path.join(appletRoot, folder), site, {recursive: true});
        const {tag, params} = appletOf(fs.readFileSync(path.join(site, file), 'latin1'));
        const code = tag.code.trim().replace(/\.class$/, '');
        // The scroll-text file stays, so that the text's own parameters are exercised.
        const keep = (n) => n.toLowerCase() === 'textscroll';
        const elements = [element(tag, params.filter(([n]) => keep(n)))];
        for (const bad of BAD_VALUES) elements.push(element(tag, params.map(([n, v]) => [n, keep(n) ? v : bad])));
        for (const [name] of params.filter(([n]) => !keep(n))) {
            elements.push(element(tag, params.map(([n, v]) => [n, n === name ? '-1' : v])));
        }
        fs.writeFileSync(path.join(site, 'malformed.html'),
                         `<!DOCTYPE html><html><head><meta charset="iso-8859-1"></head><body>\n${elements.join('')}<script src="velkfx.js"></script></body></html>`,
                         'latin1');
        // The page loads once every applet has rendered its frames; at the
        // largest values some effects draw big pictures (VELK3D: a 2048 square
        // full of a huge sheet, as slow as its Java applet), so allow minutes.
        const page = await openPage(browser, pathToFileURL(path.join(site, 'malformed.html')).href + `?velkfx-frames=${FRAMES}`,
                                    {timeout: 300000});
        const implemented = await page.evaluate((c) => c in window.velkfx.effects, code);
        if (implemented) {
            await page.waitForFunction((n) => window.velkfx.instances.length === n, {timeout: 10000}, elements.length);
            await page.evaluate(() => window.velkfx.ready());
            const results = await page.evaluate(() => window.velkfx.instances.map((h) => ({
                failed: h.failed, frames: h.applet ? h.applet.frameCount : -1,
                params: h.params.names.map((n, i) => `${n}=${h.params.values[i]}`).join(' ').slice(0, 160),
            })));
            const broken = results.filter((r) => r.failed || r.frames !== FRAMES);
            assert.deepEqual(broken, [], `${code} stopped or did not render with these parameters`);
        }
        // Bad values name files that are not there; asking for them is fine.
        const problems = page.problems.filter((p) => !/^request failed: |Failed to load resource/.test(p));
        assert.deepEqual(problems, [], 'the page logged problems');
        await page.close();
    });
}
