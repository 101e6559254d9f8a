// Every demonstration page, the gallery and freshly published pages run
// their effects in headless chromium, opened from disk and over a loopback
// HTTP server: a canvas of the applet's size appears, is not blank, changes
// between frames, and the page logs no error.
// Usage: node demo_pages.mjs APPLET_ROOT VELKJAVA

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launchBrowser, notBlank, openPage, serveFolder, toPicture} from './browser.mjs';

const [appletRoot, velkjava] = process.argv.slice(2);

/** The demonstration pages: folder/fxNAME.html beside fxNAME.class. */
function demoPages() {
    const pages = [];
    for (const folder of fs.readdirSync(appletRoot).sort()) {
        const dir = path.join(appletRoot, folder);
        if (!fs.statSync(dir).isDirectory()) continue;
        for (const f of fs.readdirSync(dir)) {
            const m = /^(fx\w+)\.html$/.exec(f);
            if (m && fs.existsSync(path.join(dir, m[1] + '.class'))) pages.push(`${folder}/${f}`);
        }
    }
    return pages;
}

let browser;
let server;
before(async () => {
    browser = await launchBrowser();
    server = await serveFolder(appletRoot);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

async function snapshot(page, index) {
    return page.evaluate((i) => {
        const h = window.velkfx.instances[i];
        const p = h.screenPixels();
        return {width: p.width, height: p.height, pixels: Array.from(p.pixels), failed: h.failed,
                frames: h.applet ? h.applet.frameCount : 0,
                css: [h.canvas.clientWidth, h.canvas.clientHeight], size: [h.width, h.height],
                attr: [h.el.getAttribute('width'), h.el.getAttribute('height')]};
    }, index);
}

/** Loads a page and checks each of its running effects; returns how many ran. */
async function checkPage(url, {fit = false} = {}) {
    const page = await openPage(browser, url);
    try {
        const applets = await page.evaluate(() => {
            if (!window.velkfx) return null;
            return [...document.querySelectorAll('applet')].map((a) => {
                const code = (a.getAttribute('code') || '').trim().replace(/\.class$/, '');
                return {code, implemented: code in window.velkfx.effects};
            });
        });
        assert.notEqual(applets, null, `${url}: the script runtime did not load`);
        // Every applet a page names has its effect in the runtime.
        assert.deepEqual(applets.filter((a) => !a.implemented).map((a) => a.code), [],
                         `${url}: applets without an effect in the runtime`);
        const implemented = applets.length;
        await page.waitForFunction((n) => window.velkfx.instances.length >= n, {timeout: 10000}, implemented);
        await page.evaluate(() => window.velkfx.ready());
        const count = await page.evaluate(() => window.velkfx.instances.length);
        for (let i = 0; i < count; i++) {
            await page.evaluate((i) => window.velkfx.instances[i].canvas.scrollIntoView({block: 'center'}), i);
            await new Promise((r) => setTimeout(r, 150));
            const a = await snapshot(page, i);
            // A few frames on; on a busy machine that may take a while.
            await page.waitForFunction((i, n) => window.velkfx.instances[i].applet.frameCount >= n,
                                       {timeout: 20000}, i, a.frames + 3).catch(() => {});
            let b = await snapshot(page, i);
            // Slide shows hold their first picture for a pause (a second by
            // default) before anything moves: look again until it changes.
            for (let waited = 0; waited < 5000 && !b.failed && a.pixels.every((c, k) => c === b.pixels[k]);
                 waited += 250) {
                await new Promise((r) => setTimeout(r, 250));
                b = await snapshot(page, i);
            }
            const what = `${url} (applet ${i + 1})`;
            assert.ok(!b.failed, `${what}: the effect stopped with an error`);
            assert.deepEqual(b.size, [Number(b.attr[0]), Number(b.attr[1])], `${what}: picture size`);
            if (!fit) assert.deepEqual(b.css, b.size, `${what}: the canvas is not the applet's size`);
            assert.ok(notBlank(toPicture(b)), `${what}: the picture is blank`);
            assert.ok(toPicture(a).pixels.some((c, k) => c !== b.pixels[k]), `${what}: the picture does not change`);
        }
        assert.deepEqual(page.problems, [], `${url}: the page logged problems`);
        return count;
    } finally {
        await page.close();
    }
}

const pages = demoPages();
test('there is a demonstration page for every applet', () => assert.equal(pages.length, 30));

for (const rel of pages) {
    test(`${rel} runs from disk`, () => checkPage(pathToFileURL(path.join(appletRoot, rel)).href));
    test(`${rel} runs over http`, () => checkPage(server.url + rel));
}

test('the gallery runs every effect', async () => {
    const ran = await checkPage(pathToFileURL(path.join(appletRoot, 'index.html')).href, {fit: true});
    const links = fs.readFileSync(path.join(appletRoot, 'index.html'), 'latin1').match(/class="tile"/g) || [];
    assert.equal(links.length, 30, 'the gallery shows every applet');
    assert.equal(ran, 30, 'every tile runs');
});

test('a page published into a fresh folder runs from disk', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velk-publish-'));
    try {
        const env = {...process.env, VELKJAVA_CONFIG_DIR: path.join(work, 'config'),
                     VELKJAVA_DATA_HOME: path.join(work, 'data')};
        for (const key of ['FIRE', 'WATER', 'CFADE', 'VELK3D']) {
            const site = path.join(work, key.toLowerCase());
            fs.mkdirSync(site);
            execFileSync(velkjava, ['preview', key], {env});
            execFileSync(velkjava, ['publish', key, path.join(site, 'index.html')], {env});
            assert.ok(fs.existsSync(path.join(site, 'velkfx.js')), `${key}: velkfx.js published`);
            await checkPage(pathToFileURL(path.join(site, 'index.html')).href);
        }
    } finally {
        fs.rmSync(work, {recursive: true, force: true});
    }
});
