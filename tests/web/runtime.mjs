// What the shared runtime does around every effect, checked in headless
// chromium on small pages of FIRE (a pixel effect) written into a copy of
// its applet folder: link and target, status tooltip, pacing, pausing,
// reduced motion, device pixels, removal, and malformed parameters.
// Usage: node runtime.mjs APPLET_ROOT

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {launchBrowser, openPage} from './browser.mjs';

const [appletRoot] = process.argv.slice(2);
let browser;
let site;

before(async () => {
    browser = await launchBrowser();
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'velk-runtime-'));
    fs.cpSync(path.join(appletRoot, 'fire'), site, {recursive: true});
});
after(async () => {
    await browser?.close();
    fs.rmSync(site, {recursive: true, force: true});
});

/** A page with FIRE's applet element and the given parameters; returns its file URL. */
function firePage(name, params = {}, {before = '', after = '', width = 320, height = 120} = {}) {
    const lines = Object.entries({fwidth: '160', fheigth: '60', ...params})
                      .map(([n, v]) => `<param name=${n} value="${v}">`);
    const html = `<!DOCTYPE html><html><head><meta charset="iso-8859-1"></head><body style="margin:0">${before}
<applet code="fxfire.class" width=${width} height=${height}>
${lines.join('\n')}
<script src="velkfx.js"></script><noscript>Turn on JavaScript.</noscript>
</applet>${after}</body></html>`;
    fs.writeFileSync(path.join(site, name), html, 'latin1');
    return pathToFileURL(path.join(site, name)).href;
}

async function started(page) {
    await page.waitForFunction(() => window.velkfx && window.velkfx.instances.length > 0, {timeout: 10000});
    await page.evaluate(() => window.velkfx.ready());
}

const frameCount = (page) => page.evaluate(() => window.velkfx.instances[0]?.applet.frameCount ?? -1);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

/** Waits (on a busy machine, a while) until the effect has gone on by a few frames. */
async function goesOn(page, from, what) {
    try {
        await page.waitForFunction((n) => window.velkfx.instances[0].applet.frameCount > n, {timeout: 20000}, from + 5);
    } catch (e) {
        assert.fail(`${what}: the effect stays at frame ${await frameCount(page)}`);
    }
}

/** Replaces requestAnimationFrame by a clock the test advances. */
async function manualFrames(page) {
    await page.evaluateOnNewDocument(() => {
        window.__rafQueue = [];
        window.requestAnimationFrame = (cb) => window.__rafQueue.push(cb);
        window.cancelAnimationFrame = () => {};
        window.__advance = (ms, step) => {
            for (let t = window.__rafTime || 0, end = t + ms; t < end; t += step) {
                window.__rafTime = t + step;
                const q = window.__rafQueue;
                window.__rafQueue = [];
                for (const cb of q) cb(window.__rafTime);
            }
        };
    });
}

