// The effects that show one of several pictures (CFADE, BOOKFLIP, MOSAIC)
// and CUBEMENU's faces: the canvas's tooltip is the status message of what
// is shown now, and a click opens the link of what is shown, in the target
// the page chose. Pages are written into copies of the applet folders and
// served over loopback HTTP, so the test can follow where a link went.
// Usage: node image_lists.mjs APPLET_ROOT

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {launchBrowser, openPage, serveFolder} from './browser.mjs';

const [appletRoot] = process.argv.slice(2);
let browser;
let site;
let server;

before(async () => {
    browser = await launchBrowser();
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'velk-image-lists-'));
    for (const folder of ['cfade', 'bookflip', 'mosaic', 'cubemenu']) {
        fs.cpSync(path.join(appletRoot, folder), path.join(site, folder), {recursive: true});
        // Where the links lead: a page per picture or face.
        for (let i = 1; i <= 6; i++) {
            fs.writeFileSync(path.join(site, folder, `target${i}.html`), `<html><body>Target ${i}</body></html>`);
        }
    }
    server = await serveFolder(site);
});
after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(site, {recursive: true, force: true});
});

/** Writes a page with the applet and a frame named "shown"; returns its URL in deterministic mode. */
function writePage(folder, code, size, params) {
    const lines = Object.entries(params).map(([n, v]) => `<param name=${n} value="${v}">`);
    const html = `<!DOCTYPE html><html><body style="margin:0">
<applet code="${code}" width=${size[0]} height=${size[1]}>
${lines.join('\n')}
<script src="velkfx.js"></script>
</applet>
<iframe name="shown" src="about:blank" width=200 height=60></iframe>
</body></html>`;
    fs.writeFileSync(path.join(site, folder, 'page.html'), html, 'latin1');
    return `${server.url}${folder}/page.html?velkfx-frames=0`;
}

/** Three pictures, each with its own link and status message. */
function pictures(extra) {
    const p = {};
    for (let i = 1; i <= 3; i++) {
        p[`image${i}`] = `sample${i}.jpg`;
        p[`link${i}`] = `target${i}.html`;
        p[`statusmsg${i}`] = `Picture number ${i}`;
    }
    return {...p, ...extra};
}

async function started(page) {
    await page.waitForFunction(() => window.velkfx && window.velkfx.instances.length > 0, {timeout: 10000});
    await page.evaluate(() => window.velkfx.ready());
}

/**
 * Renders one frame; while the show rests (the frame is the one before
 * again), answers which picture is on show: the one most of the picture's
 * area matches. Between pictures it answers -1. Also the canvas's tooltip.
 */
function nextFrame(page) {
    return page.evaluate(() => {
        const h = window.velkfx.instances[0];
        h.step(1);
        const a = h.applet;
        const left = a.left || 0;
        const top = a.top || 0;
        const iw = a.iw || a.bw;
        const ih = a.ih || a.bh;
        const still = window.__last !== undefined && window.__last.every((v, i) => v === a.pixels[i]);
        window.__last = Array.from(a.pixels);
        let shown = -1;
        for (let k = 0; k < a.images.length && still; k++) {
            let same = 0;
            for (let y = 0; y < ih; y++) {
                for (let x = 0; x < iw; x++) {
                    if (a.pixels[(top + y) * a.bw + left + x] === a.images[k][y * iw + x]) same++;
                }
            }
            if (same * 2 > iw * ih) shown = k;
        }
        return {shown, title: h.canvas.title, cursor: h.canvas.style.cursor};
    });
}

async function canvasCentre(page) {
    const box = await (await page.$('canvas')).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
}

/** Steps through the show until each picture has been alone on show; checks the tooltip on the way. */
async function walkThrough(page, frames, onShown) {
    const seen = new Set();
    for (let f = 0; f < frames && seen.size < 3; f++) {
        const s = await nextFrame(page);
        if (s.shown < 0) continue;
        assert.equal(s.title, `Picture number ${s.shown + 1}`, `the tooltip while picture ${s.shown + 1} shows`);
        assert.equal(s.cursor, 'pointer');
        if (!seen.has(s.shown)) {
            seen.add(s.shown);
            await onShown(s.shown);
        }
    }
    assert.deepEqual([...seen].sort(), [0, 1, 2], 'every picture was shown on its own');
}

const LISTS = [
    {key: 'CFADE', folder: 'cfade', code: 'fxcfade.class', size: [320, 200], params: {pause: '200', speed: '32'}},
    {key: 'BOOKFLIP', folder: 'bookflip', code: 'fxbookflip.class', size: [320, 230],
     params: {pause: '200', speed: '32', extrah: '30'}},
    // The mosaic counts the next picture as shown some frames after its wave
    // started; with enough steps per tile that is before the last tile rests.
    {key: 'MOSAIC', folder: 'mosaic', code: 'fxmosaic.class', size: [208, 150],
     params: {pause: '200', tilesteps: '8', tileswidth: '4', tilesheight: '3'}},
];

