// Shared pieces of the browser tests: Debian's chromium driven headless by
// puppeteer-core, a loopback HTTP server over a folder, PPM pictures.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.VELKJAVA_CHROMIUM || '/usr/bin/chromium';

/** Chromium without network chatter; as root it needs the sandbox off. */
export async function launchBrowser(extraArgs = []) {
    const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velk-chromium-'));
    const args = [
        '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--disable-default-apps', '--mute-audio', `--user-data-dir=${userDataDir}`,
        ...extraArgs,
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: CHROMIUM, args, headless: true});
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(userDataDir, {recursive: true, force: true});
    };
    return browser;
}

/** A page that records console errors, page errors and failed requests. */
export async function openPage(browser, url, {width = 1024, height = 900, reducedMotion = false, timeout = 30000} = {}) {
    const page = await browser.newPage();
    await page.setViewport({width, height});
    if (reducedMotion) await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    page.problems = [];
    page.on('console', (m) => {
        if (m.type() === 'error') page.problems.push(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => page.problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
    await page.goto(url, {waitUntil: 'load', timeout});
    return page;
}

const TYPES = {
    '.html': 'text/html; charset=iso-8859-1', '.js': 'text/javascript', '.gif': 'image/gif',
    '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.txt': 'text/plain', '.au': 'audio/basic',
};

/** Serves a folder on 127.0.0.1 at a free port; resolves to {url, close}. */
export function serveFolder(folder) {
    const root = path.resolve(folder);
    const server = http.createServer((req, res) => {
        const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        if (rel === '/favicon.ico') {
            res.writeHead(204).end();  // asked for by the browser itself, not by a page
            return;
        }
        const file = path.join(root, path.normalize(rel));
        if (file !== root && !file.startsWith(root + path.sep)) {
            res.writeHead(403).end();
            return;
        }
        fs.readFile(file, (err, data) => {
            if (err) {
                res.writeHead(404).end();
                return;
            }
            res.writeHead(200, {'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream'});
            res.end(data);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))});
        });
    });
}

/** Reads a binary PPM (P6) into {width, height, pixels: Int32Array of 0xRRGGBB}. */
export function readPpm(file) {
    const buf = fs.readFileSync(file);
    const fields = [];
    let i = 0;
    while (fields.length < 4) {
        while (/\s/.test(String.fromCharCode(buf[i]))) i++;
        let s = '';
        while (!/\s/.test(String.fromCharCode(buf[i]))) s += String.fromCharCode(buf[i++]);
        fields.push(s);
    }
    i++;
    const [magic, w, h] = [fields[0], Number(fields[1]), Number(fields[2])];
    if (magic !== 'P6') throw new Error(`${file}: not a binary PPM`);
    const pixels = new Int32Array(w * h);
    for (let p = 0; p < w * h; p++, i += 3) pixels[p] = (buf[i] << 16) | (buf[i + 1] << 8) | buf[i + 2];
    return {width: w, height: h, pixels};
}

export function writePpm(file, pic) {
    const head = Buffer.from(`P6\n${pic.width} ${pic.height}\n255\n`, 'ascii');
    const body = Buffer.alloc(pic.width * pic.height * 3);
    for (let p = 0, j = 0; p < pic.width * pic.height; p++, j += 3) {
        const c = pic.pixels[p];
        body[j] = (c >> 16) & 255;
        body[j + 1] = (c >> 8) & 255;
        body[j + 2] = c & 255;
    }
    fs.writeFileSync(file, Buffer.concat([head, body]));
}

/**
 * How far two pictures differ: the share of pixels whose largest channel
 * difference exceeds `slack`, the largest difference, and the first such pixel.
 */
export function compare(a, b, slack = 0) {
    if (a.width !== b.width || a.height !== b.height) {
        return {sizeMismatch: `${a.width}x${a.height} against ${b.width}x${b.height}`, share: 1, max: 255};
    }
    let over = 0;
    let max = 0;
    let first = null;
    for (let i = 0; i < a.pixels.length; i++) {
        const x = a.pixels[i];
        const y = b.pixels[i];
        if (x === y) continue;
        const d = Math.max(Math.abs(((x >> 16) & 255) - ((y >> 16) & 255)),
                           Math.abs(((x >> 8) & 255) - ((y >> 8) & 255)), Math.abs((x & 255) - (y & 255)));
        if (d > max) max = d;
        if (d > slack) {
            over++;
            if (!first) first = {x: i % a.width, y: Math.floor(i / a.width), ours: x, theirs: y};
        }
    }
    return {share: over / a.pixels.length, max, first};
}

/** A picture read back from the page: {width, height, pixels} with pixels as a plain array. */
export function toPicture(o) {
    return o ? {width: o.width, height: o.height, pixels: Int32Array.from(o.pixels)} : null;
}

/** At least 1 % of the picture differs from its first pixel. */
export function notBlank(pic) {
    const first = pic.pixels[0];
    let differing = 0;
    for (const c of pic.pixels) if (c !== first) differing++;
    return differing * 100 >= pic.pixels.length;
}