test('the canvas takes the no-Java text\'s place; the link opens in the chosen frame; the status message is the tooltip', async () => {
    const url = firePage('link.html', {reglink: 'next.html', regnewframe: 'YES', regframename: 'main', statusmsg: 'Hot stuff'});
    const page = await openPage(browser, url);
    await page.evaluateOnNewDocument(() => {});
    await page.evaluate(() => {
        window.__opened = [];
        window.open = (u, t) => window.__opened.push([u, t]);
    });
    await started(page);
    const look = await page.evaluate(() => {
        const a = document.querySelector('applet');
        const c = a.querySelector('canvas');
        return {text: a.textContent.trim(), title: c.title, cursor: c.style.cursor, params: a.querySelectorAll('param').length};
    });
    assert.deepEqual(look, {text: '', title: 'Hot stuff', cursor: 'pointer', params: 4 + 2});
    await page.click('canvas');
    const opened = await page.evaluate(() => window.__opened);
    assert.deepEqual(opened, [[new URL('next.html', url).href, 'main']]);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('without a new frame the link replaces the page; "NO" means no link and no hand cursor', async () => {
    for (const [link, expected] of [['next.html', '_self'], ['NO', null]]) {
        const page = await openPage(browser, firePage('link2.html', {reglink: link, regnewframe: 'NO'}));
        await page.evaluate(() => {
            window.__opened = [];
            window.open = (u, t) => window.__opened.push(t);
        });
        await started(page);
        await page.click('canvas');
        assert.deepEqual(await page.evaluate(() => window.__opened), expected ? [expected] : []);
        assert.equal(await page.evaluate(() => document.querySelector('canvas').style.cursor), expected ? 'pointer' : '');
        await page.close();
    }
});

test('frames come at the pace MinSYNC and priority allow', async () => {
    const cases = [
        {params: {MinSYNC: '10'}, frames: 60},               // every display frame
        {params: {MinSYNC: '100'}, frames: 10},
        {params: {MinSYNC: '10', priority: '2'}, frames: 30},
        {params: {MinSYNC: '10', priority: '1'}, frames: 20},
        {params: {MinSYNC: '0', priority: '10'}, frames: 60},
    ];
    for (const c of cases) {
        const page = await browser.newPage();
        await manualFrames(page);
        page.problems = [];
        page.on('pageerror', (e) => page.problems.push(e.message));
        await page.goto(firePage('pace.html', c.params));
        await started(page);
        const before = await frameCount(page);
        await page.evaluate(() => window.__advance(1000, 1000 / 60));
        const got = (await frameCount(page)) - before;
        assert.ok(Math.abs(got - c.frames) <= 1, `${JSON.stringify(c.params)}: ${got} frames in a second, not ${c.frames}`);
        assert.deepEqual(page.problems, []);
        await page.close();
    }
});

test('the effect pauses off screen and in a hidden tab, and goes on when seen again', async () => {
    const page = await openPage(browser, firePage('pause.html', {}, {before: '<div style="height:3000px"></div>'}),
                                {width: 800, height: 600});
    await started(page);
    const idle = () => page.waitForFunction(() => window.velkfx.instances[0].raf === 0, {timeout: 20000});
    await idle();
    const offScreen = await frameCount(page);
    await pause(400);
    assert.equal(await frameCount(page), offScreen, 'frames while off screen');
    await page.evaluate(() => document.querySelector('canvas').scrollIntoView());
    await goesOn(page, offScreen, 'on screen again');
    await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
        document.dispatchEvent(new Event('visibilitychange'));
    });
    await idle();
    const hidden = await frameCount(page);
    await pause(400);
    assert.equal(await frameCount(page), hidden, 'frames in a hidden tab');
    await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => false});
        document.dispatchEvent(new Event('visibilitychange'));
    });
    await goesOn(page, hidden, 'the tab shown again');
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('with reduced motion one still frame shows until a click plays the effect', async () => {
    const page = await openPage(browser, firePage('still.html'), {reducedMotion: true});
    await started(page);
    const still = await frameCount(page);
    assert.ok(still > 10, 'the still frame comes from a little way in');
    await pause(400);
    assert.equal(await frameCount(page), still, 'frames without a click');
    await page.click('canvas');
    await goesOn(page, still, 'after the click');
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('on a high-density screen the canvas has device pixels and the applet\'s size on the page', async () => {
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 600, deviceScaleFactor: 2});
    await page.goto(firePage('dpr.html'));
    await started(page);
    const size = await page.evaluate(() => {
        const c = document.querySelector('canvas');
        return [c.width, c.height, c.clientWidth, c.clientHeight];
    });
    assert.deepEqual(size, [640, 240, 320, 120]);
    await page.close();
});

test('a picture shown larger than its pixels is scaled smoothly on a page, and exactly in the test mode', async () => {
    // FIRE draws 160 x 60 pixels into its 320 x 120 applet.
    const url = firePage('scaled.html');
    const shares = {};
    for (const [mode, query] of [['page', ''], ['test', '?velkfx-frames=20']]) {
        const page = await openPage(browser, url + query);
        await started(page);
        if (mode === 'page') await goesOn(page, 0, 'the page');
        // Of the screen pixels whose picture pixel differs from the next one
        // across or down, the share that shows the picture pixel unchanged.
        shares[mode] = await page.evaluate(() => {
            const h = window.velkfx.instances[0];
            const b = h.bufferPixels();
            const s = h.screenPixels();
            let edges = 0;
            let same = 0;
            for (let y = 0; y < s.height; y++) {
                for (let x = 0; x < s.width; x++) {
                    const bx = Math.floor(x * b.width / s.width);
                    const by = Math.floor(y * b.height / s.height);
                    const p = b.pixels[by * b.width + bx];
                    const across = b.pixels[by * b.width + Math.min(b.width - 1, bx + 1)];
                    const down = b.pixels[Math.min(b.height - 1, by + 1) * b.width + bx];
                    if (p === across && p === down) continue;
                    edges++;
                    if (s.pixels[y * s.width + x] === p) same++;
                }
            }
            return edges > 1000 ? same / edges : null;
        });
        await page.close();
    }
    assert.equal(shares.test, 1, 'the test mode shows the picture pixel for pixel, as the applet does');
    assert.ok(shares.page < 0.5, `on a page ${(shares.page * 100).toFixed(0)} % of the pixels at colour changes are unsmoothed`);
});