for (const l of LISTS) {
    test(`${l.key}: the tooltip follows the shown picture and a click opens its link in the chosen frame`, async () => {
        const url = writePage(l.folder, l.code, l.size, pictures({...l.params, regnewframe: 'YES', regframename: 'shown'}));
        const page = await openPage(browser, url);
        await started(page);
        const [x, y] = await canvasCentre(page);
        await walkThrough(page, 300, async (k) => {
            await page.mouse.click(x, y);
            await page.waitForFunction((want) => {
                try {
                    return window.frames.shown.location.href.endsWith(want);
                } catch (e) {
                    return false;
                }
            }, {timeout: 10000}, `/${l.folder}/target${k + 1}.html`);
        });
        assert.equal(page.url(), url, 'the page itself stays');
        assert.deepEqual(page.problems, []);
        await page.close();
    });
}

test('CFADE: without a new frame the shown picture\'s link replaces the page', async () => {
    const url = writePage('cfade', 'fxcfade.class', [320, 200], pictures({pause: '200', speed: '32', regnewframe: 'NO'}));
    const page = await openPage(browser, url);
    await started(page);
    let s;
    do s = await nextFrame(page);
    while (s.shown !== 1);
    const [x, y] = await canvasCentre(page);
    await Promise.all([page.waitForNavigation(), page.mouse.click(x, y)]);
    assert.equal(page.url(), `${server.url}cfade/target2.html`);
    await page.close();
});

test('MOSAIC: a new frame named "_blank" opens the shown picture\'s link in a new window', async () => {
    const url = writePage('mosaic', 'fxmosaic.class', [208, 150],
                          pictures({pause: '200', tilesteps: '8', tileswidth: '4', tilesheight: '3', regnewframe: 'YES',
                                    regframename: '_blank'}));
    const page = await openPage(browser, url);
    await started(page);
    let s;
    do s = await nextFrame(page);
    while (s.shown !== 2);
    const [x, y] = await canvasCentre(page);
    const opened = browser.waitForTarget((t) => t.url() === `${server.url}mosaic/target3.html`, {timeout: 10000});
    await page.mouse.click(x, y);
    await (await (await opened).page())?.close();
    assert.equal(page.url(), url);
    await page.close();
});

test('CUBEMENU: the face under the mouse gives the tooltip and the link; off the cube there is neither', async () => {
    const params = {rotx: '1', roty: '2', rotz: '1', regnewframe: 'YES', regframename: 'shown'};
    for (let i = 1; i <= 6; i++) {
        params[`image${i}`] = `face${i}.jpg`;
        params[`link${i}`] = `target${i}.html`;
        params[`statusmsg${i}`] = `Face number ${i}`;
    }
    const page = await openPage(browser, writePage('cubemenu', 'fxcubemenu.class', [320, 240], params));
    await started(page);
    const box = await (await page.$('canvas')).boundingBox();
    const state = () => page.evaluate(() => {
        const h = window.velkfx.instances[0];
        const a = h.applet;
        const face = a.mouseInside ? a.ids[a.mouseY * a.bw + a.mouseX] : 0;
        return {face, title: h.canvas.title, cursor: h.canvas.style.cursor};
    });
    const step = (n) => page.evaluate((n) => window.velkfx.instances[0].step(n), n);
    await step(3);

    // Over the middle of the cube: a face, its message and its link.
    await page.mouse.move(box.x + 160, box.y + 120);
    let s = await state();
    assert.ok(s.face >= 1 && s.face <= 6, 'a face lies under the middle of the applet');
    assert.deepEqual(s, {face: s.face, title: `Face number ${s.face}`, cursor: 'pointer'});
    await page.mouse.click(box.x + 160, box.y + 120);
    await page.waitForFunction((want) => window.frames.shown.location.href.endsWith(want), {timeout: 10000},
                                `/cubemenu/target${s.face}.html`);

    // The cube turns under a still mouse: the tooltip follows the face now under it.
    const first = s.face;
    for (let f = 0; f < 400 && s.face === first; f++) {
        await step(1);
        s = await state();
        assert.equal(s.title, s.face > 0 ? `Face number ${s.face}` : '');
    }
    assert.notEqual(s.face, first, 'another face came under the mouse');

    // Off the cube: no message, no link.
    const [ox, oy] = await page.evaluate(() => {
        const a = window.velkfx.instances[0].applet;
        const i = a.ids.indexOf(0);
        return [i % a.bw, Math.floor(i / a.bw)];
    });
    await page.mouse.move(box.x + ox + 0.5, box.y + oy + 0.5);
    s = await state();
    assert.deepEqual(s, {face: 0, title: '', cursor: ''});
    const before = await page.evaluate(() => window.frames.shown.location.href);
    await page.mouse.click(box.x + ox + 0.5, box.y + oy + 0.5);
    await step(1);
    assert.equal(await page.evaluate(() => window.frames.shown.location.href), before);

    // Leaving the applet clears the message.
    await page.mouse.move(box.x + 160, box.y + 120);
    await page.mouse.move(box.x + 160, box.y + box.height + 100);
    await step(1);
    assert.equal((await state()).title, '');
    assert.deepEqual(page.problems, []);
    await page.close();
});
