// Frame-by-frame comparison of the script runtime with the Java applets.
// Usage: node parity.mjs WORK_DIR KEY
// WORK_DIR/KEY/RUN/KEY holds what `AppletHarness frames` wrote for each run of
// parity_table.mjs: FOLDER/page.html with pixel data scripts, and
// N.screen.ppm / N.buffer.ppm for each frame N.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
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

for (const rule of parityRuns(key)) {
    test(`${key} (${rule.name}): frames of the script runtime match the Java applet`, async () => {
        const dir = path.join(workDir, key, rule.name, key);
        const frames = fs.readdirSync(dir)
                           .map((f) => /^(\d+)\.screen\.ppm$/.exec(f))
                           .filter(Boolean)
                           .map((m) => Number(m[1]))
                           .sort((a, b) => a - b);
        assert.ok(frames.length > 0, `no Java frames in ${dir}`);
        const browser = await launchBrowser();
        try {
            // The harness's site folder is named after the applet's folder.
            const site = fs.readdirSync(dir, {withFileTypes: true}).find((d) => d.isDirectory());
            assert.ok(site, `no site folder in ${dir}`);
            const url = pathToFileURL(path.join(dir, site.name, 'page.html')).href + '?velkfx-frames=0&velkfx-data=scripts';
            const page = await openPage(browser, url);
            await page.waitForFunction(() => window.velkfx && window.velkfx.instances.length > 0, {timeout: 10000});
            await page.evaluate(() => window.velkfx.ready());
            const failures = [];
            for (const n of frames) {
                const shot = await page.evaluate((n) => {
                    const h = window.velkfx.instances[0];
                    h.step(n - h.applet.frameCount);
                    const b = h.bufferPixels();
                    const s = h.screenPixels();
                    const plain = (p) => p && {width: p.width, height: p.height, pixels: Array.from(p.pixels)};
                    return {buffer: plain(b), screen: plain(s), failed: h.failed};
                }, n);
                assert.ok(!shot.failed, `${key} stopped with an error before frame ${n}`);
                const bufferFile = path.join(dir, `${n}.buffer.ppm`);
                const useBuffer = rule.compare !== 'screen' && fs.existsSync(bufferFile);
                const theirs = readPpm(useBuffer ? bufferFile : path.join(dir, `${n}.screen.ppm`));
                const ours = toPicture(useBuffer ? shot.buffer : shot.screen);
                assert.ok(ours, `${key}: the script effect has no pixel buffer, the Java applet has`);
                const c = compare(ours, theirs, rule.slack);
                if (c.sizeMismatch || c.share > rule.share) {
                    writePpm(path.join(dir, `${n}.ours.${useBuffer ? 'buffer' : 'screen'}.ppm`), ours);
                    failures.push(`frame ${n} (${useBuffer ? 'buffer' : 'screen'}): ${describe(c)}`);
                }
            }
            assert.deepEqual(page.problems, [], 'the page logged problems');
            assert.deepEqual(failures, [], `${key} differs from the Java applet`);
        } finally {
            await browser.close();
        }
    });
}