test('an applet element taken off the page stops its effect', async () => {
    const page = await openPage(browser, firePage('remove.html'));
    await started(page);
    await page.evaluate(() => document.querySelector('applet').remove());
    await pause(200);
    assert.equal(await page.evaluate(() => window.velkfx.instances.length), 0);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('applets added later start too, each once, with one runtime for several', async () => {
    const url = firePage('two.html', {}, {after: '<applet code="fxfire.class" width=160 height=60><param name=fwidth value="80"><param name=fheigth value="30"><script src="velkfx.js"></script></applet>'});
    const page = await openPage(browser, url);
    await page.waitForFunction(() => window.velkfx && window.velkfx.instances.length === 2);
    await page.evaluate(() => {
        const a = document.createElement('applet');
        a.setAttribute('code', 'fxfire.class');
        a.setAttribute('width', '100');
        a.setAttribute('height', '50');
        document.body.appendChild(a);
        window.velkfx.scan();
        window.velkfx.scan();
    });
    assert.equal(await page.evaluate(() => window.velkfx.instances.length), 3);
    assert.equal(await page.evaluate(() => document.querySelectorAll('canvas').length), 3);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('the runtime\'s own names hide none of the browser\'s', async () => {
    // The sources share one function scope: a class named like a browser
    // global (Blob, Image, Path2D...) silently replaces it for every file.
    const bundle = fs.readFileSync(path.join(site, 'velkfx.js'), 'latin1');
    const names = [...bundle.matchAll(/^(?:async\s+)?(?:function\*?|class|const|let|var)\s+([A-Za-z_$][\w$]*)/gm)]
        .map((m) => m[1]);
    assert.ok(names.length > 50, 'top-level names found');
    const page = await openPage(browser, 'about:blank');
    const hidden = await page.evaluate((names) => names.filter((n) => n in window), names);
    assert.deepEqual(hidden, []);
    await page.close();
});

test('a file the page hands over itself stands for the copy on disk; data scripts stand for the rest', async () => {
    const latin1 = (text) => Buffer.from(text, 'latin1').toString('base64');
    fs.writeFileSync(path.join(site, 'given.txt'), 'on disk\r\n', 'latin1');
    fs.writeFileSync(path.join(site, 'given.txt.js'), `window.velkfx&&velkfx.data("given.txt","${latin1('on disk\r\n')}");\n`);
    fs.writeFileSync(path.join(site, 'other.txt.js'), `window.velkfx&&velkfx.data("other.txt","${latin1('other\r\n')}");\n`);
    const url = firePage('given.html', {textscroll: 'given.txt'}, {
        after: `<script>window.velkfx&&velkfx.data("given.txt","${latin1('typed \xe9\r\n')}");</script>`,
    });
    const page = await openPage(browser, url);
    await started(page);
    const read = await page.evaluate(async () => {
        const files = window.velkfx.instances[0].files;
        files.text('given.txt');
        files.text('other.txt');
        await files.settle();
        return [files.text('given.txt'), files.text('other.txt')];
    });
    assert.deepEqual(read, ['typed \xe9\r\n', 'other\r\n']);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('an applet larger than an applet draws runs at the largest size of its shape, shown scaled', async () => {
    // The same sizes as the Java applets draw at (checked by the applet runtime test).
    const cases = [
        {width: 199998, height: 199998, drawn: [2048, 2048]},
        {width: 1, height: 1000000000, drawn: [1, 1 << 22]},
    ];
    for (const c of cases) {
        const url = firePage(`oversize-${c.width}.html`, {fwidth: '99999', fheigth: '99999'},
                             {width: c.width, height: c.height});
        const page = await openPage(browser, url);
        await started(page);
        await goesOn(page, 0, `${c.width} x ${c.height}`);
        const seen = await page.evaluate(() => {
            const h = window.velkfx.instances[0];
            return {drawn: [h.applet.width, h.applet.height], canvas: h.canvas.width * h.canvas.height,
                    css: [h.canvas.style.width, h.canvas.style.height], failed: h.failed};
        });
        assert.deepEqual(seen.drawn, c.drawn);
        assert.ok(seen.canvas <= 4 * (1 << 22), `canvas of ${seen.canvas} pixels`);
        assert.deepEqual(seen.css.map(parseFloat), [c.width, c.height]);
        assert.equal(seen.failed, false);
        assert.deepEqual(page.problems, []);
        await page.close();
    }
});
