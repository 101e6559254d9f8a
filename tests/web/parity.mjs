// Frame-by-frame comparison of the script runtime with the Java applets.
// Usage: node parity.mjs WORK_DIR KEY
// WORK_DIR/KEY/RUN/KEY holds what `AppletHarness frames` wrote for each run of
// parity_table.mjs: FOLDER/page.html with pixel data scripts, and
// N.screen.ppm / N.buffer.ppm for each frame N.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {compare, launchBrowser, openPage, readPpm, toPicture, writePpm} from './browser.mjs';
import {parityRuns} from './parity_table.mjs';

const [workDir, key] = process.argv.slice(2);

function describe(c) {
    if (c.sizeMismatch) return `size ${c.sizeMismatch}`;
    const f = c.first;
    const hex = (v) => '#' + (v & 0xffffff).toString(16).padStart(6, '0');
    return `${(c.share * 100).toFixed(3)} % of pixels differ (largest channel difference ${c.max})` +
           (f ? `, first at ${f.x},${f.y}: ours ${hex(f.ours)}, Java's ${hex(f.theirs)}` : '');
}

/** Where two screens differ: the text layer's box and its most frequent colours. */
function textLayer(on, off) {
    let [x0, y0, x1, y1, n] = [Infinity, Infinity, -1, -1, 0];
    const counts = new Map();
    for (let i = 0; i < on.pixels.length; i++) {
        if (on.pixels[i] === off.pixels[i]) continue;
        const x = i % on.width;
        const y = Math.floor(i / on.width);
        [x0, y0, x1, y1] = [Math.min(x0, x), Math.min(y0, y), Math.max(x1, x), Math.max(y1, y)];
        n++;
        counts.set(on.pixels[i], (counts.get(on.pixels[i]) || 0) + 1);
    }
    const colours = [...counts.entries()].sort((a, b) => b[1] - a[1]).slice(0, 2).map((e) => e[0]);
    return {n, box: n ? {x0, y0, x1, y1} : null, colours};
}

/** The text layers of both implementations: same place, about the same size, same colours. */
function compareText(ours, theirs) {
    const hex = (v) => '#' + (v & 0xffffff).toString(16).padStart(6, '0');
    if (!theirs.box || !ours.box) return theirs.box || ours.box ? ['the text shows in one implementation only'] : [];
    const problems = [];
    const [a, b] = [ours.box, theirs.box];
    const h = b.y1 - b.y0 + 1;
    // Glyph shapes differ between the two font engines, so edges may move a
    // few pixels and sizes by a fifth; colours are exact.
    if (Math.abs(a.y0 - b.y0) > Math.max(4, h * 0.2) || Math.abs(a.y1 - b.y1) > Math.max(4, h * 0.2)) {
        problems.push(`rows ${a.y0}..${a.y1}, Java's ${b.y0}..${b.y1}`);
    }
    const w = b.x1 - b.x0 + 1;
    if (Math.abs(a.x0 - b.x0) > Math.max(6, w * 0.15) || Math.abs(a.x1 - b.x1) > Math.max(6, w * 0.15)) {
        problems.push(`columns ${a.x0}..${a.x1}, Java's ${b.x0}..${b.x1}`);
    }
    const sameColours = theirs.colours.every((c) => ours.colours.includes(c));
    if (!sameColours) problems.push(`colours ${ours.colours.map(hex)}, Java's ${theirs.colours.map(hex)}`);
    return problems;
}

// One browser for every run of the key: starting one is the slow part.
let shared = null;
async function sharedBrowser() {
    if (!shared) shared = await launchBrowser();
    return shared;
}
after(async () => {
    if (shared) await shared.close();
});

/** Problems of a run's page that it expects: failed loads of files it names on purpose but that do not exist. */
function unexpected(problems, rule) {
    if (!rule.missingFiles) return problems;
    return problems.filter((p) => !/ERR_FILE_NOT_FOUND/.test(p));
}

async function openRun(browser, dir) {
    // The harness's site folder is named after the applet's folder.
    const site = fs.readdirSync(dir, {withFileTypes: true}).find((d) => d.isDirectory());
    assert.ok(site, `no site folder in ${dir}`);
    const url = pathToFileURL(path.join(dir, site.name, 'page.html')).href + '?velkfx-frames=0&velkfx-data=scripts';
    const page = await openPage(browser, url);
    await page.waitForFunction(() => window.velkfx && window.velkfx.instances.length > 0, {timeout: 10000});
    await page.evaluate(() => window.velkfx.ready());
    return page;
}

/**
 * Renders up to frame n, giving the run's mouse events on the way as the
 * harness does; the buffer and screen after it.
 */
function frameAt(page, n, mouse) {
    return page.evaluate((n, mouse) => {
        const h = window.velkfx.instances[0];
        const a = h.applet;
        const give = {
            entered: (x, y) => a.mouseEntered(x, y), exited: () => a.mouseExited(),
            pressed: (x, y) => a.mousePressed(x, y), released: () => a.mouseReleased(),
            moved: (x, y) => a.mouseMoved(x, y), dragged: (x, y) => a.mouseDragged(x, y),
            clicked: () => h.click(),
        };
        while (a.frameCount < n && !h.failed) {
            for (const [at, kind, x, y] of mouse) {
                if (at === a.frameCount) give[kind](x, y);
            }
            h.step(1);
        }
        const plain = (p) => p && {width: p.width, height: p.height, pixels: Array.from(p.pixels)};
        return {buffer: plain(h.bufferPixels()), screen: plain(h.screenPixels()), failed: h.failed};
    }, n, mouse);
}

async function screenAt(page, n, mouse) {
    return toPicture((await frameAt(page, n, mouse)).screen);
}

for (const rule of parityRuns(key).filter((r) => r.textOf)) {
    test(`${key} (${rule.name}): the scroll text lies where the Java applet draws it`, async () => {
        const dir = path.join(workDir, key, rule.name, key);
        const offDir = path.join(workDir, key, rule.textOf, key);
        const browser = await sharedBrowser();
        const on = await openRun(browser, dir);
        const off = await openRun(browser, offDir);
        try {
            const failures = [];
            for (const n of rule.frames) {
                const ours = textLayer(await screenAt(on, n, rule.mouse), await screenAt(off, n, rule.mouse));
                if (process.env.VELK_DEBUG_TEXT) console.log(rule.name, n, JSON.stringify(ours));
                const theirs = textLayer(readPpm(path.join(dir, `${n}.screen.ppm`)),
                                         readPpm(path.join(offDir, `${n}.screen.ppm`)));
                if (process.env.VELK_DEBUG_TEXT) console.log(rule.name, n, 'java', JSON.stringify(theirs));
                assert.ok(theirs.n > 0, `frame ${n}: the Java applet shows no text to compare with`);
                for (const p of compareText(ours, theirs)) failures.push(`frame ${n}: ${p}`);
            }
            assert.deepEqual([...on.problems, ...off.problems], [], 'the pages logged problems');
            assert.deepEqual(failures, [], `${key}: the scroll text differs from the Java applet's`);
        } finally {
            await on.close();
            await off.close();
        }
    });
}

for (const rule of parityRuns(key).filter((r) => !r.textOf)) {
    test(`${key} (${rule.name}): frames of the script runtime match the Java applet`, async (t) => {
        const dir = path.join(workDir, key, rule.name, key);
        const frames = fs.readdirSync(dir)
                           .map((f) => /^(\d+)\.screen\.ppm$/.exec(f))
                           .filter(Boolean)
                           .map((m) => Number(m[1]))
                           .sort((a, b) => a - b);
        assert.ok(frames.length > 0, `no Java frames in ${dir}`);
        const page = await openRun(await sharedBrowser(), dir);
        try {
            const failures = [];
            let worst = {share: 0, max: 0};
            let before = null;
            for (const n of frames) {
                const shot = await frameAt(page, n, rule.mouse);
                assert.ok(!shot.failed, `${key} stopped with an error before frame ${n}`);
                const bufferFile = path.join(dir, `${n}.buffer.ppm`);
                const useBuffer = rule.compare !== 'screen' && fs.existsSync(bufferFile);
                const theirs = readPpm(useBuffer ? bufferFile : path.join(dir, `${n}.screen.ppm`));
                const ours = toPicture(useBuffer ? shot.buffer : shot.screen);
                assert.ok(ours, `${key}: the script effect has no pixel buffer, the Java applet has`);
                const c = compare(ours, theirs, rule.slack);
                if (!c.sizeMismatch) worst = {share: Math.max(worst.share, c.share), max: Math.max(worst.max, c.max)};
                if (c.sizeMismatch || c.share > rule.share) {
                    writePpm(path.join(dir, `${n}.ours.${useBuffer ? 'buffer' : 'screen'}.ppm`), ours);
                    failures.push(`frame ${n} (${useBuffer ? 'buffer' : 'screen'}): ${describe(c)}`);
                }
                if (rule.moving && before) {
                    const same = (a, b) => a.pixels.every((p, i) => p === b.pixels[i]);
                    if (same(theirs, before.theirs)) failures.push(`frame ${n}: the Java applet's picture stood still`);
                    if (same(ours, before.ours)) failures.push(`frame ${n}: our picture stood still`);
                }
                before = {theirs, ours};
            }
            assert.deepEqual(unexpected(page.problems, rule), [], 'the page logged problems');
            assert.deepEqual(failures, [], `${key} differs from the Java applet`);
            // How close a tolerance is to its limit.
            t.diagnostic(`largest channel difference ${worst.max}, at most ${(worst.share * 100).toFixed(3)} % ` +
                         `of pixels beyond ${rule.slack}`);
        } finally {
            await page.close();
        }
    });
}
